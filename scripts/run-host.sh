#!/usr/bin/env bash
# Builds the project and runs the host: the game booted on the sample assets, played headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec "${BUILD_DIR:-build}/host/camp_host" --assets assets "$@"
