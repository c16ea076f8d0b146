#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with, when any is missing.
# Runs as root, or through sudo.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
          qt6-charts-dev libqt6opengl6-dev libgtest-dev googletest libbenchmark-dev xvfb xauth fonts-dejavu-core ccache
          qt6-translations-l10n poppler-utils desktop-file-utils graphviz
          libgraphviz-dev qt6-svg-dev nlohmann-json3-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
