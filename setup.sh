#!/usr/bin/env bash
# Vaultmend set-up: installs what the build needs (Debian 12, as root), builds,
# and then runs the editor or the test suite.
#
#   ./setup.sh run    install, build and open the editor on the demo game folder
#   ./setup.sh test   install, build and run every test
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${VAULTMEND_BUILD_DIR:-$here/build}"
jobs="$(nproc 2>/dev/null || echo 2)"

packages=(cmake g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core locales xvfb xauth
          dpkg-dev file desktop-file-utils x11-utils)

install_packages() {
  if dpkg -s "${packages[@]}" >/dev/null 2>&1; then
    return
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Some packages are missing; run this as root (or with sudo) to install: ${packages[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${packages[@]}"
}

# A locale with a decimal comma lets the tests prove that figures ignore it.
ensure_test_locale() {
  if locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    return
  fi
  if [ "$(id -u)" -eq 0 ] && [ -f /etc/locale.gen ]; then
    sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
  fi
}

configure_and_build() {
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$build" -j "$jobs"
}

cmd="${1:-}"
case "$cmd" in
  run)
    install_packages
    configure_and_build
    demo="$here/demo"
    "$build/tools/vaultmend_demo_save" "$demo"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "Vaultmend is a desktop program and needs a display." >&2
      echo "Without one, start it under a virtual display:  xvfb-run -a ./setup.sh run" >&2
      exit 1
    fi
    cd "$demo"
    exec "$build/src/vaultmend"
    ;;
  test)
    install_packages
    ensure_test_locale
    configure_and_build
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
