#!/usr/bin/env bash
# Installs what is missing, builds and runs every test suite headless.
# Usage: ./tools/run-tests.sh   (from anywhere; builds in build-tests/)
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Configures and builds the tree in <dir> with the given CMake arguments,
# then runs its tests.
build_and_test() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

# First in the configuration users run (Release, as tools/run-editor.sh builds
# it), with assertions left on, so a fault that shows only when optimised
# cannot hide behind a Debug build.
build_and_test build-tests -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O3 -DORVEL_BUILD_BENCH=ON

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build_and_test build-sanitize -DCMAKE_BUILD_TYPE=Debug -DORVEL_SANITIZE=ON -DORVEL_BUILD_BENCH=OFF
