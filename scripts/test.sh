#!/usr/bin/env bash
# Installs what is missing, starts the editor with the README's run command as a user does
# (without a display: its screenshot mode), then builds and runs every test: the whole suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the threaded tests again under
# ThreadSanitizer, and each libFuzzer target for a short, fixed time; the benchmarks are built.
# Every source and header is also compiled on its own, which the unity batches do not.
# One AddressSanitizer build holds the tests, the benchmarks and the fuzz targets, so the
# libraries compile once for all three; the ThreadSanitizer build builds only the threaded
# tests. Both compile with clang, which libFuzzer needs and which compiles this code in half the
# time GCC takes. The run ends with the time every step took. Benchmark figures come from a
# Release build: scripts/bench.sh.
#
#   KR_FUZZ_SECONDS  seconds each fuzz target runs (default 20)
#   KR_TEST_SEED     the seed of the order the AddressSanitizer stage runs each suite's cases in
#                    (default: a new one, printed; the same seed gives the same order)
#   KR_JOBS          parallel build jobs, tests and fuzz targets (default: the usable cores)
#   KR_CCACHE=0      compile without ccache even where it is installed (the default on a CI
#                    machine, CI set: its cache starts empty, so it would only take disk)
#   KR_DISK_NEED_MB  free megabytes below which the run warns before it builds (default: what a
#                    clean clone's run takes, with room to spare; 0: no check)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

jobs=${KR_JOBS:-$(nproc)}
fuzz_seconds=${KR_FUZZ_SECONDS:-20}
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

