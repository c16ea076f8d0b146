#!/usr/bin/env bash
# Sets up, builds and starts the program: scripts/run.sh [dorva2|dorva1] [ARGS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
build=$root/build-release
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDORVA_BUILD_TESTS=OFF -DDORVA_BUILD_BENCH=OFF >/dev/null
ninja -C "$build" -j"$(nproc)"
program=${1:-dorva2}
case "$program" in
  dorva1|dorva2) shift || true ;;
  *) program=dorva2 ;;
esac
if [ -x "$build/apps/$program/$program" ]; then
  exec "$build/apps/$program/$program" "$@"
fi
exec "$build/apps/dorva-cli/dorva-cli" --help
