#!/usr/bin/env bash
# Shared runner of the sanitizer stages in scripts/ci.d: configures one build directory per
# sanitizer, builds only the named test programs and what they link, runs them side by side
# and fails when any of them fails. Sourced by the stages:
#   sanitize_run <label> <thread|address> <build dir> <program>...
# Extra sanitizer options come from the caller's TSAN_OPTIONS, ASAN_OPTIONS, LSAN_OPTIONS and
# UBSAN_OPTIONS. Programs named in SANITIZE_JVM_PROGRAMS (space-separated) start a Java VM:
# they run one test per process and get SANITIZE_JVM_ASAN_OPTIONS added to ASAN_OPTIONS.

sanitize_run() {
  local label=$1 mode=$2 build
  build=$(realpath -m "$3")
  shift 3
  local programs=("$@")
  local java_home=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}

  echo "$label: configuring $build"
  mkdir -p "$build"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAMP_SANITIZE="$mode" \
    -DCAMP_BUILD_BENCHMARKS=OFF -DJAVA_HOME="$java_home" >"$build/configure.log" 2>&1 \
    || { cat "$build/configure.log"; return 1; }
  echo "$label: building ${#programs[@]} programs"
  timeout 1200 cmake --build "$build" -j "$(nproc)" --target "${programs[@]}" >"$build/build.log" 2>&1 \
    || { tail -n 60 "$build/build.log"; return 1; }

  export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 exitcode=66 ${TSAN_OPTIONS:-}"
  export ASAN_OPTIONS="detect_leaks=1 abort_on_error=0 exitcode=67 ${ASAN_OPTIONS:-}"
  export UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1 exitcode=68 ${UBSAN_OPTIONS:-}"
  local logs="$build/sanitize-logs"
  rm -rf "$logs" && mkdir -p "$logs"
  printf '%s\n' "${programs[@]}" | xargs -P "$(nproc)" -I{} bash -c '
    exe="$1/tests/$2"; log="$3/$2.log"
    case " ${SANITIZE_JVM_PROGRAMS:-} " in
      *" $2 "*)
        # One Java VM per process, and the facade keeps process-wide state: each test of a
        # JVM program runs in a process of its own, as under CTest.
        export ASAN_OPTIONS="$ASAN_OPTIONS ${SANITIZE_JVM_ASAN_OPTIONS:-}"
        : >"$log"; rc=0
        for t in $(cd "$1" && "$exe" --gtest_list_tests | awk "/^[^ ]/ {s = \$1} /^  / {print s \$1}"); do
          (cd "$1" && timeout 300 "$exe" --gtest_brief=1 --gtest_filter="$t" </dev/null >>"$log" 2>&1) || rc=$?
        done ;;
      *)
        (cd "$1" && timeout 300 "$exe" --gtest_brief=1 </dev/null >"$log" 2>&1)
        rc=$? ;;
    esac
    # Some kernels map memory where ThreadSanitizer cannot start; retry without address
    # randomisation.
    if [ $rc -ne 0 ] && grep -q "unexpected memory mapping" "$log" && command -v setarch >/dev/null; then
      (cd "$1" && timeout 300 setarch "$(uname -m)" -R "$exe" --gtest_brief=1 </dev/null >"$log" 2>&1)
      rc=$?
    fi
    echo $rc >"$log.rc"' _ "$build" {} "$logs"

  local status=0 p rc
  for p in "${programs[@]}"; do
    rc=$(cat "$logs/$p.log.rc" 2>/dev/null || echo 1)
    if [ "$rc" -eq 0 ]; then
      echo "$label: $p passed"
    else
      echo "$label: $p FAILED (exit $rc)"
      tail -n 60 "$logs/$p.log"
      status=1
    fi
  done
  # CI machines may be short of disk: a passed stage's build is not needed again.
  if [ $status -eq 0 ] && [ "${CI:-}" = true ]; then
    rm -rf "$build"
  fi
  return $status
}
