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
# first opened (WebMain.cpp holds the scene switch until it is in). A
# package is named by its first folder; the trivia's holds its questions too.
set(TOVANI_WEB_LAZY_CONTENT SlidingPuzzle Memory Images,Trivia)
set(packager ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)
if(NOT EXISTS ${packager})
  set(packager /usr/share/emscripten/tools/file_packager.py)
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(lazy_outputs)
set(lazy_excludes)
foreach(package ${TOVANI_WEB_LAZY_CONTENT})
  string(REPLACE "," ";" dirs ${package})
  list(GET dirs 0 name)
  set(out ${PROJECT_BINARY_DIR}/page/content-${name})
  set(preloads)
  set(package_files)
  foreach(dir ${dirs})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/${dir}/*)
    list(APPEND package_files ${files})
    list(APPEND preloads --preload ${PROJECT_SOURCE_DIR}/content/${dir}@/content/${dir})
    list(APPEND lazy_excludes "SHELL:--exclude-file *content/${dir}*")
  endforeach()
  add_custom_command(OUTPUT ${out}.data ${out}.js
    COMMAND ${Python3_EXECUTABLE} ${packager} ${out}.data ${preloads} --js-output=${out}.js
    DEPENDS ${package_files} VERBATIM)
  list(APPEND lazy_outputs ${out}.data ${out}.js)
endforeach()
# The fonts go in cut down to the scripts and signs a player of this page
# meets or types (Latin, Greek, Cyrillic, punctuation, currency, arrows,
# mathematical signs, shapes) and without their hinting, which the page's
# pixel ratio makes moot: a third of their size. Without pyftsubset (the
# fonttools package) the whole fonts go in.
find_program(TOVANI_PYFTSUBSET pyftsubset)
set(TOVANI_WEB_FONT_RANGES
  "U+0000-024F,U+0250-036F,U+0370-03FF,U+0400-052F,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-218F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+FB00-FB06,U+FFFD"
  CACHE STRING "Characters the web page's fonts keep")
set(fonts /usr/share/fonts/truetype/dejavu)
set(packaged_fonts)
foreach(face DejaVuSans DejaVuSans-Bold)
  set(font ${TOVANI_WEB_FONT_DIR}/${face}.ttf)
  if(TOVANI_PYFTSUBSET)
    set(cut ${PROJECT_BINARY_DIR}/page/fonts/${face}.ttf)
    add_custom_command(OUTPUT ${cut}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/page/fonts
      COMMAND ${TOVANI_PYFTSUBSET} ${font} --unicodes=${TOVANI_WEB_FONT_RANGES}
        --layout-features=* --no-hinting --output-file=${cut}
      DEPENDS ${font} VERBATIM)
    list(APPEND lazy_outputs ${cut})
    set(font ${cut})
  else()
    message(WARNING "pyftsubset not found: the web page packages the whole fonts")
  endif()
  list(APPEND packaged_fonts "SHELL:--preload-file ${font}@${fonts}/${face}.ttf")
endforeach()
add_custom_target(tovani_web_lazy_content ALL DEPENDS ${lazy_outputs})
add_dependencies(tovani_web_app tovani_web_lazy_content)

# "SHELL:" keeps each option with its value (CMake folds repeated options).
set(packaged
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
  "SHELL:--exclude-file *README.md"
  ${lazy_excludes}
  ${packaged_fonts})
target_link_options(tovani_web_app PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_tovani_step,_tovani_wake,_tovani_resized,_tovani_page_shown,_tovani_flush_again,_tovani_back,_tovani_longest_frame_ms,_tovani_frame_p95_ms,_tovani_display_frame_p95_ms,_tovani_rests,_tovani_text_focus,_tovani_type
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,FS_createPath,FS_createDataFile,addRunDependency,removeRunDependency
  # What SDL's browser port calls from JavaScript (its audio, its callbacks).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/engine/backend/web/library-funcs.json
  -lidbfs.js "SHELL:--pre-js ${pre}" ${packaged})
set_property(TARGET tovani_web_app APPEND PROPERTY LINK_DEPENDS ${pre} ${lazy_outputs})
