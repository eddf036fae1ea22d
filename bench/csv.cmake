# The GameData CSV reader on a 50 MB table beside libcsv and a plain read of the same file.
# libcsv (Debian libcsv-dev) is the peer for this benchmark only.
find_path(LIBCSV_INCLUDE_DIR csv.h)
find_library(LIBCSV_LIBRARY csv)
if(LIBCSV_INCLUDE_DIR AND LIBCSV_LIBRARY)
  add_executable(bench_csv ${CMAKE_CURRENT_SOURCE_DIR}/csv_bench.cpp)
  target_include_directories(bench_csv PRIVATE ${LIBCSV_INCLUDE_DIR})
  target_link_libraries(bench_csv PRIVATE game template promokit engine platform benchmark::benchmark
                        ${LIBCSV_LIBRARY})
else()
  message(STATUS "libcsv not found: bench_csv is not built (install libcsv-dev)")
endif()
