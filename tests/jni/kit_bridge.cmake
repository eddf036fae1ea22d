# JVM tests of the kit's bridge. Each program makes one Java VM with the Java stand-ins on its
# class path and links the library's areas whole with its JNI entry points exported; Java's
# load of the library finds it built into the program (JNI_OnLoad_campadventure), so there is
# one copy of the kit, reached by Java and by the test alike. The shared library is built too:
# the tests read its export table.
include(${CMAKE_SOURCE_DIR}/java/StandIns.cmake)

add_library(jvm_harness STATIC ${CMAKE_CURRENT_LIST_DIR}/harness/JvmHarness.cpp)
target_include_directories(jvm_harness PUBLIC ${CMAKE_CURRENT_LIST_DIR}/harness ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/tests
  ${JNI_INCLUDE_DIRS} ${RAPIDJSON_INCLUDE_DIR})
target_compile_definitions(jvm_harness PUBLIC
  CAMP_SOURCE_DIR="${CMAKE_SOURCE_DIR}" CAMP_BINARY_DIR="${CMAKE_BINARY_DIR}"
  CAMP_JAVA_CLASSES="${CAMP_JAVA_CLASSES}" CAMP_LIBRARY_PATH="$<TARGET_FILE:campadventure>")
target_link_libraries(jvm_harness PUBLIC campadventure_parts ${JAVA_JVM_LIBRARY} GTest::gtest
  SQLite::SQLite3 Threads::Threads ${CMAKE_DL_LIBS})
target_link_options(jvm_harness INTERFACE -Wl,--export-dynamic-symbol=JNI_OnLoad_campadventure)
add_dependencies(jvm_harness java_standins campadventure)

# The scripted local server of the kit tests (its own library, free of the kit).
target_link_libraries(jvm_harness PUBLIC camp_mockserver)

# jvm_test(<file.cpp>): one JVM test program, labelled jni.
function(camp_jvm_test file)
  get_filename_component(stem ${file} NAME_WE)
  set(target jni_${stem})
  add_executable(${target} ${file})
  target_link_libraries(${target} PRIVATE jvm_harness GTest::gtest_main)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/kit_exit.cpp)
  gtest_discover_tests(${target} PROPERTIES LABELS jni DISCOVERY_TIMEOUT 60
    TEST_PREFIX "jni." WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

file(GLOB camp_jvm_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_jvm.cpp)
foreach(t ${camp_jvm_tests})
  camp_jvm_test(${t})
endforeach()
# The level and mini-game tests include the game's headers, which name each other from
# Classes/; the game's code comes with the library's areas.
foreach(t jni_checkpoint_levels_jvm jni_minigame_native_ads_jvm jni_minigame_shell_jvm)
  if(TARGET ${t})
    target_include_directories(${t} PRIVATE ${CMAKE_SOURCE_DIR}/Classes)
  endif()
endforeach()

# The host's opt-in kit session inside a Java VM with the stand-ins.
if(TARGET camp_host)
  add_test(NAME jni.host_kit_java
    COMMAND $<TARGET_FILE:camp_host> --assets ${CMAKE_SOURCE_DIR}/assets --session kit-java --quiet-log)
  set_tests_properties(jni.host_kit_java PROPERTIES LABELS jni TIMEOUT 120)
endif()

# The kit keeps its stores in the run's writable folder: a second run on a kept folder
# relaunches the kit on the stores of the first.
if(TARGET camp_host)
  add_test(NAME jni.host_kit_java_twice_on_one_folder
    COMMAND sh -c "rm -rf \"$1\" && for run in 1 2; do \"$0\" --assets \"$2\" --writable \"$1\" --session kit-java \
--quiet-log || exit 1; done; ls \"$1\""
            $<TARGET_FILE:camp_host> ${CMAKE_CURRENT_BINARY_DIR}/host_kit_java_twice ${CMAKE_SOURCE_DIR}/assets)
  set_tests_properties(jni.host_kit_java_twice_on_one_folder PROPERTIES LABELS jni TIMEOUT 120
    PASS_REGULAR_EXPRESSION "summary    kit uploaded tracking.*exit 0.*trackers.db from an earlier run in the writable folder.*summary    kit uploaded tracking.*exit 0.*trackers.db")
endif()
