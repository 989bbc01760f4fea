#!/usr/bin/env bash
# Runs every benchmark program of a build directory and prints the medians of five repetitions, then the
# peak memory of a whole hunt (headless and in an offscreen window) and the installed game's size.
set -euo pipefail
build=${1:-build/release}
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
       --benchmark_display_aggregates_only=true 2>&1 | grep -E 'median|^Benchmark|^-' || status=1
done

game="$build/app/primeval"
if [ -x "$game" ]; then
  # The first mission played to its win (content/scripts/mission_win.txt), each run in a data directory
  # of its own; the maximum resident set size is the run's peak memory.
  echo "== peak memory of a hunt (Fern Valley, mission 1, played to the win)"
  peak() {
    local what=$1; shift
    local dir out
    dir=$(mktemp -d)
    out=$(mktemp)
    if /usr/bin/time -v "$@" --fixed-step --data-dir "$dir/data" --script "$root/content/scripts/mission_win.txt" \
         >/dev/null 2>"$out"; then
      awk -v what="$what" '/Maximum resident set size/ { printf "%-10s %6.1f MiB\n", what, $NF / 1024 }' "$out"
    else
      echo "$what: the run failed"; tail -5 "$out"; status=1
    fi
    rm -rf "$dir" "$out"
  }
  if [ -x /usr/bin/time ]; then
    peak headless "$game" --headless
    SDL_VIDEODRIVER=offscreen peak window "$game"
  else
    echo "/usr/bin/time is missing (scripts/deps.sh installs it)"; status=1
  fi

  # What an installation holds: the program and the data it reads at run time.
  echo "== installed size"
  bin=$(stat -L -c %s "$game")
  stripped=$(mktemp)
  strip -o "$stripped" "$game" && sbin=$(stat -c %s "$stripped") || sbin=$bin
  rm -f "$stripped"
  data=$(du -sb "$root/content/data" | cut -f1)
  awk -v b="$bin" -v s="$sbin" -v d="$data" 'BEGIN {
    printf "binary %.2f MB (stripped %.2f MB), data %.2f MB, total %.2f MB (stripped %.2f MB)\n",
      b / 1e6, s / 1e6, d / 1e6, (b + d) / 1e6, (s + d) / 1e6 }'
fi
exit $status
