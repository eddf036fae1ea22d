# Peak heap of taking the kit's largest accepted replies, against their size, from the local
# kit server. The C file wraps the program's allocator to count the heap.
add_executable(bench_replies ${CMAKE_CURRENT_SOURCE_DIR}/replies_bench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/heap_peak.c)
target_link_libraries(bench_replies PRIVATE promokit camp_mockserver benchmark::benchmark)
