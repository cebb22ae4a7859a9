# The include rules of the source folders; the build stops on a file that breaks one:
#   - app/, levels/ and minigames/ never include an SDL, Box2D or SQLite header (only platform/ does),
#   - a mini-game includes only app/, platform/ and its own folder (never levels/ nor another game),
#   - app/ includes neither levels/ nor minigames/ (it opens their scenes by name), levels/ no mini-game,
#   - platform/ includes no game folder, and its input layer nothing of the UI layer,
#   - Box2D is seen only inside platform/physics/, and its public headers (all but box2d/) show no
#     Box2D type, not even declared: game code reaches the simulation through the physics components.
# An include is judged by the file it names, its "../" and "./" parts resolved.
# cmake -DROOT=<source folder> [-DSTAMP=<file written when every rule holds>] -P check_includes.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "check_includes.cmake: give -DROOT=<source folder>")
endif()

set(external_headers "^(SDL[^/]*\\.h|SDL2/.*|box2d/.*|sqlite3\\.h)$")
set(broken)

function(check_folder folder)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    get_filename_component(dir ${file} DIRECTORY)
    set(game "")
    if(file MATCHES "^minigames/([^/]+)/")
      set(game ${CMAKE_MATCH_1})
    endif()
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        continue()
      endif()
      # Judged by the file it names: "../" and "./" parts are resolved first (a quoted path that
      # starts with one, or names a file there, from the including file's folder), so a path
      # written round a rule cannot pass it.
      set(header ${CMAKE_MATCH_1})
      if(line MATCHES "\"" AND (header MATCHES "^\\.\\.?/" OR EXISTS ${ROOT}/${dir}/${header}))
        cmake_path(SET header NORMALIZE "${dir}/${header}")
      else()
        cmake_path(SET header NORMALIZE "${header}")
      endif()
      set(why "")
      if(file MATCHES "^(app|levels|minigames)/" AND header MATCHES "${external_headers}")
        set(why "game code sees SDL, Box2D and SQLite only through platform/")
      elseif(game AND header MATCHES "^levels/")
        set(why "a mini-game does not use the tidy levels")
      elseif(game AND header MATCHES "^minigames/([^/]+)/" AND NOT CMAKE_MATCH_1 STREQUAL game)
        set(why "a mini-game does not use another mini-game")
      elseif(file MATCHES "^app/" AND header MATCHES "^(levels|minigames)/")
        set(why "app/ opens the play scenes by name only")
      elseif(file MATCHES "^levels/" AND header MATCHES "^minigames/")
        set(why "the tidy levels do not use a mini-game")
      elseif(file MATCHES "^platform/" AND header MATCHES "^(app|levels|minigames)/")
        set(why "the engine layer does not use the game")
      elseif(file MATCHES "^platform/input/" AND header MATCHES "^platform/ui/")
        set(why "the input layer is handed the UI's raycaster instead of including the UI")
      elseif(NOT file MATCHES "^platform/physics/" AND header MATCHES "^(box2d|platform/physics/box2d)/")
        set(why "Box2D is reached only through platform/physics")
      elseif(file MATCHES "^platform/physics/[^/]+\\.h$" AND header MATCHES "^(box2d|platform/physics/box2d)/")
        set(why "a public header of the physics layer shows no Box2D type")
      endif()
      if(why)
        list(APPEND broken "${file}: #include ${header}: ${why}")
      endif()
    endforeach()
    if(file MATCHES "^platform/physics/[^/]+\\.h$")
      file(STRINGS ${ROOT}/${file} code REGEX "(^|[^A-Za-z0-9_])b2[A-Z]")
      foreach(line IN LISTS code)
        if(NOT line MATCHES "^[ \t]*//" AND line MATCHES "(^|[^A-Za-z0-9_])(b2[A-Z][A-Za-z0-9_]*)")
          list(APPEND broken "${file}: ${CMAKE_MATCH_2}: a public header of the physics layer shows no Box2D type")
        endif()
      endforeach()
    endif()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

foreach(folder app levels minigames platform)
  check_folder(${folder})
endforeach()

if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "include rules broken:\n  ${text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
