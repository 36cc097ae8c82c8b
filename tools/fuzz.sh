#!/usr/bin/env bash
# Fuzzes the resource file loader: builds fuzz/ with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer (installing clang when it
# is missing), then runs one of its two targets seeded with the resource
# files under tests/data/ and fuzz/seeds/.
# Usage: tools/fuzz.sh [TARGET] [SECONDS] [extra libFuzzer options]
#   TARGET  loader   the whole load, with the save-open-save check (default)
#           records  the reading phase alone (text to records): far faster
#   SECONDS default 600
# Findings are written to build-fuzz/findings/TARGET-*; the corpus grows in
# build-fuzz/corpus/ (loader) or build-fuzz/corpus-records/ and is kept
# between runs.
set -euo pipefail
cd "$(dirname "$0")/.."

target=loader
case "${1:-}" in
loader | records)
  target=$1
  shift
  ;;
esac
seconds=${1:-600}
shift || true

WITH_SANITIZERS=1 ./tools/install-deps.sh

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g -O1"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DORVEL_FUZZ=ON -DORVEL_BUILD_TESTS=OFF -DORVEL_BUILD_BENCH=OFF
cmake --build build-fuzz --target "fuzz_$target" -j "${FUZZ_BUILD_JOBS:-$(nproc)}"

corpus=build-fuzz/corpus
if [ "$target" != loader ]; then corpus=build-fuzz/corpus-$target; fi
mkdir -p "$corpus" build-fuzz/findings
# Every resource file under tests/data/ seeds the corpus: the *.txt designs
# and the recorded cases' input.res and expected.res (their other files are
# not designs); and so does every file in fuzz/seeds/, which hold a block of
# every kind with every key.
seed=0
while IFS= read -r -d '' file; do
  cp "$file" "$corpus/seed-$seed"
  seed=$((seed + 1))
done < <({
  find tests/data -type f \( -name '*.txt' -o -name '*.res' \) ! -path 'tests/data/cases/*/*.txt' -print0
  find fuzz/seeds -type f -print0
} | sort -z)

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
exec "build-fuzz/fuzz/fuzz_$target" "$corpus" \
  -dict=fuzz/loader.dict -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
  -artifact_prefix="build-fuzz/findings/$target-" -print_final_stats=1 "$@"
