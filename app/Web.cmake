# The web page's program, app.js + app.wasm + app.data (the content and the
# fonts, packaged at the paths the program reads).
# scripts/web.sh puts them beside the hand-written page.
set(TOVANI_WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "DejaVu fonts to package")
add_executable(tovani_web_app WebMain.cpp)
set_target_properties(tovani_web_app PROPERTIES OUTPUT_NAME app SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/page)
target_link_libraries(tovani_web_app PRIVATE tovani_scenes tovani_services tovani_audio
  tovani_sdl tovani_automation tovani_web)
set(pre ${PROJECT_SOURCE_DIR}/engine/backend/web/pre.js)
# The pictures of a game are their own package, fetched when the game is
# first opened (WebMain.cpp holds the scene switch until it is in).
set(TOVANI_WEB_LAZY_CONTENT SlidingPuzzle Memory Images)
set(packager ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)
if(NOT EXISTS ${packager})
  set(packager /usr/share/emscripten/tools/file_packager.py)
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(lazy_outputs)
set(lazy_excludes)
foreach(dir ${TOVANI_WEB_LAZY_CONTENT})
  file(GLOB_RECURSE lazy_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/${dir}/*)
  set(out ${PROJECT_BINARY_DIR}/page/content-${dir})
  add_custom_command(OUTPUT ${out}.data ${out}.js
    COMMAND ${Python3_EXECUTABLE} ${packager} ${out}.data
      --preload ${PROJECT_SOURCE_DIR}/content/${dir}@/content/${dir} --js-output=${out}.js
    DEPENDS ${lazy_files} VERBATIM)
  list(APPEND lazy_outputs ${out}.data ${out}.js)
  list(APPEND lazy_excludes "SHELL:--exclude-file *content/${dir}*")
endforeach()
add_custom_target(tovani_web_lazy_content ALL DEPENDS ${lazy_outputs})
add_dependencies(tovani_web_app tovani_web_lazy_content)

# "SHELL:" keeps each option with its value (CMake folds repeated options).
set(fonts /usr/share/fonts/truetype/dejavu)
set(packaged
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
  "SHELL:--exclude-file *README.md"
  ${lazy_excludes}
  "SHELL:--preload-file ${TOVANI_WEB_FONT_DIR}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
  "SHELL:--preload-file ${TOVANI_WEB_FONT_DIR}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
target_link_options(tovani_web_app PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_tovani_step,_tovani_wake,_tovani_flush_again,_tovani_back,_tovani_longest_frame_ms,_tovani_frame_p95_ms,_tovani_rests,_tovani_text_focus,_tovani_type
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,FS_createPath,FS_createDataFile,addRunDependency,removeRunDependency
  # What SDL's browser port calls from JavaScript (its audio, its callbacks).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/engine/backend/web/library-funcs.json
  -lidbfs.js "SHELL:--pre-js ${pre}" ${packaged})
set_property(TARGET tovani_web_app APPEND PROPERTY LINK_DEPENDS ${pre})
