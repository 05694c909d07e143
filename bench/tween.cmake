add_executable(bench_tween ${CMAKE_CURRENT_LIST_DIR}/tween/TweenBench.cpp)
target_link_libraries(bench_tween PRIVATE tovani_uifw tovani_testing tovani_engine benchmark::benchmark tovani_alloc_counter)
