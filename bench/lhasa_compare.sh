#!/usr/bin/env bash
# Sets the LZH codec's expansion speed beside Debian's lhasa expanding the same bits: the 99
# scenes of a show as -lh5- members of one archive (the codec's stream is an -lh5- stream with
# a smaller window). lhasa's figure includes starting the program and checking each member's
# CRC. Needs the Release benchmark build and the Debian package lhasa.
#
# Usage: bench/lhasa_compare.sh [bench build dir, default build/bench]
set -euo pipefail
build=${1:-build/bench}
members=${KR_LHASA_MEMBERS:-32}
runs=${KR_LHASA_RUNS:-5}
command -v lha >/dev/null || { echo "lhasa is not installed (apt-get install lhasa)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

bytes=$("$build/bench/lzh_lh5_archive" "$tmp/show.lzh" "$members")
# The archive must test clean: lhasa decodes every member and checks its CRC.
lha t "$tmp/show.lzh" >"$tmp/test.txt" || { cat "$tmp/test.txt"; exit 1; }

best=""
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  lha t "$tmp/show.lzh" >/dev/null
  end=$(date +%s%N)
  ns=$((end - start))
  if [ -z "$best" ] || [ "$ns" -lt "$best" ]; then best=$ns; fi
done
echo "lhasa: $bytes bytes in $((best / 1000)) us (best of $runs): $((bytes * 1000 / best)) MB/s"
"$build/bench/lzh_bench" --benchmark_filter=BM_ExpandShow --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true
