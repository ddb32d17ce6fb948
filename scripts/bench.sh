#!/usr/bin/env bash
# Builds the benchmarks in Release for their figures (the CI run builds them only in its
# sanitizer build, where times mean nothing), then runs the benchmarks named, if any:
#
#   bash scripts/bench.sh                      build them in build/bench
#   bash scripts/bench.sh sysex_bench ...      and run these, arguments after -- go to each
#
#   KR_BUILD_DIR   the build folder (default: build/bench)
#   KR_JOBS        parallel build jobs (default: the usable cores)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KR_BUILD_DIR:-$root/build/bench}

"$root/scripts/deps.sh"
linker=""
command -v ld.mold >/dev/null && linker=mold
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKR_BUILD_TESTS=OFF \
  -DKR_LINKER="$linker" >/dev/null
cmake --build "$build" -j "${KR_JOBS:-$(nproc)}" --target kr_benchmarks

names=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  names+=("$1")
  shift
done
[ $# -gt 0 ] && shift
for name in "${names[@]}"; do
  "$build/bench/$name" "$@"
done
