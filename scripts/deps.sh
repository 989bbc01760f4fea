#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing the game needs.
# Safe to run any number of times: it installs only what is missing and says what.
set -euo pipefail

PACKAGES=(
  # toolchain (python3 runs the layering check, scripts/check_layers.py)
  g++ cmake ninja-build make pkg-config git clang-format clang libclang-rt-14-dev python3
  # engine libraries
  libsdl2-dev libx11-dev libgl-dev libgles-dev libegl-dev libglm-dev libbullet-dev librecast-dev
  libopenal-dev libsqlite3-dev sqlite3 nlohmann-json3-dev libstb-dev libcurl4-openssl-dev
  # fonts and software GL for the window and its tests
  fonts-dejavu-core libgl1-mesa-dri xvfb xauth
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev libtinyxml2-dev libpugixml-dev
  # the JDK: the host bridge's JNI tests and benchmark run it in process (engine/android, tests/bridge)
  openjdk-17-jdk-headless
  # peak memory of a run (scripts/bench.sh), the work of a frame counted (scripts/frame_work.sh)
  time valgrind
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: all ${#PACKAGES[@]} packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "deps: not root and no sudo; please install: ${missing[*]}" >&2
    exit 1
  fi
fi

echo "deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "deps: done"
