#!/usr/bin/env bash
# AddressSanitizer stage, with UndefinedBehaviorSanitizer and leak checks: the engine stand-in
# and the game's screens, levels and helpers hand nodes to each other, to actions and to
# listeners through retain/release, and layers leave their parents from their own callbacks,
# so every engine and game test program runs here, with the template's screens.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/sanitize.sh

programs=()
for f in tests/engine/*_test.cpp; do
  [ -e "$f" ] && programs+=("engine_$(basename "$f" .cpp)")
done
for f in tests/game/*_test.cpp; do
  [ -e "$f" ] && programs+=("game_$(basename "$f" .cpp)")
done
for t in template_screens_test template_common_ui_test template_handbook_test; do
  [ -e "tests/template/${t#template_}.cpp" ] && programs+=("$t")
done

export LSAN_OPTIONS="suppressions=$(pwd)/scripts/sanitizers/lsan.supp ${LSAN_OPTIONS:-}"
sanitize_run asan address "${ASAN_BUILD_DIR:-build-asan}" "${programs[@]}"
