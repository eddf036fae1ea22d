#!/usr/bin/env bash
# Fuzzes the kit's server-reply parsers, the game's CSV reader and the engine's layout and
# timeline loader: builds the libFuzzer targets (tests/<area>/fuzz/fuzz_*.cpp) with clang
# (address and undefined-behaviour checks, coverage over the whole build) in build-fuzz/, then
# runs each for about 20 s from its committed seed corpus (tests/<area>/fuzz/corpus/<target>).
# Any crash, leak, time-out or failed check fails the stage.
set -euo pipefail
cd "$(dirname "$0")/../.."

FUZZ_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
FUZZ_SECONDS=${FUZZ_SECONDS:-20}
if [ -z "${JAVA_HOME:-}" ] || [ ! -f "${JAVA_HOME}/include/jni.h" ]; then
  export JAVA_HOME=/usr/lib/jvm/java-17-openjdk-amd64
fi

# Every undefined-behaviour finding stops the run, except the one the suppression file names
# (which needs its check recoverable to be suppressible).
SAN_FLAGS="-fsanitize=fuzzer-no-link -fno-sanitize-recover=all -fsanitize-recover=pointer-overflow"
CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DJAVA_HOME="$JAVA_HOME" -DCAMP_FUZZ=ON -DCAMP_SANITIZE=address -DCAMP_BUILD_BENCHMARKS=OFF \
  -DCMAKE_C_FLAGS="$SAN_FLAGS" -DCMAKE_CXX_FLAGS="$SAN_FLAGS" >/dev/null

targets=()
corpora=()
for src in tests/*/fuzz/fuzz_*.cpp; do
  targets+=("$(basename "$src" .cpp)")
  corpora+=("$(dirname "$src")/corpus/$(basename "$src" .cpp)")
done
cmake --build "$FUZZ_DIR" -j "$(nproc)" --target "${targets[@]}"

# The targets run side by side; each keeps what it finds in a work corpus, so the committed
# seeds stay as they are.
mkdir -p "$FUZZ_DIR/fuzz-artifacts"
pids=()
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  work="$FUZZ_DIR/fuzz-corpus/$t"
  mkdir -p "$work"
  (UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$PWD/tests/kit/fuzz/ubsan.supp \
    "$FUZZ_DIR/tests/$t" "$work" "${corpora[$i]}" \
      -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$FUZZ_DIR/fuzz-artifacts/$t-" \
      >"$FUZZ_DIR/fuzz-$t.log" 2>&1) &
  pids+=("$!")
done
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${targets[$i]}: ok ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$FUZZ_DIR/fuzz-${targets[$i]}.log" || true))"
  else
    echo "fuzz ${targets[$i]}: FAILED, see $FUZZ_DIR/fuzz-${targets[$i]}.log"
    tail -n 40 "$FUZZ_DIR/fuzz-${targets[$i]}.log"
    failed=1
  fi
done
if [ $failed -eq 0 ] && [ "${CI:-}" = true ]; then
  rm -rf "$FUZZ_DIR"
fi
exit $failed
