# The Java stand-ins of the kit's Java classes (and the few Android classes they need),
# compiled into <build>/java-classes for the JVM tests. Included from tests/jni/.
find_program(CAMP_JAVAC javac HINTS ${JAVA_HOME}/bin /usr/lib/jvm/java-17-openjdk-amd64/bin REQUIRED)
file(GLOB_RECURSE camp_java_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/java/*.java)
set(CAMP_JAVA_CLASSES ${CMAKE_BINARY_DIR}/java-classes)
add_custom_command(
  OUTPUT ${CAMP_JAVA_CLASSES}/.built
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CAMP_JAVA_CLASSES}
  COMMAND ${CAMP_JAVAC} -Xlint:all -Werror -encoding UTF-8 -d ${CAMP_JAVA_CLASSES} ${camp_java_sources}
  COMMAND ${CMAKE_COMMAND} -E touch ${CAMP_JAVA_CLASSES}/.built
  DEPENDS ${camp_java_sources}
  COMMENT "Compiling the Java stand-ins"
  VERBATIM)
add_custom_target(java_standins ALL DEPENDS ${CAMP_JAVA_CLASSES}/.built)
