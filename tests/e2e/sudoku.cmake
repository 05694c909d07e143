# The sudoku's end-to-end test (tests/e2e/sudoku_e2e.sh) on the built app.
if(TARGET tovani)
  add_test(NAME e2e_sudoku
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/sudoku_e2e.sh $<TARGET_FILE:tovani> ${CMAKE_CURRENT_BINARY_DIR}/sudoku_e2e)
  set_tests_properties(e2e_sudoku PROPERTIES TIMEOUT 180
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endif()
