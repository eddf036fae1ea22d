# Throughput of the tracking and statistics stores against the local kit server, with the kit's
# main loop at a device's frame pace.
add_executable(bench_stores ${CMAKE_CURRENT_SOURCE_DIR}/stores_bench.cpp)
target_link_libraries(bench_stores PRIVATE promokit camp_mockserver benchmark::benchmark)
