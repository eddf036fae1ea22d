#!/usr/bin/env bash
# Thread-safety stage: clang's -Wthread-safety over the kit, its library and its test programs
# (tests/kit and the kit's JVM programs). The kit's mutexes are promokit/core/runtime/Mutex.h's,
# the fields they guard carry GUARDED_BY and the functions that expect a lock REQUIRES, so an
# access the analysis cannot prove is under its lock fails the stage. The analysis runs in the
# compiler's front end: each file is only checked (-fsyntax-only), nothing is built or linked.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=$(realpath -m "${TSA_BUILD_DIR:-build-tsa}")
if [ -z "${JAVA_HOME:-}" ] || [ ! -f "${JAVA_HOME}/include/jni.h" ]; then
  export JAVA_HOME=/usr/lib/jvm/java-17-openjdk-amd64
fi

echo "thread-safety: configuring $build"
mkdir -p "$build"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DJAVA_HOME="$JAVA_HOME" -DCAMP_BUILD_BENCHMARKS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DCMAKE_CXX_FLAGS="-Wthread-safety -Werror=thread-safety" >"$build/configure.log" 2>&1 \
  || { cat "$build/configure.log"; exit 1; }

# The kit's compile commands, by target: the library, the kit's test helpers and programs.
python3 - "$build" "${TSA_JOBS:-$(nproc)}" <<'EOF'
import json, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

build, jobs = sys.argv[1], int(sys.argv[2])
kit_targets = ("promokit.dir", "test_support_kit.dir")
commands = {}
for entry in json.load(open(f"{build}/compile_commands.json")):
    args = shlex.split(entry["command"])
    target = args[args.index("-o") + 1].split("CMakeFiles/")[-1].split("/")[0]
    if target in kit_targets or target.startswith(("kit_", "jni_kit_")):
        commands.setdefault(entry["file"], (entry["directory"], args))
if not commands:
    sys.exit("thread-safety: no kit sources in the compile commands")

def check(item):
    directory, args = item
    run = subprocess.run(args + ["-fsyntax-only"], cwd=directory, capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr

failed = 0
with ThreadPoolExecutor(max_workers=jobs) as pool:
    for (source, _), (code, output) in zip(commands.items(), pool.map(check, commands.values())):
        if code != 0 or output:
            failed += 1
            print(f"thread-safety: {source}\n{output}", end="")
print(f"thread-safety: {len(commands)} files checked, {failed} with findings")
sys.exit(1 if failed else 0)
EOF

# A passed stage's configuration is not needed again.
if [ "${CI:-}" = true ]; then
  rm -rf "$build"
fi
