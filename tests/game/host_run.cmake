# The host boots the library on the packaged sample assets and must end with exit code 0.
if(TARGET camp_host)
  add_test(NAME game.host_startup
    COMMAND $<TARGET_FILE:camp_host> --assets ${CMAKE_SOURCE_DIR}/assets --seconds 2 --quiet-log)
  set_tests_properties(game.host_startup PROPERTIES LABELS game TIMEOUT 60)
endif()
