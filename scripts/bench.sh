#!/usr/bin/env bash
# Runs every benchmark program of a build directory and prints the medians of five repetitions.
set -euo pipefail
build=${1:-build/release}
status=0
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
       --benchmark_display_aggregates_only=true 2>&1 | grep -E 'median|^Benchmark|^-' || status=1
done
exit $status
