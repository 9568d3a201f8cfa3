#!/usr/bin/env bash
# Runs one fuzz target for a bounded time, seeded with a folder of files.
#
#   bash run_fuzz.sh TARGET SEEDS WORK SECONDS INPUT_SECONDS
#
# The corpus grows in WORK/corpus and is kept for the next run; a finding
# (a crash, a sanitizer report, a leak, an input slower than INPUT_SECONDS
# or one that takes more than 2 GB) is written to WORK/findings and ends the
# run with a non-zero code.
set -euo pipefail
target=$1 seeds=$2 work=$3 seconds=$4 input_seconds=$5
mkdir -p "$work/corpus" "$work/findings"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
exec "$target" -max_total_time="$seconds" -timeout="$input_seconds" -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/findings/" "$work/corpus" "$seeds"
