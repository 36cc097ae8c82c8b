#!/usr/bin/env bash
# Random editing sequences through the main window for a while: builds the
# sequence suite (test_sequences) in build-sequences/ with AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs its long test in WORKERS processes
# side by side, each on seeds of its own. Every sequence draws, types,
# picks, deletes and reopens as a user does and ends in save, open and save
# of the same bytes; a failing one is shrunk to the fewest steps that still
# fail and printed with its seed.
# Usage: tools/sequences.sh [SECONDS] [WORKERS] [FIRST_SEED]
#   SECONDS    default 600
#   WORKERS    default 2
#   FIRST_SEED default from the clock; worker k starts at FIRST_SEED + k * 1000000
# Each worker's report is build-sequences/findings/worker-K.log; the steps of
# the sequence it plays are kept in worker-K.trace, so a crash leaves its
# sequence behind. The script ends non-zero when a sequence failed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
workers=${2:-2}
first=${3:-$(($(date +%s) % 100000 * 1000))}

./tools/install-deps.sh

cmake -S . -B build-sequences -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVEL_SANITIZE=ON -DORVEL_BUILD_BENCH=OFF
cmake --build build-sequences --target test_sequences -j "${SEQUENCES_BUILD_JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ORVEL_SEQUENCE_SECONDS=$seconds
mkdir -p build-sequences/findings
pids=()
for ((k = 0; k < workers; k++)); do
  ORVEL_SEQUENCE_SEED=$((first + k * 1000000)) ORVEL_SEQUENCE_TRACE=build-sequences/findings/worker-$k.trace \
    build-sequences/tests/test_sequences --gtest_filter='Sequences.RandomSequencesForSeconds' \
    >"build-sequences/findings/worker-$k.log" 2>&1 &
  pids+=($!)
done
status=0
for ((k = 0; k < workers; k++)); do
  if ! wait "${pids[$k]}"; then status=1; fi
  echo "worker $k: $(grep -E '^[0-9]+ sequences' "build-sequences/findings/worker-$k.log" || echo 'ended early')"
  grep -A40 -E '^seed [0-9]+:' "build-sequences/findings/worker-$k.log" | grep -vE '^\[|Failure$|^Failed$' || true
done
exit $status
