# Word search: how long a frame's slice of 14 x 14 grid generation takes (bench/wordsearch).
add_executable(bench_wordsearch ${CMAKE_CURRENT_LIST_DIR}/wordsearch/GenerationBench.cpp)
target_link_libraries(bench_wordsearch PRIVATE tovani_wordsearch_rules benchmark::benchmark)
target_compile_definitions(bench_wordsearch PRIVATE TOVANI_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
