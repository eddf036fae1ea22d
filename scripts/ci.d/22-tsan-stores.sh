#!/usr/bin/env bash
# ThreadSanitizer stage for the tracking and statistics stores: inserts gathered from many
# threads into worker transactions, the stores' upload cycles over the worker and the HTTP
# client, and the statistics facade entered from several threads. Shares build-tsan with
# 20-tsan.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD=${TSAN_BUILD_DIR:-build-tsan}
JAVA_HOME=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
programs=(kit_store_write_queue_test kit_store_tracking_test kit_store_statistics_test
  kit_store_statistics_facade_test)

mkdir -p "$BUILD"
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCAMP_SANITIZE=thread -DCAMP_BUILD_BENCHMARKS=OFF -DJAVA_HOME="$JAVA_HOME" \
    >"$BUILD/configure.log" 2>&1 || { cat "$BUILD/configure.log"; exit 1; }
fi
echo "tsan-stores: building ${programs[*]}"
timeout 900 cmake --build "$BUILD" -j "$(nproc)" --target "${programs[@]}"

export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 exitcode=66 ${TSAN_OPTIONS:-}"
status=0
for p in "${programs[@]}"; do
  exe="$BUILD/tests/$p"
  echo "tsan-stores: running $p"
  set +e
  out=$(timeout 240 "$exe" --gtest_brief=1 </dev/null 2>&1)
  rc=$?
  if [ $rc -ne 0 ] && grep -q "unexpected memory mapping" <<<"$out" && command -v setarch >/dev/null; then
    out=$(timeout 240 setarch "$(uname -m)" -R "$exe" --gtest_brief=1 </dev/null 2>&1)
    rc=$?
  fi
  set -e
  printf '%s\n' "$out" | tail -n 40
  if [ $rc -ne 0 ]; then
    echo "tsan-stores: $p failed (exit $rc)"
    status=1
  fi
done
exit $status