# Wall and processor time of each step, printed when the run ends, also when a step fails. The
# processor time (all cores, the step's own processes) tells what a step costs whatever else
# the machine is doing.
run_start=$SECONDS
cpu_file=$(mktemp)
cpu_now=0
children_cpu() { # sets cpu_now to the processor seconds of the finished child processes so far
  times >"$cpu_file" # in this shell: a subshell counts only its own children
  local line
  line=$(sed -n 2p "$cpu_file")
  cpu_now=$(awk -v t="$line" 'function sec(x) { split(x, p, /[ms]/); return p[1] * 60 + p[2] }
    BEGIN { split(t, f, " "); printf "%d", sec(f[1]) + sec(f[2]) }')
}
step_names=()
step_seconds=()
step_cpu=()
step_name=""
step_start=0
step_cpu_start=0
end_step() { # suffix for the name
  if [ -n "$step_name" ]; then
    children_cpu
    step_names+=("$step_name${1:-}")
    step_seconds+=($((SECONDS - step_start)))
    step_cpu+=($((cpu_now - step_cpu_start)))
    step_name=""
  fi
}
step() { # name of the step that starts now; none: the last one ended
  end_step
  step_name=${1:-}
  step_start=$SECONDS
  children_cpu
  step_cpu_start=$cpu_now
}
report_times() {
  local status=$? i total=$((SECONDS - run_start)) total_cpu
  end_step " (failed)"
  children_cpu
  total_cpu=$cpu_now
  rm -f "$cpu_file"
  echo "== Time per step ($jobs jobs on $(nproc) usable cores; load average before: $load_before, after: $(cut -d' ' -f1-3 /proc/loadavg))"
  printf '  %-28s %8s %8s\n' "step" "wall" "cpu"
  for i in "${!step_names[@]}"; do
    printf '  %-28s %4d:%02d %4d:%02d\n' "${step_names[$i]}" $((step_seconds[i] / 60)) \
      $((step_seconds[i] % 60)) $((step_cpu[i] / 60)) $((step_cpu[i] % 60))
  done
  printf '  %-28s %4d:%02d %4d:%02d\n' "whole run" $((total / 60)) $((total % 60)) \
    $((total_cpu / 60)) $((total_cpu % 60))
  report_disk
  exit "$status"
}
# Disk. A full disk shows as a linker's write error deep into a run, so the run warns before
# it builds. What it needs: the build trees (a clean clone's take about 5 GB in a developer's
# run; a CI run, which drops what it no longer reads and keeps no compiler cache, held 3.4 GB
# at most), the compiler cache's new entries, the tests' temporary files and the fuzz corpora,
# with room to spare. Trees already built are rebuilt in place, so what they hold counts as free. Only a
# warning: the figure is an estimate, and a run that would fit must not fail on it.
free_mb() { df -Pm "$1" | awk 'NR == 2 { print $4 }'; }
report_disk() { # one line: what each build tree holds, and what is left
  local trees=() d
  for d in run asan tsan; do
    [ -d "$root/build/$d" ] && trees+=("$root/build/$d")
  done
  [ ${#trees[@]} -gt 0 ] || return 0
  echo "  disk: $(du -sh "${trees[@]}" | awk -v r="$root/" '{ sub(r, "", $2); printf "%s %s, ", $2, $1 }')$(free_mb "$root") MB free"
}
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
trap report_times EXIT

disk_need_mb=${KR_DISK_NEED_MB:-6000}
if [ "$disk_need_mb" -gt 0 ]; then
  disk_built_mb=0
  [ -d "$root/build" ] && disk_built_mb=$(du -sm "$root/build" | cut -f1)
  disk_free_mb=$(free_mb "$root")
  if [ $((disk_free_mb + disk_built_mb)) -lt "$disk_need_mb" ]; then
    echo "warning: little disk: $disk_free_mb MB free where $root lies (and $disk_built_mb MB in its" \
      "build trees), a run needs about $disk_need_mb MB (KR_DISK_NEED_MB); a build that fills the" \
      "disk fails with a write error" >&2
  fi
fi

step "packages"
"$root/scripts/deps.sh"

step "layers"
bash "$root/scripts/check-layers.sh"

# The README's command, word for word, from the top of the checkout: it builds build/run
# (Release) and starts the host, which writes a picture of its window once the editor's page
# has painted. It must leave the checkout as it found it.
echo "== The README's run command"
step "run: README's run command"
rm -f "$root/build/run-command-page.png"
# Its pictures are drawn into the build folder, not into the user's cache.
(cd "$root" && KR_IMAGE_CACHE_DIR="$root/build/run/pictures" QT_QPA_PLATFORM=offscreen bash scripts/run.sh --no-alsa \
  --screenshot build/run-command-page.png)
python3 "$root/scripts/check-page.py" "$root/build/run-command-page.png"
if [ -n "$(git -C "$root" status --porcelain --untracked-files=all 2>/dev/null)" ]; then
  echo "the run left files in the checkout:"
  git -C "$root" status --porcelain --untracked-files=all
  # A developer's tree has changes of its own: only a CI run, on a clean clone, fails here.
  if [ -n "${CI:-}" ]; then
    exit 1
  fi
fi
# Nothing later reads the run's Release tree: on a CI machine its disk goes to the others.
if [ -n "${CI:-}" ]; then
  rm -rf "$root/build/run"
fi

# clang, a faster linker and ccache where installed (the test executables link Qt and, in the
# sanitizer builds, large debug information; on few cores linking is a large share of a build).
source "$root/scripts/build-tools.sh"

# One CTest test per test executable: each process pays the sanitizer's and Qt's start-up once
# instead of once per case, and every case still runs. -g1 keeps the line tables the sanitizers'
# stack traces need (inlined frames too) and leaves out the variables and types of full -g,
# which take a quarter of the compile time of a test file and half of every object. Every build
# here starts cold, so each target compiles its sources in batches (KR_UNITY) on top of the
# precompiled headers: the headers are parsed and their inline code compiled once per batch
# instead of once per file. The sanitizer builds compress their debug sections and link
# fixed-address executables (CMakeLists.txt says why): their trees take a third less disk.
configure() { # build-dir, extra cmake arguments...
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1" \
    -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DKR_WERROR=ON -DKR_TEST_PER_CASE=OFF -DKR_UNITY=ON \
    "${kr_tool_args[@]}" -DCMAKE_CXX_COMPILER=clang++ "$@" >/dev/null
}

# Disk. On a CI machine, once a tree is built and its files checked, what only a later build
# would read goes: the objects, the static libraries and the precompiled headers. The
# benchmarks, which this run builds to know they still build but never runs, go as soon as
# they are linked, before the tests are: the tree's largest moment then holds one of the two
# sets, not both. A sanitizer tree keeps its test executables, the plug-in, the fuzz targets
# and the tests' pictures. A developer's tree keeps everything, for the next build.
prune_build() { # build-dir
  [ -n "${CI:-}" ] || return 0
  find "$1" -type f \( -name '*.o' -o -name '*.a' -o -name '*.pch' \) -delete
}
prune_benchmarks() { # build-dir
  [ -n "${CI:-}" ] || return 0
  find "$1/bench" -maxdepth 1 -type f -executable -delete
}

echo "== ASan + UBSan build (tests, benchmarks, fuzz targets)"
# The libraries carry the fuzzer's coverage hooks, which the tests and benchmarks never call.
asan_args=(-DKR_SANITIZE=address -DKR_BUILD_FUZZ=ON)
step "asan: build benchmarks"
configure "$root/build/asan" "${asan_args[@]}" -DKR_BUILD_BENCH=ON
cmake --build "$root/build/asan" -j "$jobs" --target kr_benchmarks
prune_benchmarks "$root/build/asan"
# The rest with the benchmarks left out of the tree, so it does not link them again; then the
# tree as it was, whose compile commands the check of each file alone reads, the benchmarks'
# among them.
step "asan: build all"
configure "$root/build/asan" "${asan_args[@]}" -DKR_BUILD_BENCH=OFF
cmake --build "$root/build/asan" -j "$jobs"
report_disk
configure "$root/build/asan" "${asan_args[@]}" -DKR_BUILD_BENCH=ON
# Each file alone, as a build without unity batches compiles it: a file that misses an include
# compiles in its batch when a file before it brought the header in.
step "includes: each file alone"
python3 "$root/scripts/check-includes.py" "$root/build/asan" --jobs "$jobs"
prune_build "$root/build/asan"
# Each suite runs its cases in an order of the seed's, so a case that depends on what another
# left behind fails here; the seed printed reproduces the order (KR_TEST_SEED, or
# --gtest_shuffle --gtest_random_seed=<seed> on one suite).
step "asan: all tests"
test_seed=${KR_TEST_SEED:-$((RANDOM % 99999 + 1))}
echo "== Cases in shuffled order, seed $test_seed (KR_TEST_SEED=$test_seed runs the same order)"
GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$test_seed \
  ctest --test-dir "$root/build/asan" -j "$jobs" --output-on-failure --timeout 300

echo "== ThreadSanitizer build (tests labelled threads)"
step "tsan: build threaded tests"
configure "$root/build/tsan" -DKR_SANITIZE=thread -DKR_BUILD_BENCH=OFF
cmake --build "$root/build/tsan" -j "$jobs" --target kr_threads_tests
report_disk
prune_build "$root/build/tsan"
step "tsan: threaded tests"
if ctest --test-dir "$root/build/tsan" -N -L threads | grep -q "Total Tests: [1-9]"; then
  ctest --test-dir "$root/build/tsan" -j "$jobs" -L threads --output-on-failure --timeout 300
fi

echo "== Fuzzing, ${fuzz_seconds}s per target, $jobs at a time"
step "fuzz: run targets"
fuzz_one() { # target; its output goes to <build>/fuzz/logs/<name>.log, its exit status to .status
  local target=$1 name corpus log seeds=()
  name=$(basename "$target")
  corpus="$root/build/asan/fuzz/corpus/$name"
  log="$root/build/asan/fuzz/logs/$name.log"
  mkdir -p "$corpus"
  [ -d "$root/tests/data/fuzz/$name" ] && seeds+=("$root/tests/data/fuzz/$name")
  local status=0
  "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
  echo "$status" >"$log.status"
}
export -f fuzz_one
export root fuzz_seconds
rm -rf "$root/build/asan/fuzz/logs"
mkdir -p "$root/build/asan/fuzz/logs"
targets=()
for target in "$root"/build/asan/fuzz/*_fuzz; do
  [ -x "$target" ] && targets+=("$target")
done
# Each target is one process on one core for its fixed time, so running as many at once as
# there are jobs keeps every target's time and shortens the stage.
printf '%s\0' "${targets[@]}" | xargs -0 -n 1 -P "$jobs" bash -c 'fuzz_one "$1"' _
fuzz_failed=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  log="$root/build/asan/fuzz/logs/$name.log"
  status=$(cat "$log.status" 2>/dev/null || echo missing)
  echo "-- $name"
  if [ "$status" = 0 ]; then
    tail -n 3 "$log"
  else
    echo "exit status $status"
    tail -n 60 "$log"
    fuzz_failed=1
  fi
done
[ "$fuzz_failed" = 0 ]
step
echo "all test stages passed"
