#!/usr/bin/env bash
# Fetches a Debian source package through apt-get source, from the archives
# this machine's apt is configured with, and checks every file against the
# SHA-256 sums its .dsc lists before unpacking. When apt knows no source
# archive yet, a deb-src entry is added for each configured deb entry.
# Prints the unpacked source folder.
# Usage: scripts/debian-source.sh PACKAGE DEST_DIR
set -euo pipefail
pkg=$1
dest=$2
mkdir -p "$dest"

have_src() {
  grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null
}

if ! have_src; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); elif command -v sudo >/dev/null; then SUDO=(sudo); else
    echo "debian-source: no deb-src entries and no root to add them" >&2; exit 1
  fi
  # One-line lists: the same lines as deb-src. deb822 lists: the same
  # stanzas with "Types: deb-src".
  tmp=$(mktemp)
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >>"$tmp"
  fi
  if [ -s "$tmp" ]; then
    "${SUDO[@]}" install -m 644 "$tmp" /etc/apt/sources.list.d/tovani-src.list
  fi
  : >"$tmp"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -q '^Types:.*\bdeb\b' "$f" || continue
    sed 's/^Types:.*$/Types: deb-src/' "$f" >>"$tmp"
    echo >>"$tmp"
  done
  if [ -s "$tmp" ]; then
    "${SUDO[@]}" install -m 644 "$tmp" /etc/apt/sources.list.d/tovani-src.sources
  fi
  rm -f "$tmp"
  "${SUDO[@]}" apt-get update -qq
fi

cd "$dest"
if ! ls ./*.dsc >/dev/null 2>&1; then
  apt-get source --download-only -qq "$pkg" >&2
fi
dsc=$(ls ./*.dsc | head -1)
# Every file the .dsc names, with the SHA-256 it gives.
awk '/^Checksums-Sha256:/{on=1; next} /^[^ ]/{on=0} on && NF==3 {print $1 "  " $3}' "$dsc" >sums
if [ ! -s sums ] || ! sha256sum -c --status sums; then
  echo "debian-source: $pkg does not match the sums in $dsc; not used" >&2
  exit 1
fi
if [ ! -f unpacked ]; then
  rm -rf src
  dpkg-source --no-check -x "$dsc" src >&2
  touch unpacked
fi
echo "$dest/src"
