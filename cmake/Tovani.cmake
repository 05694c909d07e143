# Small helpers shared by every folder's CMakeLists.txt.

function(tovani_add_optional_subdirectory dir)
  if(EXISTS ${dir}/CMakeLists.txt OR EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# tovani_library(NAME DIRS d1 d2 ... DEPS t1 t2 ...)
# A static library made of every .cpp file in the given folders.
function(tovani_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    # Headers only so far: still a target others can link to.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(TOVANI_WEB AND name IN_LIST TOVANI_WEB_SMALL_LIBS)
    # Built for size on the web page, where every byte is downloaded.
    target_compile_options(${name} PRIVATE -Os)
  endif()
endfunction()

# tovani_test(NAME DIRS d1 ... DEPS t1 ...)
# One GoogleTest executable of every .cpp file in the given folders,
# registered with CTest test by test.
function(tovani_test name)
  if(TOVANI_WEB)
    return()  # the web page is tested in a browser (tests/web)
  endif()
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TOVANI_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TOVANI_BINARY_DIR="${PROJECT_BINARY_DIR}")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# tovani_game(NAME SCENES <function> [GAME <function>] [RULES_DEPS t...] [SCENE_DEPS t...] [TEST_DEPS t...]
#             [E2E_TIMEOUT seconds])
# Everything one game needs, from its folder games/NAME/:
#   tovani_NAME_rules  every rules/*.cpp: plain C++, may use base/ only;
#   tovani_NAME        every scene/*.cpp: components and scene builders;
#   the scenes         <function> (declared in games/NAME/scene/Scenes.h)
#                      returns the game's scenes; the app registers them;
#   the game           <function> (declared in games/NAME/Game.h, defined in
#                      Game.cpp) returns its tovani::GameInfo; the registry
#                      (tovani_registry) lists it for the start menu;
#   NAME_rules_tests   every tests/games/NAME_rules/*.cpp;
#   test_NAME          every tests/games/NAME/*.cpp, with the headless harness;
#   e2e_NAME           tests/e2e/NAME_e2e.py (or .sh), run on the built app as
#                      SCRIPT PATH/TO/tovani WORK_DIR.
function(tovani_game name)
  cmake_parse_arguments(ARG "" "SCENES;GAME;E2E_TIMEOUT" "RULES_DEPS;SCENE_DEPS;TEST_DEPS" ${ARGN})
  if(NOT ARG_SCENES)
    message(FATAL_ERROR "tovani_game(${name}): SCENES <function> is required")
  endif()
  # Rules sit on base alone; an outside parser may be declared, none of our
  # own layers above base (tests/base/LayeringTest.cpp checks the includes).
  foreach(dep ${ARG_RULES_DEPS})
    if(dep MATCHES "^tovani_" AND NOT dep STREQUAL "${TOVANI_PUGIXML}")
      message(FATAL_ERROR "tovani_game(${name}): rules may not link ${dep}")
    endif()
  endforeach()
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  tovani_library(tovani_${name}_rules DIRS ${dir}/rules DEPS tovani_base ${ARG_RULES_DEPS})
  if(TOVANI_WEB)
    # A game's scene code runs once per tap or frame, not per pixel: built
    # for size on the web page (the engine's drawing stays built for speed).
    list(APPEND TOVANI_WEB_SMALL_LIBS tovani_${name})
  endif()
  tovani_library(tovani_${name} DIRS ${dir} ${dir}/scene
    DEPS tovani_${name}_rules tovani_kit tovani_engine tovani_services tovani_audio ${ARG_SCENE_DEPS})
  set_property(GLOBAL APPEND PROPERTY TOVANI_GAME_LIBS tovani_${name})
  # A game still without its Scenes.h builds but opens no scene yet; the
  # glob reconfigures the build once the header appears.
  file(GLOB scene_headers CONFIGURE_DEPENDS ${dir}/scene/*.h)
  if(EXISTS ${dir}/scene/Scenes.h)
    set_property(GLOBAL APPEND PROPERTY TOVANI_GAME_SCENES "games/${name}/scene/Scenes.h|${ARG_SCENES}")
  endif()

  if(ARG_GAME)
    set_property(GLOBAL APPEND PROPERTY TOVANI_GAMES "games/${name}/Game.h|${ARG_GAME}")
  endif()

  set(tests ${PROJECT_SOURCE_DIR}/tests/games)
  tovani_test(${name}_rules_tests DIRS ${tests}/${name}_rules DEPS tovani_${name}_rules)
  tovani_test(test_${name} DIRS ${tests}/${name}
    DEPS tovani_${name} tovani_testing ${ARG_TEST_DEPS})

  if(TOVANI_WEB)
    return()
  endif()
  set(e2e ${PROJECT_SOURCE_DIR}/tests/e2e/${name}_e2e)
  set(timeout 180)
  if(ARG_E2E_TIMEOUT)
    set(timeout ${ARG_E2E_TIMEOUT})
  endif()
  if(EXISTS ${e2e}.py)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(cmd ${Python3_EXECUTABLE} ${e2e}.py)
  elseif(EXISTS ${e2e}.sh)
    set(cmd ${e2e}.sh)
  else()
    return()
  endif()
  add_test(NAME e2e_${name}
    COMMAND ${cmd} $<TARGET_FILE:tovani> ${PROJECT_BINARY_DIR}/e2e/${name})
  set_tests_properties(e2e_${name} PROPERTIES TIMEOUT ${timeout}
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;PYTHONDONTWRITEBYTECODE=1;PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/e2e")
endfunction()
