# Sudoku: generation and solving timed side by side with Debian's qqwing
# (run bench/sudoku/compare.sh).
add_executable(bench_sudoku ${CMAKE_CURRENT_LIST_DIR}/sudoku/SudokuCompare.cpp)
target_link_libraries(bench_sudoku PRIVATE tovani_sudoku_rules)
