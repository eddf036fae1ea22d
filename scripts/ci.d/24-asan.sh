#!/usr/bin/env bash
# AddressSanitizer stage, with UndefinedBehaviorSanitizer and leak checks, over every test
# program of every area: the engine stand-in and the game hand nodes to each other, to actions
# and to listeners through retain/release; the template and the kit parse replies, files and
# tables, and the kit's threads, stores and local server run until the program exits.
#
# The JVM programs (tests/jni) run too, with two checks of the stage turned off for them only:
# the Java VM uses SIGSEGV for its own null checks and safepoints, so AddressSanitizer leaves
# that signal to it (handle_segv=0), and the VM keeps its heap, threads and class data until
# the process ends without freeing them, so the leak check would report the VM itself
# (detect_leaks=0). Everything else (buffer overflows, use after free, undefined behaviour)
# is checked in them as in the others.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/sanitize.sh

programs=()
for area in engine game template kit; do
  for f in tests/$area/*_test.cpp; do
    [ -e "$f" ] && programs+=("${area}_$(basename "$f" .cpp)")
  done
done
jvm=()
for f in tests/jni/*_test.cpp tests/jni/*_jvm.cpp; do
  [ -e "$f" ] && jvm+=("jni_$(basename "$f" .cpp)")
done

export LSAN_OPTIONS="suppressions=$(pwd)/scripts/sanitizers/lsan.supp ${LSAN_OPTIONS:-}"
export SANITIZE_JVM_PROGRAMS="${jvm[*]}"
export SANITIZE_JVM_ASAN_OPTIONS="handle_segv=0 allow_user_segv_handler=1 detect_leaks=0"
sanitize_run asan address "${ASAN_BUILD_DIR:-build-asan}" "${programs[@]}" "${jvm[@]}"
