#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when it is missing, then configures and
# builds everything into build/ (or $BUILD_DIR). Extra arguments go to the CMake configure
# step. CAMP_SETUP_NO_BUILD=1 stops after the configure (scripts/run-host.sh builds only the
# host).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config python3 openssl
  libsqlite3-dev libcurl4-openssl-dev rapidjson-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libcsv-dev
  openjdk-17-jdk-headless clang libclang-rt-14-dev clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ -z "${JAVA_HOME:-}" ] || [ ! -f "${JAVA_HOME}/include/jni.h" ]; then
  export JAVA_HOME=/usr/lib/jvm/java-17-openjdk-amd64
fi
export PATH="$JAVA_HOME/bin:$PATH"

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DJAVA_HOME="$JAVA_HOME" "$@"
if [ -z "${CAMP_SETUP_NO_BUILD:-}" ]; then
  cmake --build "$BUILD_DIR" -j "$(nproc)"
fi
