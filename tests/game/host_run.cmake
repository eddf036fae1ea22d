# The host boots the library on the packaged sample assets and must end with exit code 0.
if(TARGET camp_host)
  add_test(NAME game.host_startup
    COMMAND $<TARGET_FILE:camp_host> --assets ${CMAKE_SOURCE_DIR}/assets --seconds 2 --quiet-log)
  set_tests_properties(game.host_startup PROPERTIES LABELS game TIMEOUT 60)
endif()

if(TARGET camp_host)
  # A folder where the settings file should be: the run goes on, but says the values were not
  # stored, in its timeline and its exit status.
  add_test(NAME game.host_unstored_settings
    COMMAND sh -c "rm -rf \"$1\" && mkdir -p \"$1/UserDefault.json\" && \"$0\" --assets \"$2\" --writable \"$1\" \
--seconds 2 --quiet-log --no-sessions; echo \"rc=$?\""
            $<TARGET_FILE:camp_host> ${CMAKE_CURRENT_BINARY_DIR}/host_unstored_settings ${CMAKE_SOURCE_DIR}/assets)
  set_tests_properties(game.host_unstored_settings PROPERTIES LABELS game TIMEOUT 60
    PASS_REGULAR_EXPRESSION "NOT stored[^\n]*OpenOtherAppType = 0.*exit 1: [0-9]+ settings writes were not stored.*rc=1")
endif()

if(TARGET camp_host)
  # A second run on the same writable folder plays what a returning player sees.
  add_test(NAME game.host_twice_on_one_folder
    COMMAND sh -c "rm -rf \"$1\" && for run in 1 2; do \"$0\" --assets \"$2\" --writable \"$1\" --seconds 1 \
--quiet-log --session tent || exit 1; done"
            $<TARGET_FILE:camp_host> ${CMAKE_CURRENT_BINARY_DIR}/host_twice_on_one_folder ${CMAKE_SOURCE_DIR}/assets)
  set_tests_properties(game.host_twice_on_one_folder PROPERTIES LABELS game TIMEOUT 120
    PASS_REGULAR_EXPRESSION "rating screen.*exit 0.*no rating screen: the player rated in an earlier run.*exit 0")
endif()

# The host's own test programs run the built host as a child process.
foreach(t game_host_cli_test game_host_sessions_test game_host_damaged_layouts_test)
  if(TARGET ${t} AND TARGET camp_host)
    target_compile_definitions(${t} PRIVATE CAMP_HOST_PROGRAM="$<TARGET_FILE:camp_host>")
    add_dependencies(${t} camp_host)
  endif()
endforeach()
