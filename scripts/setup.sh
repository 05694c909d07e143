#!/usr/bin/env bash
# Installs the Debian packages Tovani needs to build, test and run, when any
# is missing (plus any package named on the command line). Works as root or through sudo; says clearly what is wrong when
# it cannot install.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev fonts-dejavu-core
  libsqlite3-dev nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qqwing dpkg-dev
  # The word list the word-scramble content test regenerates boards from.
  wamerican
  # The Debian package's checker; Xvfb, a window manager and X tools for the window tests.
  lintian xvfb openbox x11-utils x11-apps
)
# Extra packages a caller needs (CI adds the fuzzing compiler).
PACKAGES+=("$@")

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing missing packages: ${missing[*]}"
if ! command -v apt-get >/dev/null 2>&1; then
  echo "setup: error: apt-get not found. Tovani's setup needs a Debian-based system (Debian 12)." >&2
  echo "setup: install these packages by hand: ${missing[*]}" >&2
  exit 1
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "setup: error: not root and sudo is not available, so packages cannot be installed." >&2
  echo "setup: as root, run: apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${SUDO[@]}" apt-get update -qq; then
  echo "setup: error: apt-get update failed: no access to the package archive (network or permissions)." >&2
  exit 1
fi
if ! "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "setup: error: could not install: ${missing[*]}" >&2
  exit 1
fi
