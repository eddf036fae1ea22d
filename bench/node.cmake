# Freeing a wide running tree of nodes (with touch listeners) at two widths: the work grows in
# proportion to the width (the time also with the CPU caches).
add_executable(bench_node ${CMAKE_CURRENT_SOURCE_DIR}/node_bench.cpp)
target_link_libraries(bench_node PRIVATE engine platform benchmark::benchmark)
