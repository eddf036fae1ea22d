# The endpoint test compares against the hosts of this build's configuration.
target_compile_definitions(kit_req_endpoints_test PRIVATE
  CAMP_KIT_SERVER_HOST="${TOLVANE_KIT_SERVER_HOST}" CAMP_CONFIG_BUCKET_HOST="${TOLVANE_CONFIG_BUCKET_HOST}")
