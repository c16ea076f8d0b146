#!/bin/bash
# Tries the Debian package as a fresh machine gets it: a minimal Debian 12 root made with
# debootstrap, the package installed there with apt (which fetches its declared dependencies and
# nothing else), then every program started as its menu entry starts it and the file types
# checked. Needs root and Debian's package mirror; not part of the test command.
#
#   scripts/try-package.sh build-release/dorva_2.1_amd64.deb [ROOT]
set -euo pipefail

deb=$(realpath "${1:?usage: try-package.sh PACKAGE.deb [ROOT]}")
root=${2:-/tmp/dorva-fresh-root}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

command -v debootstrap >/dev/null || apt-get install -y debootstrap
[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" "$mirror"

mount --bind /proc "$root/proc"
trap 'umount "$root/proc"' EXIT
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
        XDG_RUNTIME_DIR=/run/user/0 "$@"
}

mkdir -p -m 700 "$root/run/user/0"
cp "$deb" "$root/tmp/dorva.deb"
in_root apt-get update -qq
in_root apt-get install -y -qq /tmp/dorva.deb desktop-file-utils >/dev/null
echo "installed: $(in_root dpkg-query -W -f='${Package} ${Version}' dorva)"

for program in dorva2 dorva1 dorva-cli qx4100-sim dorva-open; do
    echo "$program --version: $(in_root "$program" --version)"
done

# A file of each generation, opened by the command each desktop entry names (offscreen, ending
# once the window is idle).
in_root dorva-cli new --variant 2 -o /tmp/bahia2.qx2 >/dev/null
in_root dorva-cli new --variant 1 -o /tmp/bahia1.qx2 >/dev/null
for generation in 2 1; do
    exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/dorva$generation.desktop")
    command=${exec_line//%f//tmp/bahia$generation.qx2}
    echo "menu entry dorva$generation: $command -> $(in_root env QT_QPA_PLATFORM=offscreen $command --exit-when-ready | tr -d '\n')"
done

# What a double click does: the file's type by its extension, the entry that claims the type,
# and the program that entry's launcher starts for each generation.
grep -q 'application/x-dorva-configuration:\*\.qx2' "$root/usr/share/mime/globs2"
grep -q 'application/x-dorva-readback:\*\.qxc' "$root/usr/share/mime/globs2"
echo "types: *.qx2 and *.qxc known to the MIME database"
grep 'application/x-dorva-configuration=' "$root/usr/share/applications/mimeinfo.cache"
for generation in 2 1; do
    echo "dorva-open on a Dorva$generation file starts: $(in_root dorva-open --which /tmp/bahia$generation.qx2)"
done
echo "package tried: all steps passed"
