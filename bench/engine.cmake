add_executable(bench_engine ${CMAKE_CURRENT_LIST_DIR}/engine/FrameBench.cpp)
target_link_libraries(bench_engine PRIVATE tovani_testing tovani_engine benchmark::benchmark tovani_alloc_counter)
