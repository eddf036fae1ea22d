#!/usr/bin/env bash
# ThreadSanitizer stage of the placement controller: its session tests against the local kit
# server, and the queries that other threads make while the kit main thread replaces the lists.
# Shares build-tsan with 20-tsan.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD=${TSAN_BUILD_DIR:-build-tsan}
JAVA_HOME=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
programs=(kit_place_threads_test kit_place_gate_test kit_place_screen_test kit_place_stickee_test
  kit_place_alert_test kit_place_banner_test kit_place_native_more_test)

mkdir -p "$BUILD"
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCAMP_SANITIZE=thread -DCAMP_BUILD_BENCHMARKS=OFF -DJAVA_HOME="$JAVA_HOME" \
    >"$BUILD/configure.log" 2>&1 || { cat "$BUILD/configure.log"; exit 1; }
fi
echo "tsan-place-controller: building ${programs[*]}"
timeout 900 cmake --build "$BUILD" -j "$(nproc)" --target "${programs[@]}"

# The local test server's HTTP library is not instrumented; its races are not ours.
supp="$(pwd)/tests/kit/place_tsan.supp"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 exitcode=66 suppressions=$supp ${TSAN_OPTIONS:-}"
status=0
for p in "${programs[@]}"; do
  exe="$BUILD/tests/$p"
  echo "tsan-place-controller: running $p"
  set +e
  out=$(timeout 240 "$exe" --gtest_brief=1 </dev/null 2>&1)
  rc=$?
  # Some kernels map memory where this sanitizer cannot run; retry without address randomisation.
  if [ $rc -ne 0 ] && grep -q "unexpected memory mapping" <<<"$out" && command -v setarch >/dev/null; then
    out=$(timeout 240 setarch "$(uname -m)" -R "$exe" --gtest_brief=1 </dev/null 2>&1)
    rc=$?
  fi
  set -e
  printf '%s\n' "$out" | tail -n 40
  if [ $rc -ne 0 ] && grep -q "unexpected memory mapping" <<<"$out"; then
    echo "tsan-place-controller: WARNING: ThreadSanitizer cannot run here; $p skipped"
    continue
  fi
  if [ $rc -ne 0 ]; then
    echo "tsan-place-controller: $p failed (exit $rc)"
    status=1
  fi
done
exit $status
