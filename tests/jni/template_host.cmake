# The host's opt-in template session inside a Java VM with the template's and kit's stand-ins.
if(TARGET camp_host)
  add_test(NAME jni.host_template_java
    COMMAND $<TARGET_FILE:camp_host> --assets ${CMAKE_SOURCE_DIR}/assets --session template-java --quiet-log)
  set_tests_properties(jni.host_template_java PROPERTIES LABELS jni TIMEOUT 120)
endif()
