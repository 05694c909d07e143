#!/usr/bin/env bash
# Fetches pugixml's source (the version Debian 12 ships, from Debian's own
# archive), checks it against its known SHA-256 and unpacks it, so that the
# sanitizer and fuzz builds can compile the XML parser with their own
# instrumentation instead of linking Debian's uninstrumented library.
# Prints the source folder. Usage: scripts/pugixml-source.sh [DEST_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dest=${1:-$root/build-deps}
version=1.13
sha256=5c5ad5d7caeb791420408042a7d88c2c6180781bf218feca259fd9d840a888e1
url=http://deb.debian.org/debian/pool/main/p/pugixml/pugixml_${version}.orig.tar.gz
dir=$dest/pugixml-$version
if [ -f "$dir/src/pugixml.cpp" ]; then
  echo "$dir"
  exit 0
fi
mkdir -p "$dest"
tarball=$dest/pugixml_${version}.orig.tar.gz
if ! curl -fsSL --max-time 120 -o "$tarball.part" "$url"; then
  echo "pugixml-source: could not download $url" >&2
  exit 1
fi
if ! echo "$sha256  $tarball.part" | sha256sum -c --status; then
  echo "pugixml-source: $url does not match its known SHA-256; not used" >&2
  rm -f "$tarball.part"
  exit 1
fi
mv "$tarball.part" "$tarball"
tar -xzf "$tarball" -C "$dest" "pugixml-$version/src"
echo "$dir"
