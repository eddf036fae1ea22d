#!/usr/bin/env bash
# Release stage: the configuration a packager builds (CMAKE_BUILD_TYPE=Release, -O3), in its own
# build directory. gcc's flow analysis sees more at -O3 than at the suite's -O2, so a warning that
# only optimisation shows fails here. Only the shared library and the host are built; the suite
# already runs their code.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${RELEASE_BUILD_DIR:-build-release}
java_home=${JAVA_HOME:-/usr/lib/jvm/java-17-openjdk-amd64}
mkdir -p "$build"
echo "release: configuring $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAMP_BUILD_TESTS=OFF -DCAMP_BUILD_BENCHMARKS=OFF \
  -DJAVA_HOME="$java_home" >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
echo "release: building the library and the host"
timeout 1200 cmake --build "$build" -j "$(nproc)" --target campadventure camp_host >"$build/build.log" 2>&1 \
  || { grep -E -A8 "error|warning" "$build/build.log" | head -n 80; tail -n 20 "$build/build.log"; exit 1; }
echo "release: library and host built"
# CI machines may be short of disk: a passed stage's build is not needed again.
if [ "${CI:-}" = true ]; then
  rm -rf "$build"
fi
