# The odd-one-out picture pairs: assets/art/OddOneOut/pairs.json (a list of emoji) is drawn by
# make_pairs into resources/OddOneOut/Images/<i>.pix and resources/OddOneOut/Odd/<i>.pix, with
# resources/OddOneOut/order.json, the pairs from the plainest change to the subtlest.
add_executable(make_pairs ${CMAKE_SOURCE_DIR}/tools/oddoneout/make_pairs.cpp)
target_link_libraries(make_pairs PRIVATE engine PkgConfig::SDL2 nlohmann_json::nlohmann_json)

set(PAIRS_LIST ${ART_SOURCE_DIR}/OddOneOut/pairs.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PAIRS_LIST})
file(READ ${PAIRS_LIST} pairs_text)
string(JSON pair_count ERROR_VARIABLE pairs_error LENGTH "${pairs_text}")
if(pairs_error)
  message(FATAL_ERROR "${PAIRS_LIST} is not a JSON array of emoji: ${pairs_error}")
endif()
set(PAIR_OUTPUTS ${ART_OUTPUT_DIR}/OddOneOut/order.json)
math(EXPR last_pair "${pair_count} - 1")
foreach(i RANGE ${last_pair})
  list(APPEND PAIR_OUTPUTS ${ART_OUTPUT_DIR}/OddOneOut/Images/${i}.pix ${ART_OUTPUT_DIR}/OddOneOut/Odd/${i}.pix)
endforeach()
add_custom_command(OUTPUT ${PAIR_OUTPUTS}
  COMMAND make_pairs ${PAIRS_LIST} ${ART_EMOJI_FONT} ${ART_OUTPUT_DIR}/OddOneOut
  DEPENDS make_pairs ${PAIRS_LIST} ${CMAKE_SOURCE_DIR}/tools/oddoneout/PairVisibility.h
  COMMENT "Drawing ${pair_count} odd-one-out picture pairs" VERBATIM)
add_custom_target(oddoneout_pairs ALL DEPENDS ${PAIR_OUTPUTS})
add_dependencies(art oddoneout_pairs)
