#!/usr/bin/env bash
# ThreadSanitizer stage: builds the kit runtime's concurrency test programs (scheduler and its
# main-thread queue, background worker, HTTP client callbacks) in build-tsan and runs them.
# Only those programs and what they link are built (the lean targets of
# tests/kit/runtime_lean.cmake), so the stage stays within a few minutes. The threaded tests of
# the kit's error reporting, device, file and JNI services run here too. No JVM is started.
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD=${TSAN_BUILD_DIR:-build-tsan}
JAVA_HOME=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
programs=(lean_runtime_schedule_test lean_runtime_worker_test lean_runtime_http_client_test)
# The kit services' threaded tests join when their lean programs are defined.
optional=(lean_runtime_error_test lean_runtime_file_manager_test lean_runtime_device_info_test
  lean_runtime_jni_helper_test)

echo "tsan: configuring $BUILD"
mkdir -p "$BUILD"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCAMP_SANITIZE=thread -DCAMP_BUILD_BENCHMARKS=OFF -DJAVA_HOME="$JAVA_HOME" >"$BUILD/configure.log" 2>&1 \
  || { cat "$BUILD/configure.log"; exit 1; }
targets=$(ninja -C "$BUILD" -t targets all 2>/dev/null | cut -d: -f1)
for p in "${optional[@]}"; do
  if grep -qx "$p" <<<"$targets"; then programs+=("$p"); fi
done
echo "tsan: building ${programs[*]}"
timeout 600 cmake --build "$BUILD" -j "$(nproc)" --target "${programs[@]}"

export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 exitcode=66 ${TSAN_OPTIONS:-}"
status=0
for p in "${programs[@]}"; do
  exe="$BUILD/tests/$p"
  echo "tsan: running $p"
  set +e
  out=$(timeout 240 "$exe" --gtest_brief=1 </dev/null 2>&1)
  rc=$?
  # Some kernels map memory where this sanitizer cannot run; retry without address randomisation.
  if [ $rc -ne 0 ] && grep -q "unexpected memory mapping" <<<"$out" && command -v setarch >/dev/null; then
    out=$(timeout 240 setarch "$(uname -m)" -R "$exe" --gtest_brief=1 </dev/null 2>&1)
    rc=$?
  fi
  set -e
  printf '%s\n' "$out" | tail -n 60
  if [ $rc -ne 0 ] && grep -q "unexpected memory mapping" <<<"$out"; then
    # The sanitizer itself cannot start here: nothing was tested, which is not a test failure.
    echo "tsan: WARNING: ThreadSanitizer cannot run on this machine's memory layout; $p skipped"
    continue
  fi
  if [ $rc -ne 0 ]; then
    echo "tsan: $p failed (exit $rc)"
    status=1
  fi
done
exit $status
