add_executable(bench_audio ${CMAKE_CURRENT_LIST_DIR}/audio/AudioBench.cpp)
target_link_libraries(bench_audio PRIVATE tovani_audio benchmark::benchmark)
