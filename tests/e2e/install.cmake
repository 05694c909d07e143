# The installed app: `cmake --install` into a temporary prefix, and the
# Debian package made by cpack unpacked into another; each binary runs
# headless on the start menu with its installed content.
if(TARGET tovani)
  add_test(NAME e2e_install
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/install_e2e.sh ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/install_e2e)
  set_tests_properties(e2e_install PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endif()
