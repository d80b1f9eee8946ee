#!/usr/bin/env bash
# One command to set up, build and run Kestrand (./build.sh run), or to set up, build and run
# every test (./build.sh test). Installs the Debian packages that are missing.
set -euo pipefail
cd "$(dirname "$0")"

# Compilers and test tools; Qt 6 for the windows (QUiLoader is in qt6-tools-dev, the frequency plot
# in qt6-charts-dev); clang for the fuzz targets; locales-all for the decimal-comma locale tests; a
# font for the windows and pictures; the desktop's tools that the install test checks the desktop
# entry and the file type with.
packages=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-tools-dev qt6-svg-dev qt6-charts-dev libgl-dev fonts-dejavu-core
          clang libclang-rt-14-dev locales-all poppler-utils desktop-file-utils shared-mime-info)
# The benchmarks compare the table export with ngspice's analysis of the same ladder.
bench_packages=(ngspice)

install_missing() {  # install_missing [EXTRA PACKAGES...]
  local missing=()
  for p in "${packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

jobs=${KESTRAND_JOBS:-$(nproc)}  # KESTRAND_JOBS=6 on a machine that others build on too

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

case "${1:-run}" in
  run)
    install_missing
    build build-release -DCMAKE_BUILD_TYPE=Release -DKESTRAND_TESTS=OFF
    shift || true
    exec build-release/kestrand "$@"
    ;;
  test)
    install_missing
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"
    # The core once more under the address and undefined-behaviour sanitizers.
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKESTRAND_SANITIZE=ON -DKESTRAND_BENCH=OFF \
      -DKESTRAND_GUI=OFF
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
    # The fuzz targets must keep building; each gets a short run over its seeds.
    build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DKESTRAND_FUZZ=ON -DKESTRAND_TESTS=OFF -DKESTRAND_BENCH=OFF -DKESTRAND_GUI=OFF
    for target in settings_reader impedance_reader touchstone_reader; do
      corpus=$(mktemp -d)
      log=$(mktemp)
      cp fuzz/seeds/"$target"/* "$corpus"/
      if ! (cd "$corpus" && "$OLDPWD"/build-fuzz/fuzz/fuzz_"$target" \
              -max_total_time="${KESTRAND_FUZZ_SECONDS:-20}" . >"$log" 2>&1); then
        tail -n 40 "$log"
        echo "fuzz_$target found a failing input (kept in $corpus)" >&2
        exit 1
      fi
      echo "fuzz_$target: $(grep -E '^Done' "$log" | tail -n 1)"
      rm -rf "$corpus" "$log"
    done
    ;;
  bench)
    install_missing "${bench_packages[@]}"
    build build-release -DCMAKE_BUILD_TYPE=Release -DKESTRAND_TESTS=OFF
    build-release/bench/kestrand_bench "${@:2}"
    QT_QPA_PLATFORM=offscreen build-release/bench/kestrand_gui_bench "${@:2}"
    bench/compare_ngspice.sh build-release/kestrand
    ;;
  *)
    echo "usage: ./build.sh [run [ARGS...] | test | bench [BENCHMARK OPTIONS]]" >&2
    exit 2
    ;;
esac
