#!/usr/bin/env bash
# Fetches pugixml's source (the version this machine's Debian archive has)
# through apt-get source, checked against its .dsc, so that the sanitizer
# and fuzz builds can compile the XML parser with their own instrumentation
# instead of linking Debian's uninstrumented library.
# Prints the source folder. Usage: scripts/pugixml-source.sh [DEST_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dest=${1:-$root/build-deps}
src=$("$root/scripts/debian-source.sh" pugixml "$dest/pugixml")
if [ ! -f "$src/src/pugixml.cpp" ]; then
  echo "pugixml-source: $src has no src/pugixml.cpp" >&2
  exit 1
fi
echo "$src"
