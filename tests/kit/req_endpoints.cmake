# The endpoint test compares against the hosts and schemes of this build's configuration.
target_compile_definitions(kit_req_endpoints_test PRIVATE
  CAMP_KIT_SERVER_HOST="${TOLVANE_KIT_SERVER_HOST}" CAMP_CONFIG_BUCKET_HOST="${TOLVANE_CONFIG_BUCKET_HOST}"
  CAMP_KIT_SERVER_SCHEME="${TOLVANE_KIT_SERVER_SCHEME}" CAMP_APP_CONFIG_SCHEME="${TOLVANE_APP_CONFIG_SCHEME}"
  CAMP_LOCAL_CB_SCHEME="${TOLVANE_LOCAL_CB_SCHEME}")
