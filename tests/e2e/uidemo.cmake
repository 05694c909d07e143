# The screen framework demo's end-to-end test (tests/e2e/uidemo_e2e.sh) on the built app.
if(TARGET tovani)
  add_test(NAME e2e_uidemo
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/uidemo_e2e.sh $<TARGET_FILE:tovani> ${CMAKE_CURRENT_BINARY_DIR}/uidemo_e2e)
  set_tests_properties(e2e_uidemo PROPERTIES TIMEOUT 120
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endif()
