#!/usr/bin/env bash
# Vaultmend set-up: installs what the build needs (Debian 12, as root), builds,
# and then runs the editor or the test suite.
#
#   ./setup.sh run    install, build and open the editor on the demo game folder
#   ./setup.sh test   install, build and run every test, then again with the
#                     sanitizers, then a bounded run of each fuzz target
#
# Benchmarks (not part of the set-up):
#   ./setup.sh bench  install, build the benchmarks optimised and run them;
#                     prints summary tables with the ratios and targets
#   ./setup.sh bench player-path [--runs N]
#                     only the player's first pass in fresh processes
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${VAULTMEND_BUILD_DIR:-$here/build}"
jobs="$(nproc 2>/dev/null || echo 2)"

packages=(cmake g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core locales xvfb xauth
          dpkg-dev file desktop-file-utils x11-utils lintian
          clang libclang-rt-14-dev)  # clang and its libFuzzer runtime, for the fuzz targets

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

# The whole suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (any finding fails the test that made it).
# Sanitizer settings, and why:
#   detect_leaks=1       leaks are reported too; no suppression is needed, as
#                        Qt's own one-time allocations are still reachable at exit.
#   abort_on_error=1     a finding ends the test at once with a failing status.
#   print_stacktrace=1   undefined behaviour is reported with its stack.
sanitized_tests() {
  local dir="${build}-sanitize"
  cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAULTMEND_SANITIZE=ON
  cmake --build "$dir" -j "$jobs"
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1" \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

# A bounded libFuzzer run of each fuzz target (clang, with both sanitizers),
# starting from the checked-in corpus; what it finds new stays in the build
# folder. VAULTMEND_FUZZ_SECONDS sets the time per target. Each run ends with
# its number of inputs and inputs a second; the two loader targets share
# their corpus.
fuzz_runs() {
  local dir="${build}-fuzz" seconds="${VAULTMEND_FUZZ_SECONDS:-60}" target corpus
  cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVAULTMEND_FUZZ=ON -DVAULTMEND_TESTS=OFF
  cmake --build "$dir" -j "$jobs" \
    --target vaultmend_fuzz_loader_memory vaultmend_fuzz_loader vaultmend_fuzz_numbers
  for target in loader_memory loader numbers; do
    corpus="${target%_memory}"
    mkdir -p "$dir/corpus/$target"
    echo "Fuzzing $target for $seconds seconds"
    if ! "$dir/fuzz/vaultmend_fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
        -artifact_prefix="$dir/$target-" -print_final_stats=1 \
        "$dir/corpus/$target" "$here/fuzz/corpus/$corpus" >"$dir/fuzz-$target.log" 2>&1; then
      tail -n 60 "$dir/fuzz-$target.log" >&2
      echo "The $target fuzz target found a fault; the input is in $dir/$target-*" >&2
      return 1
    fi
    awk -v target="$target" '
      /^stat::number_of_executed_units:/ { runs = $2 }
      /^Done [0-9]+ runs in [0-9]+ second/ { seconds = $5 }
      END {
        if (seconds > 0) printf "%s: %d inputs in %d s, %d executions per second\n", target, runs, seconds, runs / seconds
        else printf "%s: %d inputs\n", target, runs
      }' "$dir/fuzz-$target.log"
  done
}

# The benchmarks, built optimised in a folder of their own, on saves they
# generate there (on disk, as the program writes). The optimisation is the
# program's own (-O2): what is measured is what players run.
#   no options           every benchmark, then the player's first pass
#   player-path [--runs N]
#                        only the player's first pass in fresh processes
#   other options        go to Google Benchmark (e.g. --benchmark_filter=load),
#                        and the player's first pass is left out
benchmarks() {
  local dir="${build}-bench"
  cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DVAULTMEND_BENCH=ON -DVAULTMEND_TESTS=OFF
  cmake --build "$dir" -j "$jobs" --target vaultmend_bench vaultmend_player_path
  export QT_QPA_PLATFORM=offscreen VAULTMEND_BENCH_DIR="$dir/bench-saves"
  # Qt wants a private runtime folder; without one every measured process warns.
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$dir/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  fi
  if [ "${1:-}" = player-path ]; then
    shift
    "$dir/bench/vaultmend_player_path" "$@"
    return
  fi
  "$dir/bench/vaultmend_bench" "$@"
  if [ "$#" -eq 0 ]; then
    "$dir/bench/vaultmend_player_path"
  fi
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
    # The benchmarks are built too (not run), so that they keep up with the code.
    configure_and_build -DVAULTMEND_BENCH=ON
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
    sanitized_tests
    fuzz_runs
    ;;
  bench)
    shift
    install_packages
    benchmarks "$@"
    ;;
  *)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
