# Draws one SVG into the picture form the game reads:
#   cmake -DRSVG=rsvg-convert -DBAKE=bake_picture -DSVG=in.svg -DPIX=out.pix -P rasterise.cmake
# rsvg-convert draws a PNG beside the output, bake_picture turns it into out.pix, and the PNG goes.
# An optional sidecar "in.svg.json" gives the output size and the nine-slice borders in output pixels:
#   {"width": 320, "height": 160, "border": [left, bottom, right, top], "pixelsPerUnit": 100}
# When the sidecar exists, "out.pix.json" is written beside the picture with what Resources reads from it.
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

get_filename_component(out_dir "${PIX}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
set(png "${PIX}.drawn.png")
execute_process(COMMAND "${RSVG}" ${size_args} --format=png --output "${png}" "${SVG}"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
  execute_process(COMMAND "${BAKE}" "${png}" "${PIX}" RESULT_VARIABLE rc ERROR_VARIABLE err)
endif()
file(REMOVE "${png}")
if(NOT rc EQUAL 0)
  file(REMOVE "${PIX}")
  message(FATAL_ERROR "${SVG} could not be drawn: ${err}")
endif()

if(EXISTS "${SVG}.json")
  list(JOIN meta "," body)
  file(WRITE "${PIX}.json" "{${body}}\n")
endif()
