#!/usr/bin/env bash
# ThreadSanitizer stage: the kit's threaded code — the scheduler's main-thread queue, the
# worker, HTTP callbacks, error reports and the device, file and JNI services, the
# configuration snapshot and download managers read from other threads, the stores' write
# queue and upload cycles, and the placement controller's cross-thread queries; the template's
# Java-thread exports and configuration reads. No JVM starts.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/sanitize.sh

programs=()
for f in tests/kit/runtime_{schedule,clock,worker,http_client,error,file_manager,device_info,jni_helper}_test.cpp \
  tests/kit/req_*_test.cpp tests/kit/store_*_test.cpp tests/kit/place_*_test.cpp; do
  [ -e "$f" ] && programs+=("kit_$(basename "$f" .cpp)")
done
# The template's exports handing Java's reports to the engine's thread, and its configuration
# reads while the configuration is replaced.
for f in tests/template/handover_test.cpp tests/template/app_config_test.cpp; do
  [ -e "$f" ] && programs+=("template_$(basename "$f" .cpp)")
done

# The local test server's HTTP library is not built with the sanitizer.
export TSAN_OPTIONS="suppressions=$(pwd)/scripts/sanitizers/tsan.supp ${TSAN_OPTIONS:-}"
sanitize_run tsan thread "${TSAN_BUILD_DIR:-build-tsan}" "${programs[@]}"
