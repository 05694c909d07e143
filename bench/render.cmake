# Drawing cost of a full canvas with SDL's software renderer.
add_executable(bench_render ${CMAKE_CURRENT_LIST_DIR}/render/RenderBench.cpp)
target_link_libraries(bench_render PRIVATE tovani_sdl tovani_testing tovani_engine benchmark::benchmark tovani_alloc_counter)
