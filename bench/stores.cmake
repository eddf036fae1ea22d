# Throughput of the tracking and statistics stores against a local mock server.
add_executable(bench_stores ${CMAKE_CURRENT_SOURCE_DIR}/stores_bench.cpp)
target_link_libraries(bench_stores PRIVATE test_support)
target_include_directories(bench_stores PRIVATE ${CMAKE_SOURCE_DIR}/tests)
