# Loading a 10 MB GameData table through the CSV reader, beside a plain read of the file.
add_executable(bench_csv ${CMAKE_CURRENT_SOURCE_DIR}/csv_bench.cpp)
target_link_libraries(bench_csv PRIVATE game template promokit engine platform benchmark::benchmark)
