#!/usr/bin/env bash
# Installs what is missing, builds the editor (Release, in build/) and starts it.
# Arguments are passed on to the editor.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_BUILD_TESTS=OFF -DORVEL_BUILD_BENCH=OFF
cmake --build build -j "$(nproc)"
exec build/orvel-editor "$@"
