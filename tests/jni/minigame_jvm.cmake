# The mini-game screens' JVM tests include the game's headers, which name each other from
# Classes/ (after kit_bridge.cmake, which makes the JVM test programs).
if(TARGET jni_minigame_native_ads_jvm)
  target_include_directories(jni_minigame_native_ads_jvm PRIVATE ${CMAKE_SOURCE_DIR}/Classes)
endif()
