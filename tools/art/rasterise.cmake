# Rasterises one SVG drawing into a PNG: cmake -DRSVG=rsvg-convert -DSVG=in.svg -DPNG=out.png -P rasterise.cmake
# An optional sidecar "in.svg.json" gives the output size and the nine-slice borders in output pixels:
#   {"width": 320, "height": 160, "border": [left, bottom, right, top], "pixelsPerUnit": 100}
# When the sidecar exists, "out.png.json" is written beside the PNG with what Resources reads from it.
cmake_minimum_required(VERSION 3.25)

set(size_args)
set(meta)
if(EXISTS "${SVG}.json")
  file(READ "${SVG}.json" sidecar)
  foreach(key width height)
    string(JSON value ERROR_VARIABLE err GET "${sidecar}" ${key})
    if(NOT err)
      list(APPEND size_args "--${key}=${value}")
    endif()
  endforeach()
  string(JSON border ERROR_VARIABLE err GET "${sidecar}" border)
  if(NOT err)
    string(JSON count LENGTH "${sidecar}" border)
    if(NOT count EQUAL 4)
      message(FATAL_ERROR "${SVG}.json: \"border\" must list four numbers: left, bottom, right, top")
    endif()
    string(REGEX REPLACE "[ \t\r\n]+" "" border "${border}")
    list(APPEND meta "\"border\":${border}")
  endif()
  string(JSON ppu ERROR_VARIABLE err GET "${sidecar}" pixelsPerUnit)
  if(NOT err)
    list(APPEND meta "\"pixelsPerUnit\":${ppu}")
  endif()
endif()

get_filename_component(out_dir "${PNG}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
execute_process(COMMAND "${RSVG}" ${size_args} --format=png --output "${PNG}" "${SVG}"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  file(REMOVE "${PNG}")
  message(FATAL_ERROR "rsvg-convert could not draw ${SVG}: ${err}")
endif()

if(EXISTS "${SVG}.json")
  list(JOIN meta "," body)
  file(WRITE "${PNG}.json" "{${body}}\n")
endif()
