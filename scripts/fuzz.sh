#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs one of them: scripts/fuzz.sh [TARGET] [SECONDS]
# (TARGET: fuzz_reader by default, or any fuzz/*.cpp name). Crashes land in build-fuzz/artifacts/.
set -euo pipefail
target=${1:-fuzz_reader}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
compiler=$(command -v clang++-16 || true)
if [ -z "$compiler" ]; then
  echo "clang++-16 is needed for fuzzing: apt-get install clang-16 libclang-rt-16-dev" >&2
  exit 2
fi
CC=clang-16 CXX=clang++-16 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDORVA_BUILD_FUZZ=ON -DDORVA_BUILD_TESTS=OFF -DDORVA_BUILD_UI=OFF -DDORVA_BUILD_BENCH=OFF \
  -DDORVA_SANITIZE=fuzzer-no-link,address,undefined >/dev/null
ninja -C "$build" -j2 "$target" dorva-cli

corpus=$build/corpus-$target
mkdir -p "$corpus" "$build/artifacts"
# Seeds: a new document of each program, behind the byte that picks the program and separator.
for generation in 1 2; do
  "$build/apps/dorva-cli/dorva-cli" new --variant "$generation" -o "$build/seed.qx2"
  { printf "\\x0$((2 - generation))"; cat "$build/seed.qx2"; } > "$corpus/seed-$generation"
done
"$build/fuzz/$target" "$corpus" -max_total_time="$seconds" -artifact_prefix="$build/artifacts/" -print_final_stats=1
