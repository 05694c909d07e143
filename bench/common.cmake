# The allocation counter the benchmarks share. An object library, so its
# replacements of operator new always end up in the binary.
add_library(bench_alloc_counter OBJECT ${CMAKE_CURRENT_LIST_DIR}/common/AllocCounter.cpp)
target_include_directories(bench_alloc_counter PUBLIC ${PROJECT_SOURCE_DIR})
