# What `cmake --install` puts under the prefix, and the .deb `cpack` makes of it:
#   bin/tidyup                      the game
#   share/tidyup/                   its files: the source tree's assets (without the SVG art the build
#                                   draws from) and the build's pictures, one form of each
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man6, share/doc/tidyup
# The game finds share/tidyup from bin/ by itself (platform/resources/DesktopAssets.h).
include(GNUInstallDirs)
set(TIDY_APP_ID com.tidystudio.tidyup)
set(TIDY_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(TIDY_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tidyup)

install(TARGETS tidyup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tidyup
        PATTERN art EXCLUDE PATTERN README.md EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tidyup)

install(FILES ${TIDY_PACKAGING}/${TIDY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TIDY_PACKAGING}/${TIDY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TIDY_PACKAGING}/tidyup.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${TIDY_DOCDIR})
# The licences of the fonts some pictures are baked from (LICENSE names them), as their packages ship them.
install(FILES /usr/share/doc/fonts-noto-color-emoji/copyright DESTINATION ${TIDY_DOCDIR}/licenses
        RENAME NotoColorEmoji.txt)
install(FILES /usr/share/doc/fonts-noto-core/copyright DESTINATION ${TIDY_DOCDIR}/licenses RENAME NotoSans.txt)

# Icons: the game's own (assets/art/UI/app_icon.svg) drawn at the usual sizes, and the SVG itself.
set(TIDY_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/art/UI/app_icon.svg)
set(TIDY_ICON_OUTPUTS)
foreach(size 16 24 32 48 64 128 256 512)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${TIDY_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${TIDY_ICON_SVG}
    DEPENDS ${TIDY_ICON_SVG} COMMENT "Drawing the ${size} x ${size} icon" VERBATIM)
  list(APPEND TIDY_ICON_OUTPUTS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons DEPENDS ${TIDY_ICON_OUTPUTS})
add_dependencies(tidyup icons)  # so that a build of the game alone can be installed
install(FILES ${TIDY_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TIDY_APP_ID}.svg)

# cpack -G DEB (from the build folder): a package for /usr whose dependencies are the runtime
# libraries dpkg-shlibdeps finds the binary linked against, and the fonts the game draws its text with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidyup)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Tidy Studio <feedback@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tidy up cosy rooms and play six relaxing mini-games")
set(CPACK_PACKAGE_DESCRIPTION "A casual puzzle game: tidy 19 hand-made rooms by dragging, sorting, wiping and turning, and play six mini-games (goods sort, a hexagon puzzle, a hexa jigsaw, rotation levels, fruit merge, odd one out).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji")
set(CPACK_STRIP_FILES ON)
include(CPack)
