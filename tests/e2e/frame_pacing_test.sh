#!/usr/bin/env bash
# The frame schedule in a real window, checked in ways that load cannot break:
# no frame returns before its scheduled time, and a frame more than a frame
# late (every 100th, made late by 100 ms of work) starts the schedule again
# instead of a burst of catch-up frames. The probe follows the schedule
# through the returns themselves (frameSeconds). Wall time and CPU share are
# benchmark figures (BM_frameLoop60 in bench/frame_loop_bench.cpp).
#   frame_pacing_test.sh PROBE
set -u
probe=$1
. "$(dirname "$0")/e2e_lib.sh"
cd "$work" || fail "no work folder"

start_program out.txt "$probe" pace
wait_for_exit 60
line=$(cat out.txt)
echo "measured: $line"
case "$line" in
  *" early=0 "*" made_late=3 "*) ;;
  *) fail "frames came early or the late frames were not seen: '$line' $(cat out.txt.err)" ;;
esac
[ "$exit_status" -eq 0 ] || fail "status $exit_status, expected 0: $(cat out.txt.err)"
echo "frame pacing: no frame before its time, every late frame started the schedule again"
