#!/usr/bin/env bash
# Builds what the host needs (the host program, the library it links and, for the opt-in Java
# sessions, the Java stand-ins) and runs it: the game booted on the sample assets, played
# headless. Arguments go to the host (`--help` names them).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
CAMP_SETUP_NO_BUILD=1 bash scripts/setup.sh
targets=(camp_host)
# The stand-ins are part of the build when the tests are (CAMP_BUILD_TESTS, on by default).
if cmake --build "$BUILD_DIR" --target help | grep -q '^java_standins:'; then
  targets+=(java_standins)
fi
cmake --build "$BUILD_DIR" -j "$(nproc)" --target "${targets[@]}"
exec "$BUILD_DIR/host/camp_host" --assets assets "$@"
