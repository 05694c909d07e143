# The real window under Xvfb and a window manager (tests/e2e/window_place_e2e.sh):
# started again and again, it opens wholly on the screen, where it was.
if(TARGET tovani)
  add_test(NAME e2e_window_place
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/window_place_e2e.sh $<TARGET_FILE:tovani> ${CMAKE_CURRENT_BINARY_DIR}/window_place_e2e)
  set_tests_properties(e2e_window_place PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
endif()
