# Throughput of the tracking and statistics stores against a local mock server (the test
# helpers' mock server and scratch folders, so only with the test suite).
if(TARGET test_support)
  add_executable(bench_stores ${CMAKE_CURRENT_SOURCE_DIR}/stores_bench.cpp)
  target_link_libraries(bench_stores PRIVATE test_support)
  target_include_directories(bench_stores PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
