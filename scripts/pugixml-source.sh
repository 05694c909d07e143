#!/usr/bin/env bash
# Fetches pugixml's source (the version Debian 12 ships) with apt-get source,
# checks it against its known SHA-256 and unpacks it, so that the sanitizer
# and fuzz builds can compile the XML parser with their own instrumentation
# instead of linking Debian's uninstrumented library. Needs a deb-src entry
# in apt's sources. Prints the source folder.
# Usage: scripts/pugixml-source.sh [DEST_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dest=${1:-$root/build-deps}
version=1.13
sha256=5c5ad5d7caeb791420408042a7d88c2c6180781bf218feca259fd9d840a888e1
dir=$dest/pugixml-$version
if [ -f "$dir/src/pugixml.cpp" ]; then
  echo "$dir"
  exit 0
fi
mkdir -p "$dest"
tarball=$dest/pugixml_${version}.orig.tar.gz
if [ ! -f "$tarball" ]; then
  if ! (cd "$dest" && apt-get source --download-only "pugixml" >/dev/null 2>&1) ||
    [ ! -f "$tarball" ]; then
    echo "pugixml-source: apt-get source could not fetch pugixml $version" >&2
    exit 1
  fi
fi
if ! echo "$sha256  $tarball" | sha256sum -c --status; then
  echo "pugixml-source: $tarball does not match its known SHA-256; not used" >&2
  rm -f "$tarball"
  exit 1
fi
tar -xzf "$tarball" -C "$dest" "pugixml-$version/src"
echo "$dir"
