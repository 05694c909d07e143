# Memory: the cost and the heap allocations of a steady frame mid-game (bench/memory).
add_executable(bench_memory ${CMAKE_CURRENT_LIST_DIR}/memory/MemoryFrameBench.cpp)
target_link_libraries(bench_memory PRIVATE tovani_memory tovani_testing benchmark::benchmark tovani_alloc_counter)
