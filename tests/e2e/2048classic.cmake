# Classic 2048's end-to-end test (tests/e2e/2048classic_e2e.sh) on the built app.
if(TARGET tovani)
  add_test(NAME e2e_2048classic
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/2048classic_e2e.sh $<TARGET_FILE:tovani> ${CMAKE_CURRENT_BINARY_DIR}/2048classic_e2e)
  set_tests_properties(e2e_2048classic PROPERTIES TIMEOUT 120
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endif()
