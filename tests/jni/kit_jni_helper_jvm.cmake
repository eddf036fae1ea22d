# The JNI helper's test against a real Java VM needs the VM's library.
if(TARGET jni_kit_jni_helper_jvm_test)
  target_link_libraries(jni_kit_jni_helper_jvm_test PRIVATE ${JAVA_JVM_LIBRARY})
endif()
