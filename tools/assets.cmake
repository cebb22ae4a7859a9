# The art build step. Art is authored under assets/art and drawn into the build tree's
# assets/resources, which Resources searches before the source tree:
#  - every assets/art/<path>.svg becomes resources/<path>.png (a sidecar <path>.svg.json gives the
#    size and nine-slice borders, and then resources/<path>.png.json is written too);
#  - every item of assets/art/items.json becomes resources/Items/<name>.png and its place-marker
#    silhouette resources/Items/<name>_shadow.png, baked from the Noto Color Emoji font; a list
#    assets/art/<folder>/emoji.json is baked the same way into resources/<folder>/.
# One command per picture, so only what changed is redrawn and Ninja draws in parallel.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ART_SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets/art)
set(ART_OUTPUT_DIR ${CMAKE_BINARY_DIR}/assets/resources)
set(ART_RASTERISE ${CMAKE_SOURCE_DIR}/tools/art/rasterise.cmake)

file(GLOB_RECURSE ART_SVGS CONFIGURE_DEPENDS RELATIVE ${ART_SOURCE_DIR} ${ART_SOURCE_DIR}/*.svg)
# Globbed so that adding or removing a sidecar reconfigures (the outputs change).
file(GLOB_RECURSE ART_SIDECARS CONFIGURE_DEPENDS ${ART_SOURCE_DIR}/*.svg.json)
set(ART_OUTPUTS)
foreach(svg IN LISTS ART_SVGS)
  string(REGEX REPLACE "\\.svg$" ".png" png "${svg}")
  set(inputs ${ART_SOURCE_DIR}/${svg} ${ART_RASTERISE})
  set(outputs ${ART_OUTPUT_DIR}/${png})
  if(EXISTS ${ART_SOURCE_DIR}/${svg}.json)
    list(APPEND inputs ${ART_SOURCE_DIR}/${svg}.json)
    list(APPEND outputs ${ART_OUTPUT_DIR}/${png}.json)
  endif()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -DRSVG=${RSVG_CONVERT} -DSVG=${ART_SOURCE_DIR}/${svg} -DPNG=${ART_OUTPUT_DIR}/${png}
            -P ${ART_RASTERISE}
    DEPENDS ${inputs}
    COMMENT "Drawing ${png}" VERBATIM)
  list(APPEND ART_OUTPUTS ${outputs})
endforeach()

add_executable(bake_emoji tools/emoji/bake_emoji.cpp)
target_link_libraries(bake_emoji PRIVATE PkgConfig::SDL2 nlohmann_json::nlohmann_json)
set(ART_EMOJI_FONT /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)

# Bakes one list of emoji (a JSON object of names to emoji text) into <folder>/<name>.png and its
# place-marker silhouette <folder>/<name>_shadow.png under the build's resources.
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
    list(APPEND outputs ${ART_OUTPUT_DIR}/${folder}/${name}.png ${ART_OUTPUT_DIR}/${folder}/${name}_shadow.png)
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
add_dependencies(unit_tests art)

# The finished picture of every tidy level, drawn from its level object in the solved state, so the
# hint and result panels always match the level: resources/Level Images/<model id>.png.
add_executable(render_level tools/levels/render_level.cpp)
target_link_libraries(render_level PRIVATE game_all)
file(GLOB LEVEL_OBJECTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/resources/Plimsy/*.json)
set(LEVEL_IMAGES)
foreach(level IN LISTS LEVEL_OBJECTS)
  get_filename_component(id ${level} NAME_WE)
  set(png "${ART_OUTPUT_DIR}/Level Images/${id}.png")
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $<TARGET_FILE:render_level> ${id} ${png}
    DEPENDS render_level ${level} art
    COMMENT "Drawing Level Images/${id}" VERBATIM)
  list(APPEND LEVEL_IMAGES ${png})
endforeach()
add_custom_target(level_images ALL DEPENDS ${LEVEL_IMAGES})
add_dependencies(tidyup level_images)
add_dependencies(unit_tests level_images)

# Every picture the steps above drew is baked into the form the game decodes fastest (name.pix
# beside name.png; see platform/resources/BakedPicture.h). The step runs on every build and redoes
# only pictures newer than their baked form; the game checks the dates too and reads the PNG when
# its baked form is older.
add_executable(bake_pictures tools/art/bake_pictures.cpp)
target_link_libraries(bake_pictures PRIVATE engine)
add_custom_target(baked_pictures ALL COMMAND bake_pictures ${ART_OUTPUT_DIR}
  DEPENDS bake_pictures
  COMMENT "Baking pictures" VERBATIM)
add_dependencies(baked_pictures art level_images)
add_dependencies(tidyup baked_pictures)
add_dependencies(unit_tests baked_pictures)
