#!/usr/bin/env bash
# Runs every benchmark built in $1.
set -eu
for b in "$1"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b" --benchmark_min_time=0.2
done
