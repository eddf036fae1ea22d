# The mini-game JVM test reads the game's headers, which name each other from Classes/.
if(TARGET jni_minigame_shell_jvm)
  target_include_directories(jni_minigame_shell_jvm PRIVATE ${CMAKE_SOURCE_DIR}/Classes)
endif()
