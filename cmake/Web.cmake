# The web page's build (emcmake cmake, see scripts/web.sh): the libraries
# come from scripts/web-deps.sh's prefix as imported targets under the same
# names the desktop's find_package and pkg-config calls give, so every
# folder's CMakeLists.txt reads the same for both builds.
set(TOVANI_WEB_PREFIX "" CACHE PATH "Install prefix of the web page's libraries (scripts/web-deps.sh)")
if(NOT TOVANI_WEB_PREFIX OR NOT EXISTS ${TOVANI_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "TOVANI_WEB_PREFIX must name the folder scripts/web-deps.sh printed")
endif()
set(p ${TOVANI_WEB_PREFIX})

function(tovani_web_target name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(incs)
  foreach(i ${ARG_INCLUDES})
    list(APPEND incs ${p}/include${i})
  endforeach()
  set(libs)
  foreach(l ${ARG_LIBS})
    list(APPEND libs ${p}/lib/lib${l}.a)
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${incs}"
                                           INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

tovani_web_target(PkgConfig::SDL2 INCLUDES /. /SDL2 LIBS SDL2)
tovani_web_target(PkgConfig::SDL2_TTF INCLUDES /SDL2 LIBS SDL2_ttf harfbuzz freetype)
tovani_web_target(PkgConfig::SDL2_IMAGE INCLUDES /SDL2 LIBS SDL2_image)
tovani_web_target(PkgConfig::FONTCONFIG)
tovani_web_target(SQLite::SQLite3 INCLUDES /. LIBS sqlite3)
tovani_web_target(nlohmann_json::nlohmann_json INCLUDES /.)
tovani_web_target(pugixml::pugixml INCLUDES /. LIBS pugixml)
tovani_web_target(CURL::libcurl)
tovani_web_target(Threads::Threads)
set(TOVANI_PUGIXML pugixml::pugixml)

# C++ exceptions as WebAssembly exceptions (the code base catches them);
# this toolchain's coroutines are the pre-standard ones.
# Libraries built for size rather than speed (besides every game's scene
# code): start-up, menus, panels and automation, nothing drawn per pixel.
set(TOVANI_WEB_SMALL_LIBS tovani_hub tovani_kit tovani_uifw tovani_dialogs tovani_automation
  tovani_services)
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
