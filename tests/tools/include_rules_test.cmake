# The include rules stop the build on each kind of broken include and let good ones through.
# cmake -DCHECKER=<tools/check_includes.cmake> -DWORK=<scratch folder> -P include_rules_test.cmake
cmake_minimum_required(VERSION 3.25)

set(failures)

# A tree with one file, `path`, holding `text`; the checker must pass it, or fail naming `expected`.
function(expect path text expected)
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/${path} "${text}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${CHECKER} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(expected STREQUAL "")
    if(NOT rc EQUAL 0)
      list(APPEND failures "${path} (${text}) was refused: ${err}")
    endif()
  elseif(rc EQUAL 0 OR NOT err MATCHES "${path}: #include ${expected}")
    list(APPEND failures "${path} (${text}) was not refused for ${expected}: ${err}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Refused.
expect(app/Bad.cpp "#include <SDL.h>" "SDL.h")
expect(levels/Bad.h "#include <SDL2/SDL_mixer.h>" "SDL2/SDL_mixer.h")
expect(minigames/fruitmerge/Bad.cpp "  #  include <box2d/box2d.h>" "box2d/box2d.h")
expect(app/Bad.cpp "#include <sqlite3.h>" "sqlite3.h")
expect(minigames/jigsaw/Bad.cpp "#include \"levels/GameController.h\"" "levels/GameController.h")
expect(minigames/jigsaw/Bad.cpp "#include \"minigames/hexagon/Board.h\"" "minigames/hexagon/Board.h")
expect(app/Bad.cpp "#include \"levels/GameController.h\"" "levels/GameController.h")
expect(app/Bad.cpp "#include \"minigames/goodssort/Shelf.h\"" "minigames/goodssort/Shelf.h")
expect(levels/Bad.cpp "#include \"minigames/goodssort/Shelf.h\"" "minigames/goodssort/Shelf.h")
expect(platform/ui/Bad.cpp "#include \"app/Toast.h\"" "app/Toast.h")
expect(platform/input/Bad.cpp "#include \"platform/ui/GraphicRaycaster.h\"" "platform/ui/GraphicRaycaster.h")
# Let through.
expect(minigames/jigsaw/Good.cpp "#include \"minigames/jigsaw/Board.h\"\n#include \"app/Toast.h\"\n#include \"platform/core/Node.h\"" "")
expect(levels/Good.cpp "#include \"app/TransitionEffect.h\"" "")
expect(platform/sdl/Good.cpp "#include <SDL.h>\n#include <box2d/box2d.h>" "")
expect(platform/ui/Good.cpp "#include \"platform/input/EventSystem.h\"" "")
expect(app/Good.cpp "// #include <SDL.h> is what platform/ does" "")

file(REMOVE_RECURSE ${WORK})
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "include rules:\n  ${text}")
endif()
