# Crossword: a steady frame on an open puzzle and a frame that types a letter,
# with their heap allocations (bench/crossword).
add_executable(bench_crossword ${CMAKE_CURRENT_LIST_DIR}/crossword/CrosswordFrameBench.cpp)
target_link_libraries(bench_crossword PRIVATE tovani_crossword tovani_testing benchmark::benchmark
  tovani_alloc_counter)
