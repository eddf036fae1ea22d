# Lean builds of the kit runtime's own test programs: the runtime sources and the mock server
# compiled on their own, so they build without the rest of the kit and the game (used by the
# ThreadSanitizer stage, scripts/ci.d/20-tsan.sh). Not part of the default build.
set(kit_runtime_lean_srcs
  ${CMAKE_SOURCE_DIR}/promokit/core/AsyncTask.cpp
  ${CMAKE_SOURCE_DIR}/promokit/core/HttpClient.cpp
  ${CMAKE_SOURCE_DIR}/promokit/core/KitClock.cpp
  ${CMAKE_SOURCE_DIR}/promokit/core/KitLifecycle.cpp
  ${CMAKE_SOURCE_DIR}/promokit/core/MainLoop.cpp
  ${CMAKE_SOURCE_DIR}/promokit/core/RuntimeExports.cpp
  ${CMAKE_SOURCE_DIR}/promokit/core/Schedule.cpp
  ${CMAKE_SOURCE_DIR}/promokit/core/TimeManager.cpp)
add_library(kit_runtime_lean STATIC EXCLUDE_FROM_ALL ${kit_runtime_lean_srcs})
target_include_directories(kit_runtime_lean PUBLIC ${CMAKE_SOURCE_DIR} ${JNI_INCLUDE_DIRS})
target_link_libraries(kit_runtime_lean PUBLIC CURL::libcurl Threads::Threads)

set(kit_mock_lean_srcs)
foreach(f MockServer.cpp TestPki.cpp Gzip.cpp)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/support/${f})
    list(APPEND kit_mock_lean_srcs ${CMAKE_CURRENT_SOURCE_DIR}/support/${f})
  endif()
endforeach()
if(kit_mock_lean_srcs)
  add_library(kit_mock_lean STATIC EXCLUDE_FROM_ALL ${kit_mock_lean_srcs})
  target_include_directories(kit_mock_lean PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})
  target_link_libraries(kit_mock_lean PUBLIC cpp-httplib ZLIB::ZLIB Threads::Threads GTest::gtest)
endif()

foreach(stem runtime_schedule_test runtime_clock_test runtime_worker_test runtime_http_client_test)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/kit/${stem}.cpp)
    add_executable(lean_${stem} EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/kit/${stem}.cpp)
    target_include_directories(lean_${stem} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(lean_${stem} PRIVATE kit_runtime_lean GTest::gtest_main)
    if(TARGET kit_mock_lean)
      target_link_libraries(lean_${stem} PRIVATE kit_mock_lean)
    endif()
  endif()
endforeach()

# The kit services that have threads of their own (error reports, device and file services, the
# JNI helper), for the same stage; defined only while all their sources are there.
set(kit_services_lean_srcs ${CMAKE_SOURCE_DIR}/promokit/model/TypeConvert.cpp)
set(kit_services_lean_complete TRUE)
foreach(f Error StringUtil DeviceInfoManager DeviceInfoManagerHost FileManager FileManagerHost
    JniHelper KitJson JsonUtil ZipUtil UserDefaultManagerHost)
  if(EXISTS ${CMAKE_SOURCE_DIR}/promokit/core/${f}.cpp)
    list(APPEND kit_services_lean_srcs ${CMAKE_SOURCE_DIR}/promokit/core/${f}.cpp)
  else()
    set(kit_services_lean_complete FALSE)
  endif()
endforeach()
if(kit_services_lean_complete AND EXISTS ${CMAKE_SOURCE_DIR}/promokit/model/TypeConvert.cpp)
  add_library(kit_services_lean STATIC EXCLUDE_FROM_ALL ${kit_services_lean_srcs})
  target_include_directories(kit_services_lean PUBLIC ${CMAKE_SOURCE_DIR} ${JNI_INCLUDE_DIRS}
    ${RAPIDJSON_INCLUDE_DIR})
  target_link_libraries(kit_services_lean PUBLIC kit_runtime_lean ZLIB::ZLIB)
  foreach(stem runtime_error_test runtime_file_manager_test runtime_device_info_test runtime_jni_helper_test)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/kit/${stem}.cpp)
      add_executable(lean_${stem} EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/kit/${stem}.cpp)
      target_include_directories(lean_${stem} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
      target_link_libraries(lean_${stem} PRIVATE kit_services_lean GTest::gtest_main GTest::gmock)
    endif()
  endforeach()
endif()
