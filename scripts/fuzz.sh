#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them: scripts/fuzz.sh [TARGETS|all] [SECONDS] [PARALLEL]
# TARGETS are fuzz/*.cpp names separated by commas, all (the default) is every target; PARALLEL of
# them run at a time (1 by default). Each run starts from fuzz/corpus/TARGET and seeds made from new documents, runs under
# nice, logs to build-fuzz/logs/TARGET.log and leaves crashes in build-fuzz/artifacts/. A summary
# line per target closes the run; the exit status is non-zero when a target failed.
set -euo pipefail
target=${1:-all}
seconds=${2:-60}
parallel=${3:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
compiler=$(command -v clang++-16 || true)
if [ -z "$compiler" ]; then
  echo "clang++-16 is needed for fuzzing: apt-get install clang-16 libclang-rt-16-dev" >&2
  exit 2
fi
if [ "$target" = all ]; then
  targets=$(cd "$root/fuzz" && ls ./*.cpp | xargs -n1 basename | sed 's/\.cpp$//')
else
  targets=${target//,/ }
  for name in $targets; do
    [ -f "$root/fuzz/$name.cpp" ] || { echo "no fuzz target $name" >&2; exit 2; }
  done
fi
CC=clang-16 CXX=clang++-16 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDORVA_BUILD_FUZZ=ON -DDORVA_BUILD_TESTS=OFF -DDORVA_BUILD_UI=OFF -DDORVA_BUILD_BENCH=OFF \
  -DDORVA_SANITIZE=fuzzer-no-link,address,undefined >/dev/null
# shellcheck disable=SC2086
nice ninja -C "$build" -j2 $targets dorva-cli
mkdir -p "$build/artifacts" "$build/logs"
symbolizer=$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer || true)
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$symbolizer}

# A new document of each program, as the configuration readers' seeds.
for generation in 1 2; do
  "$build/apps/dorva-cli/dorva-cli" new --variant "$generation" -o "$build/seed-$generation.qx2"
done

seed() { # target corpus: the checked-in seeds, and for the configuration readers the new documents
  local name=$1 corpus=$2 generation
  mkdir -p "$corpus"
  if [ -d "$root/fuzz/corpus/$name" ]; then cp "$root/fuzz/corpus/$name"/* "$corpus"/; fi
  for generation in 1 2; do
    local document=$build/seed-$generation.qx2
    case $name in
    fuzz_reader | fuzz_link_files | fuzz_unit_file | fuzz_workbench) { printf "\\x0$((2 - generation))"; cat "$document"; } > "$corpus/new-$generation" ;;
    fuzz_comparison) { printf "\\x0$((2 - generation))\\x05"; cat "$document"; printf '\0'; cat "$document"; } \
      > "$corpus/new-$generation" ;;
    esac
  done
}

run() { # target
  local name=$1 corpus=$build/corpus-$1
  seed "$name" "$corpus"
  nice -n 19 "$build/fuzz/$name" "$corpus" -max_total_time="$seconds" -timeout=30 \
    -artifact_prefix="$build/artifacts/$name-" -print_final_stats=1 > "$build/logs/$name.log" 2>&1
}

summary() { # target status
  local log=$build/logs/$1.log
  local executions coverage
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
  echo "$1: ${seconds}s, ${executions:-?} executions, ${coverage:-cov: ?}, exit $2"
}

declare -A pids=()
failed=0
for name in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  run "$name" &
  pids[$name]=$!
done
results=()
for name in $targets; do
  status=0
  wait "${pids[$name]}" || status=$?
  [ "$status" -eq 0 ] || failed=1
  results+=("$(summary "$name" "$status")")
done
printf '%s\n' "${results[@]}"
exit "$failed"
