#!/usr/bin/env bash
# Exports the two ladders of this folder as .s1p and .s2p with the program built in build/ and
# compares the two-ports with ngspice and with the one-ports (see compare.py).
set -euo pipefail
cd "$(dirname "$0")"
program=${KESTRAND:-../../build/kestrand}
out=$(mktemp -d)
status=0
for design in ladder lines; do
  "$program" --export-touchstone "$out/$design.s2p" "$design.KD\$"
  "$program" --export-touchstone "$out/$design.s1p" "$design.KD\$"
  python3 compare.py "$design.KD\$" "$out/$design.s2p" --s1p "$out/$design.s1p" --netlist "$design.cir" || status=1
  python3 compare.py "$design.KD\$" "$out/$design.s2p" --true-pi
done
rm -rf "$out"
exit $status
