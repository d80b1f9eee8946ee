#!/usr/bin/env bash
# bench/compare_ngspice.sh: the table export of the heaviest ladder as a whole process against
# ngspice's AC analysis of the same ladder at the same 50 frequencies, both timed in one run and
# interleaved; then a check that the two give the same input impedance at every frequency.
# Usage: bench/compare_ngspice.sh KESTRAND [ROUNDS]   (KESTRAND: the program to time)
# The exported file goes to a fresh directory under $TMPDIR (/tmp when unset). The export makes the
# file safe on disk before it replaces the old one, so on a disk that syncs slowly its time is
# mostly the disk's; TMPDIR=/dev/shm times the program alone.
set -euo pipefail
export LC_ALL=C  # the clock below and every number printed use a decimal point

if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  echo "usage: bench/compare_ngspice.sh KESTRAND [ROUNDS]" >&2
  exit 2
fi
kestrand=$(realpath "$1")
rounds=${2:-300}
here=$(cd "$(dirname "$0")" && pwd)
design="$here/heaviest_ladder.KD\$"
netlist="$here/heaviest_ladder.cir"
command -v ngspice >/dev/null || { echo "ngspice is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_ngspice() { ngspice -b "$netlist" >/dev/null 2>&1; }
run_table_to_output() { "$kestrand" --export-table - "$design" >/dev/null; }
run_table_to_file() { "$kestrand" --export-table "$work/table.TXT" "$design"; }
names=(run_ngspice run_table_to_output run_table_to_file)

# Microseconds since the epoch, from bash's own clock: no process is started to read it.
now() { local t=${EPOCHREALTIME/./}; echo $((10#$t)); }

for name in "${names[@]}"; do "$name"; "$name"; done  # warm the caches first
for ((round = 0; round < rounds; round++)); do
  # Each round runs the three in another order, so none always follows the same one.
  for ((i = 0; i < 3; i++)); do
    name=${names[(round + i) % 3]}
    start=$(now)
    "$name"
    echo $(($(now) - start)) >>"$work/$name"
  done
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
ngspice_us=$(median "$work/run_ngspice")
output_us=$(median "$work/run_table_to_output")
file_us=$(median "$work/run_table_to_file")
echo "Whole processes, $rounds interleaved rounds, medians:"
awk -v n="$ngspice_us" -v o="$output_us" -v f="$file_us" 'BEGIN {
  printf "  %-48s %8.2f ms\n", "ngspice -b heaviest_ladder.cir", n / 1000
  printf "  %-48s %8.2f ms  %.2f of ngspice (goal: at most 0.33)\n", \
         "kestrand --export-table - heaviest_ladder.KD$", o / 1000, o / n
  printf "  %-48s %8.2f ms  %.2f of ngspice (goal: at most 0.50)\n", \
         "kestrand --export-table FILE heaviest_ladder.KD$", f / 1000, f / n
}'

# The check: ngspice has no line whose loss stays the same at every frequency with a real Zo, nor
# a reactance that stays the same at every frequency, so both sides drop the lines' loss and
# ngspice sets its load capacitor to -15 ohm at each point, one single-point analysis at a time,
# at Kestrand's frequencies (accumulated, as the sweep does).
awk 'NR > 2 && NR <= 12 && ($2 == 7 || $2 == 8 || $2 == 9) { $14 = 0 }
     { printf "%s%s", (NR > 1 ? "\n" : ""), $0 }' "$design" >"$work/lossless.KD\$"
"$kestrand" --export-table - "$work/lossless.KD\$" >"$work/kestrand.txt"
{
  grep -v -E '^\.(ac|print|end)' "$netlist"
  awk 'BEGIN {
    pi = 3.14159265358979323846; f = 100e6; step = (200e6 - 100e6) / 49
    print ".control"; print "set numdgt=15"
    for (k = 0; k < 50; k++) {
      printf "alter CL = %.17g\n", 1 / (2 * pi * f * 15)
      printf "ac lin 1 %.17g %.17g\n", f, f
      print "print real(v(in)) imag(v(in))"
      f += step
    }
    print "quit 0"; print ".endc"; print ".end"
  }'
} >"$work/check.cir"
ngspice -b "$work/check.cir" 2>/dev/null | awk '/^real\(v\(in\)\) =/ { r = $3 } /^imag\(v\(in\)\) =/ { print r, $3 }' \
  >"$work/ngspice.txt"
awk -F '\t' 'NR > 3 { z = $2; gsub(/[()]/, "", z); split(z, part, ","); print $1, part[1], part[2] }' \
  "$work/kestrand.txt" | paste -d ' ' - "$work/ngspice.txt" | awk '
  NF == 5 {
    dr = $2 - $4; di = $3 - $5; d = sqrt(dr * dr + di * di); m = sqrt($4 * $4 + $5 * $5)
    # The table prints five decimals: half a unit of the last digit in each part, and one part in
    # a million of the magnitude for the difference in pi near the resonances.
    if (d > 0.00001 + 1e-6 * m) bad++
    if (d > worst) { worst = d; at = $1; magnitude = m }
    if (m > 0 && d / m > worstRelative) worstRelative = d / m
    points++
  }
  END {
    printf "Input impedance, lossless lines, against ngspice: %d points, largest difference %.5f ohm (at %s MHz, |Z| %.1f ohm), largest relative %.1e\n", \
           points, worst, at, magnitude, worstRelative
    if (points != 50 || bad > 0) { printf "  %d points disagree\n", (points != 50 ? 50 : bad); exit 1 }
  }'
