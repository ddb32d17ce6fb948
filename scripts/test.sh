#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the whole suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the threaded tests again under
# ThreadSanitizer, and each libFuzzer target for a short, fixed time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"

jobs=$(nproc)
fuzz_seconds=${KR_FUZZ_SECONDS:-20}
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

configure() { # build-dir, extra cmake arguments...
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 -g" -DKR_WERROR=ON "$@" >/dev/null
}

echo "== ASan + UBSan build"
configure "$root/build/asan" -DKR_SANITIZE=address -DKR_BUILD_BENCH=OFF
cmake --build "$root/build/asan" -j "$jobs"
ctest --test-dir "$root/build/asan" -j "$jobs" --output-on-failure --timeout 300

echo "== ThreadSanitizer build (tests labelled threads)"
configure "$root/build/tsan" -DKR_SANITIZE=thread -DKR_BUILD_BENCH=OFF
cmake --build "$root/build/tsan" -j "$jobs"
if ctest --test-dir "$root/build/tsan" -N -L threads | grep -q "Total Tests: [1-9]"; then
  ctest --test-dir "$root/build/tsan" -j "$jobs" -L threads --output-on-failure --timeout 300
fi

echo "== Benchmarks build"
configure "$root/build/bench" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS="" -DKR_BUILD_TESTS=OFF
cmake --build "$root/build/bench" -j "$jobs"

echo "== Fuzzing, ${fuzz_seconds}s per target"
configure "$root/build/fuzz" -DCMAKE_CXX_COMPILER=clang++ -DKR_BUILD_FUZZ=ON -DKR_BUILD_TESTS=OFF -DKR_BUILD_BENCH=OFF
cmake --build "$root/build/fuzz" -j "$jobs"
for target in "$root"/build/fuzz/fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$root/build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "$root/tests/data/fuzz/$name" ] && seeds+=("$root/tests/data/fuzz/$name")
  echo "-- $name"
  "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$corpus" "${seeds[@]}" 2>&1 | tail -n 3
done
echo "all test stages passed"
