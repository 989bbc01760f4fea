#!/usr/bin/env bash
# The roaming benchmark, both sides in one run: ours (bench/roam_bench) and the Godot 3 headless engine's
# (../shared/bench/run-godot-roam.sh, which installs godot3-server if it is missing). Prints each N and
# navigation setting with both costs and our share of the peer's cost.
set -euo pipefail
build=${1:-build/release}
peer_script=${PEER_SCRIPT:-$(cd "$(dirname "$0")/.." && pwd)/../shared/bench/run-godot-roam.sh}
ours=$("$build/bench/roam_bench" --benchmark_format=json 2>/dev/null |
  awk -F'"' '/"name":/ { name = $4 } /"ms_per_frame":/ { if (name ~ /_median$/) { split($3, v, /[:,]/); print name, v[2] } }')
peer=$(bash "$peer_script" 5 1200 2>/dev/null || true)
printf '%-6s %-4s %12s %12s %8s\n' N nav ours_ms peer_ms ratio
for nav in 0 1; do
  for n in 50 200 1000; do
    o=$(printf '%s\n' "$ours" | awk -v k="N:$n/nav:$nav/" 'index($1, k) { gsub(/ /, "", $2); print $2; exit }')
    p=$(printf '%s\n' "$peer" | sed -n "s/^godot3 roam N=$n nav=$nav ms_per_frame=\([0-9.]*\).*/\1/p")
    r=$(awk -v o="$o" -v p="$p" 'BEGIN { if (p > 0 && o != "") printf "%.3f", o / p; else print "n/a" }')
    printf '%-6s %-4s %12s %12s %8s\n' "$n" "$nav" "${o:-n/a}" "${p:-n/a}" "$r"
  done
done
