#!/usr/bin/env bash
# Sets up, builds and runs every test: the full build (warnings as errors), then the core and serial
# tests again under address and undefined-behaviour sanitizers, and the serial tests under the
# thread sanitizer. The fuzz targets are built too when clang-16 is present.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
jobs=$(nproc)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export QT_QPA_PLATFORM=offscreen

configure() { # dir, extra cmake arguments...
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVA_WERROR=ON "$@" >/dev/null
}

build() { # dir, the targets to build (all when none)
  ninja -C "$1" -j"$jobs" "${@:2}"
}

echo "== core and serial tests with address and undefined-behaviour sanitizers"
configure "$root/build-asan" -DDORVA_BUILD_UI=OFF -DDORVA_BUILD_BENCH=OFF -DDORVA_SANITIZE=address,undefined
build "$root/build-asan"
# The soak runs once, in the full build: its transfers take minutes whatever the build.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" -j"$jobs" --output-on-failure --timeout 300 -LE "^soak$"

echo "== serial tests with the thread sanitizer"
configure "$root/build-tsan" -DDORVA_BUILD_UI=OFF -DDORVA_BUILD_BENCH=OFF -DDORVA_SANITIZE=thread
# Only the programs of the labels it runs: the end-to-end tests bring the simulator and the command.
build "$root/build-tsan" core_comm core_settings e2e_comm
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ctest --test-dir "$root/build-tsan" -j"$jobs" --output-on-failure --timeout 300 -L "comm|e2e|settings"

if command -v clang++-16 >/dev/null; then
  echo "== fuzz targets build"
  CC=clang-16 CXX=clang++-16 cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DDORVA_BUILD_FUZZ=ON \
    -DDORVA_BUILD_TESTS=OFF -DDORVA_BUILD_UI=OFF -DDORVA_BUILD_BENCH=OFF \
    -DDORVA_SANITIZE=fuzzer-no-link,address,undefined >/dev/null
  build "$root/build-fuzz"
  # Every checked-in seed still runs clean.
  for corpus in "$root"/fuzz/corpus/*/; do
    "$root/build-fuzz/fuzz/$(basename "$corpus")" "$corpus"* >/dev/null 2>&1 ||
      { echo "fuzz seed failed in $(basename "$corpus")" >&2; exit 1; }
  done
else
  echo "== fuzz targets skipped: clang++-16 is not installed"
fi

# Last, so that its summary closes the run.
echo "== full build and every test"
# Line tables only: a failing test's trace still names file and line, and the tree builds in a
# third less time than with full debugging information.
configure "$root/build-test" -DDORVA_BUILD_BENCH=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
build "$root/build-test"
ctest --test-dir "$root/build-test" -j"$jobs" --output-on-failure --timeout 300

