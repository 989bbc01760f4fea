#!/usr/bin/env bash
# Counts the work of a headless hunt frame (hunt_bench's valley) with 100 and 500 animals: instructions
# and first-level cache misses per animal per frame, counted by valgrind's callgrind over every
# World::Frame of the run, and the ratio of the two herds. Counts do not depend on the machine's load or
# on how much of the herd its caches hold, so they show how the frame's work grows with the herd where a
# timing on a shared machine cannot.
set -euo pipefail
build=${1:-build/release}
bench="$build/bench/hunt_bench"
[ -x "$bench" ] || { echo "no $bench: build first (make bench)"; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is missing (scripts/deps.sh installs it)"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
herds=(100 500)
for n in "${herds[@]}"; do
  valgrind --tool=callgrind --cache-sim=yes --toggle-collect='pe::World::Frame(double)' \
    --callgrind-out-file="$tmp/$n.out" "$bench" --benchmark_filter="^HuntFrame/$n/" >"$tmp/$n.log" 2>&1 &
done
wait
# summary: Ir Dr Dw I1mr D1mr D1mw ...; the frames are the calls of World::Frame.
per_animal() {
  local n=$1 out=$tmp/$1.out
  local frames
  # Callgrind names a function in full once and by its number after that.
  frames=$(awk '
    match($0, /\([0-9]+\) pe::World::Frame\(double\)/) { id = substr($0, RSTART, index(substr($0, RSTART), ")")) }
    id != "" && index($0, "cfn=" id) == 1 { getline; split($1, c, "="); s += c[2] }
    END { print s + 0 }' "$out")
  [ "$frames" -gt 0 ] || { echo "no frames counted for $n animals; see $tmp/$n.log"; tail -5 "$tmp/$n.log"; exit 1; }
  awk -v n="$n" -v f="$frames" '/^summary:/ { printf "%d %.0f %.1f\n", f, $2 / f / n, ($6 + $7) / f / n }' "$out"
}
counts100=$(per_animal 100)
counts500=$(per_animal 500)
read -r f100 ir100 miss100 <<<"$counts100"
read -r f500 ir500 miss500 <<<"$counts500"
printf '%-8s %8s %22s %24s\n' animals frames "instructions/animal" "D1 misses/animal"
printf '%-8s %8d %22.0f %24.1f\n' 100 "$f100" "$ir100" "$miss100" 500 "$f500" "$ir500" "$miss500"
awk -v a="$ir100" -v b="$ir500" -v c="$miss100" -v d="$miss500" \
  'BEGIN { printf "500 / 100 per animal: instructions %.2f x, D1 misses %.2f x\n", b / a, d / c }'
