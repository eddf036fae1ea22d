# The tracking store's crash test runs a child process that it kills at random points.
add_executable(kit_store_crash_child ${CMAKE_CURRENT_SOURCE_DIR}/kit/store_crash_child.cpp)
target_link_libraries(kit_store_crash_child PRIVATE test_support_kit)
if(TARGET kit_store_crash_test)
  add_dependencies(kit_store_crash_test kit_store_crash_child)
  target_compile_definitions(kit_store_crash_test PRIVATE
    STORE_CRASH_CHILD="$<TARGET_FILE:kit_store_crash_child>")
endif()
