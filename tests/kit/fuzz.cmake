# libFuzzer targets of the kit's server-reply parsers. Off by default: they need clang, and
# scripts/ci.d/30-fuzz.sh builds them in a build directory of their own.
option(CAMP_FUZZ "Build the libFuzzer targets of the kit's reply parsers (clang only)" OFF)
if(CAMP_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CAMP_FUZZ needs clang (configure with CC=clang CXX=clang++)")
  endif()
  file(GLOB kit_fuzz_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fuzz/fuzz_*.cpp)
  set(kit_fuzz_flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
    -fsanitize-recover=pointer-overflow)
  foreach(src ${kit_fuzz_sources})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_compile_options(${name} PRIVATE ${kit_fuzz_flags})
    target_link_options(${name} PRIVATE ${kit_fuzz_flags})
    target_link_libraries(${name} PRIVATE promokit)
  endforeach()
endif()
