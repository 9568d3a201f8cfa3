#!/usr/bin/env bash
# The CPU the running tank takes under Xvfb, its own process and the X
# server together, in per cent of one core, from the user and system time
# /proc gives both processes over a span of the frame loop (after the
# start-up pause).
#
#   tools/measure_cpu.sh [<tank>] [<seconds>] [<width>x<height>] [<runs>]
#
# Defaults: build/scene/brinelume, 30 s, 1920x1080, 1 run. The sound goes
# to SDL's disk driver (a file written at the pace of playing), so the
# mixing counts on a machine without a sound card too.
#
# Each run also gives the CPU of one frame at 60 frames a second. The figures
# follow the machine's memory speed; where the benchmarks are built beside the
# tank (a build with -DBRINELUME_BENCH=ON), the time of a plain copy of one
# 1900 x 1080 surface is measured after the runs and a frame is also given in
# such copies, the figure that holds from one machine or hour to another.
tank=${1:-build/scene/brinelume}
seconds=${2:-30}
size=${3:-1920x1080}
runs=${4:-1}
pause=8  # the start-up pause is five seconds, after loading
screen_width=${size%x*}
screen_height=${size#*x}
source "$(dirname "${BASH_SOURCE[0]}")/../tests/window/xvfb_session.bash" "$tank" "$(dirname "$tank")/../vesk_mat"

ticks() {  # user and system clock ticks of a process
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}

hz=$(getconf CLK_TCK)
bench=$(dirname "$tank")/../bench/brinelume_bench
frame_ms=()
echo "$tank under Xvfb at $size, $seconds s after a $pause s start-up, in per cent of one core:"
for run in $(seq "$runs"); do
  start_tank
  expect_running_for "$pause" "the start-up"
  tank_0=$(ticks "$tank_pid")
  server_0=$(ticks "$xvfb_pid")
  sleep "$seconds"
  tank_running || fail "the tank ended while measured"
  tank_1=$(ticks "$tank_pid")
  server_1=$(ticks "$xvfb_pid")
  kill "$tank_pid"
  wait "$tank_pid" 2>/dev/null || true
  tank_pid=
  awk -v t=$((tank_1 - tank_0)) -v s=$((server_1 - server_0)) -v hz="$hz" -v span="$seconds" -v run="$run" 'BEGIN {
    printf "run %d: tank %.1f%%, X server %.1f%%, together %.1f%% (%.2f ms a frame)\n", run,
      100 * t / hz / span, 100 * s / hz / span, 100 * (t + s) / hz / span, 1000 * (t + s) / hz / span / 60 }'
  frame_ms+=("$(awk -v t=$((tank_1 - tank_0 + server_1 - server_0)) -v hz="$hz" -v span="$seconds" \
    'BEGIN { print 1000 * t / hz / span / 60 }')")
done

if [ -x "$bench" ]; then
  copy_us=$("$bench" --benchmark_filter='^BM_FrameCopyBaseline$' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '/_median"/ { print ($5 == "ms" ? 1000 : ($5 == "ns" ? 0.001 : 1)) * $3 }')
  [ -n "$copy_us" ] || fail "no copy time from $bench"
  echo "a copy of one 1900 x 1080 surface: $copy_us us (the median of five)"
  for run in "${!frame_ms[@]}"; do
    awk -v f="${frame_ms[$run]}" -v c="$copy_us" -v run=$((run + 1)) \
      'BEGIN { printf "run %d: a frame takes the CPU of %.0f copies\n", run, 1000 * f / c }'
  done
fi
