#!/usr/bin/env bash
# The long soak: N transfers (500) from SEED (1) between dorva-cli and qx4100-sim through the faulty
# line with every fault on, at the lowest priority. Builds what it needs in build-test (or $BUILD).
# Transfers that go wrong are kept in $SOAK_WORK (/tmp/soak-SEED) with the line's log of faults;
# `soak-run ... --only K` runs transfer K of the same seed again. JOBS transfers run at once (2);
# STALL_LIMIT, when set, is dorva-cli's --stall-limit (the program's own limit otherwise).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
transfers=${1:-500}
seed=${2:-1}
build=${BUILD:-$root/build-test}
work=${SOAK_WORK:-/tmp/soak-$seed}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVA_WERROR=ON >/dev/null
fi
nice -n 19 ninja -C "$build" -j2 dorva-cli qx4100-sim faulty-line soak-run
rm -rf "$work"
extra=()
if [ -n "${STALL_LIMIT:-}" ]; then extra+=(--stall-limit "$STALL_LIMIT"); fi
exec nice -n 19 "$build/tests/soak/soak-run" --cli "$build/apps/dorva-cli/dorva-cli" \
  --sim "$build/apps/qx4100-sim/qx4100-sim" --line "$build/tests/soak/faulty-line" \
  --records "$root/tests/fixtures/records/registros.csv" --profile full \
  --transfers "$transfers" --seed "$seed" --jobs "${JOBS:-2}" --work "$work" "${extra[@]}"
