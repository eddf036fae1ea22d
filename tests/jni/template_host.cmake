# The host's opt-in template session inside a Java VM with the template's and kit's stand-ins.
if(TARGET camp_host)
  add_test(NAME jni.host_template_java
    COMMAND $<TARGET_FILE:camp_host> --assets ${CMAKE_SOURCE_DIR}/assets --session template-java --quiet-log)
  set_tests_properties(jni.host_template_java PROPERTIES LABELS jni TIMEOUT 120)
endif()

# The template session plays the story itself: after the story session it starts again from
# the title screen.
if(TARGET camp_host)
  add_test(NAME jni.host_story_then_template_java
    COMMAND $<TARGET_FILE:camp_host> --assets ${CMAKE_SOURCE_DIR}/assets --session story --session template-java
            --quiet-log)
  set_tests_properties(jni.host_story_then_template_java PROPERTIES LABELS jni TIMEOUT 120)
endif()
