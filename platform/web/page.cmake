# The browser page (scripts/build.sh web): tidyup.js and tidyup.wasm, packed with the game's files,
# fonts, icons and the page's own files into build/web/ by tools/web/pack_page.py.
set(TIDY_HOST_ASSETS "" CACHE PATH "The desktop build's drawn and baked assets (build/default/assets)")
set(TIDY_PAGE_DIR ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page is written")

target_link_options(tidyup PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
  -sENVIRONMENT=web -sDISABLE_EXCEPTION_CATCHING=0 -sFORCE_FILESYSTEM=1
  # The save folder lives in the browser's IndexedDB; the page's script mounts it before main().
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','UTF8ToString','addRunDependency','removeRunDependency']"
  # SDL's audio resumes the page's audio context on the first touch, as browsers require.
  --js-library ${CMAKE_CURRENT_LIST_DIR}/runtime_library.js "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['tidy_runtime_pieces']"
  "-sEXPORTED_FUNCTIONS=['_main','_tidy_drive_command','_tidy_storage_copied','_tidy_back','_tidy_render_lost']")

add_custom_target(page ALL
  COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/web/pack_page.py --source ${CMAKE_SOURCE_DIR} --built ${TIDY_HOST_ASSETS}
          --program $<TARGET_FILE_DIR:tidyup> --out ${TIDY_PAGE_DIR} --stage ${CMAKE_BINARY_DIR}/page-stage
  DEPENDS tidyup
  COMMENT "Packing the page into ${TIDY_PAGE_DIR}" VERBATIM)
