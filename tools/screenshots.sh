#!/usr/bin/env bash
# Takes a picture of every window of Vaultmend, driven on a fresh demo game
# folder, into docs/screenshots/ (or the folder given). Needs no display: the
# windows are drawn offscreen. Build requirements as for ./setup.sh.
#
#   tools/screenshots.sh [output folder]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VAULTMEND_BUILD_DIR:-$here/build}"
out="${1:-$here/docs/screenshots}"

cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" --target vaultmend_screenshots -j "$(nproc 2>/dev/null || echo 2)"
QT_QPA_PLATFORM=offscreen "$build/tools/vaultmend_screenshots" "$out"
