# Sliding puzzle: the cost and the heap allocations of a steady frame, idle and while a piece is dragged (bench/sliding).
add_executable(bench_sliding ${CMAKE_CURRENT_LIST_DIR}/sliding/SlidingFrameBench.cpp)
target_link_libraries(bench_sliding PRIVATE tovani_sliding tovani_testing benchmark::benchmark tovani_alloc_counter)
