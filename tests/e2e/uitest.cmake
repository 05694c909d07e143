# The front end's end-to-end test (tests/e2e/uitest_e2e.py) on the built app:
# the UI test scene headless and in an offscreen window, the command line.
find_package(Python3 COMPONENTS Interpreter)
if(TARGET tovani AND Python3_Interpreter_FOUND)
  add_test(NAME e2e_uitest COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/uitest_e2e.py $<TARGET_FILE:tovani>)
  set_tests_properties(e2e_uitest PROPERTIES TIMEOUT 120 ENVIRONMENT "SDL_AUDIODRIVER=dummy;PYTHONDONTWRITEBYTECODE=1")
endif()
