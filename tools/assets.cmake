# The art build step. Art is authored under assets/art and drawn into the build tree's
# assets/resources, which Resources searches before the source tree. Every picture is written once,
# in the form the game reads (name.pix, platform/resources/BakedPicture.h); no PNG ships beside it:
#  - every assets/art/<path>.svg becomes resources/<path>.pix (a sidecar <path>.svg.json gives the
#    size and nine-slice borders, and then resources/<path>.pix.json is written too);
#  - every item of assets/art/items.json becomes resources/Items/<name>.pix and its place-marker
#    silhouette resources/Items/<name>_shadow.pix, baked from the Noto Color Emoji font; a list
#    assets/art/<folder>/emoji.json is baked the same way into resources/<folder>/.
# One command per picture, so only what changed is redrawn and Ninja draws in parallel.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ART_SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets/art)
set(ART_OUTPUT_DIR ${CMAKE_BINARY_DIR}/assets/resources)
set(ART_RASTERISE ${CMAKE_SOURCE_DIR}/tools/art/rasterise.cmake)

# Build trees from before pictures had one form hold a PNG (and its settings) beside each baked
# picture: they are nobody's output now, and would be installed and shipped twice.
file(GLOB_RECURSE ART_STALE_PNGS ${ART_OUTPUT_DIR}/*.png ${ART_OUTPUT_DIR}/*.png.json)
if(ART_STALE_PNGS)
  file(REMOVE ${ART_STALE_PNGS})
endif()

add_executable(bake_picture tools/art/bake_picture.cpp)
target_link_libraries(bake_picture PRIVATE engine)

file(GLOB_RECURSE ART_SVGS CONFIGURE_DEPENDS RELATIVE ${ART_SOURCE_DIR} ${ART_SOURCE_DIR}/*.svg)
# Globbed so that adding or removing a sidecar reconfigures (the outputs change).
file(GLOB_RECURSE ART_SIDECARS CONFIGURE_DEPENDS ${ART_SOURCE_DIR}/*.svg.json)
set(ART_OUTPUTS)
foreach(svg IN LISTS ART_SVGS)
  string(REGEX REPLACE "\\.svg$" ".pix" pix "${svg}")
  set(inputs ${ART_SOURCE_DIR}/${svg} ${ART_RASTERISE} bake_picture)
  set(outputs ${ART_OUTPUT_DIR}/${pix})
  if(EXISTS ${ART_SOURCE_DIR}/${svg}.json)
    list(APPEND inputs ${ART_SOURCE_DIR}/${svg}.json)
    list(APPEND outputs ${ART_OUTPUT_DIR}/${pix}.json)
  endif()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -DRSVG=${RSVG_CONVERT} -DBAKE=$<TARGET_FILE:bake_picture> -DSVG=${ART_SOURCE_DIR}/${svg}
            -DPIX=${ART_OUTPUT_DIR}/${pix} -P ${ART_RASTERISE}
    DEPENDS ${inputs}
    COMMENT "Drawing ${pix}" VERBATIM)
  list(APPEND ART_OUTPUTS ${outputs})
endforeach()

add_executable(bake_emoji tools/emoji/bake_emoji.cpp)
target_link_libraries(bake_emoji PRIVATE engine PkgConfig::SDL2 nlohmann_json::nlohmann_json)
set(ART_EMOJI_FONT /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)

# Bakes one list of emoji (a JSON object of names to emoji text) into <folder>/<name>.pix and its
# place-marker silhouette <folder>/<name>_shadow.pix under the build's resources.
set(ITEM_OUTPUTS)
function(bake_emoji_list list folder)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(READ ${list} items_text)
  string(JSON item_count ERROR_VARIABLE items_error LENGTH "${items_text}")
  if(items_error)
    message(FATAL_ERROR "${list} is not a JSON object of item names to emoji: ${items_error}")
  endif()
  set(outputs)
  math(EXPR last_item "${item_count} - 1")
  foreach(i RANGE ${last_item})
    string(JSON name MEMBER "${items_text}" ${i})
    list(APPEND outputs ${ART_OUTPUT_DIR}/${folder}/${name}.pix ${ART_OUTPUT_DIR}/${folder}/${name}_shadow.pix)
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND bake_emoji ${list} ${ART_EMOJI_FONT} ${ART_OUTPUT_DIR}/${folder}
    DEPENDS bake_emoji ${list}
    COMMENT "Baking ${item_count} emoji into ${folder}" VERBATIM)
  set(ITEM_OUTPUTS ${ITEM_OUTPUTS} ${outputs} PARENT_SCOPE)
endfunction()

# The tidy levels' items: assets/art/items.json -> resources/Items/. Any other folder of the art may
# carry its own list: assets/art/<folder>/emoji.json -> resources/<folder>/ (a mini-game's pictures).
bake_emoji_list(${ART_SOURCE_DIR}/items.json Items)
file(GLOB_RECURSE EMOJI_LISTS CONFIGURE_DEPENDS RELATIVE ${ART_SOURCE_DIR} ${ART_SOURCE_DIR}/*/emoji.json)
foreach(list IN LISTS EMOJI_LISTS)
  get_filename_component(folder ${list} DIRECTORY)
  bake_emoji_list(${ART_SOURCE_DIR}/${list} ${folder})
endforeach()

add_custom_target(art ALL DEPENDS ${ART_OUTPUTS} ${ITEM_OUTPUTS})
include(${CMAKE_SOURCE_DIR}/tools/oddoneout/pairs.cmake)
add_dependencies(tidyup art)

# The finished picture of every tidy level, drawn from its level object in the solved state, so the
# hint and result panels always match the level: resources/Level Images/<model id>.pix.
# The level solver and the picture it leaves, shared with the level-file tests.
add_library(level_solver STATIC tools/levels/LevelSolver.cpp tools/levels/LevelPicture.cpp)
target_link_libraries(level_solver PUBLIC game_all)
target_include_directories(level_solver PUBLIC ${CMAKE_SOURCE_DIR})
add_executable(render_level tools/levels/render_level.cpp)
target_link_libraries(render_level PRIVATE level_solver)
file(GLOB LEVEL_OBJECTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/resources/Plimsy/*.json)
set(LEVEL_IMAGES)
foreach(level IN LISTS LEVEL_OBJECTS)
  get_filename_component(id ${level} NAME_WE)
  set(pix "${ART_OUTPUT_DIR}/Level Images/${id}.pix")
  add_custom_command(OUTPUT ${pix}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $<TARGET_FILE:render_level> ${id} ${pix}
    DEPENDS render_level ${level} art
    COMMENT "Drawing Level Images/${id}" VERBATIM)
  list(APPEND LEVEL_IMAGES ${pix})
endforeach()
add_custom_target(level_images ALL DEPENDS ${LEVEL_IMAGES})
add_dependencies(tidyup level_images)

# Everything the game reads from the build tree, in one target: the browser build packs it.
add_custom_target(game_assets DEPENDS art level_images)
