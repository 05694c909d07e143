# The --bench mode plays every scene and prints a line for each.
if(TARGET tovani)
  add_test(NAME e2e_bench_mode COMMAND $<TARGET_FILE:tovani> --bench --frames 60)
  set_tests_properties(e2e_bench_mode PROPERTIES TIMEOUT 120
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
    PASS_REGULAR_EXPRESSION "CS_StartMenu +60 .*MSGame +60 .*Sudoku +60 ")
endif()
