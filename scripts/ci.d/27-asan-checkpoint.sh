#!/usr/bin/env bash
# AddressSanitizer (with UndefinedBehaviorSanitizer and leak checks) stage for the checkpoint
# framework and its levels: tools, tray slots, skeletons, result screens and levels hand node
# pointers to each other and to actions and listeners, so every checkpoint test program runs
# here. Only those programs and what they link are built, in build-asan-checkpoint.
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD=${ASAN_CHECKPOINT_BUILD_DIR:-build-asan-checkpoint}
JAVA_HOME=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
programs=()
for f in tests/game/checkpoint_*_test.cpp; do
  [ -e "$f" ] || continue
  programs+=("game_$(basename "$f" .cpp)")
done

echo "asan-checkpoint: configuring $BUILD"
mkdir -p "$BUILD"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCAMP_SANITIZE=address -DCAMP_BUILD_BENCHMARKS=OFF -DJAVA_HOME="$JAVA_HOME" >"$BUILD/configure.log" 2>&1 \
  || { cat "$BUILD/configure.log"; exit 1; }
echo "asan-checkpoint: building ${#programs[@]} programs"
timeout 900 cmake --build "$BUILD" -j "$(nproc)" --target "${programs[@]}"

export ASAN_OPTIONS="detect_leaks=1 abort_on_error=0 exitcode=67 ${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/ci.d/27-asan-checkpoint.supp ${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1 exitcode=68 suppressions=$(pwd)/scripts/ci.d/27-asan-checkpoint.ubsan.supp ${UBSAN_OPTIONS:-}"
status=0
for p in "${programs[@]}"; do
  echo "asan-checkpoint: running $p"
  set +e
  out=$(cd "$BUILD" && timeout 240 "tests/$p" --gtest_brief=1 </dev/null 2>&1)
  rc=$?
  set -e
  printf '%s\n' "$out" | tail -n 40
  if [ $rc -ne 0 ]; then
    echo "asan-checkpoint: $p failed (exit $rc)"
    status=1
  fi
done
exit $status
