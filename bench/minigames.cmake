# The frame step of the busiest mini-game scenes (whack at its fullest wave, with and without a
# moving finger, brick breaker with every brick) and of a settings-heavy frame beside an empty
# scene, on the sample assets.
add_executable(bench_minigames ${CMAKE_CURRENT_SOURCE_DIR}/minigames_bench.cpp)
target_link_libraries(bench_minigames PRIVATE game benchmark::benchmark)
target_compile_definitions(bench_minigames PRIVATE CAMP_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
