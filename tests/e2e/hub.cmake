# The start menu's end-to-end test (tests/e2e/hub_e2e.sh) on the built app.
if(TARGET tovani)
  add_test(NAME e2e_hub_start_menu
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/hub_e2e.sh $<TARGET_FILE:tovani> ${CMAKE_CURRENT_BINARY_DIR}/hub_e2e)
  set_tests_properties(e2e_hub_start_menu PROPERTIES TIMEOUT 120
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endif()
