#!/usr/bin/env bash
# Runs one fuzz target for a bounded time, seeded with a folder of files.
#
#   bash run_fuzz.sh TARGET SEEDS WORK SECONDS
#
# The corpus grows in WORK/corpus and is kept for the next run; a finding
# (a crash, a sanitizer report, a leak, an input slower than 30 s or one that
# takes more than 2 GB) is written to WORK/findings and ends the run with a
# non-zero code. The slowest input a loader accepts, the largest picture its
# limits allow, takes about 10 s in this build with its sanitizers and
# coverage, and well under a second in the tank.
set -euo pipefail
target=$1 seeds=$2 work=$3 seconds=$4
mkdir -p "$work/corpus" "$work/findings"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
exec "$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/findings/" "$work/corpus" "$seeds"
