#!/usr/bin/env bash
# Builds the web page into build-web/site/ (or $TOVANI_WEB_BUILD_DIR/site):
# index.html, app.js, app.wasm, app.data (content and fonts), one package of
# pictures per game that has them (content-*.data, fetched when the game is
# first opened), the web app manifest, its icons and the service worker
# that keeps it all for play without a network,
# ready for any static web server. The libraries come from
# scripts/web-deps.sh's cache. With --serve, serves the folder on
# http://127.0.0.1:${PORT:-8080}/ afterwards.
# Usage: scripts/web.sh [--serve]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TOVANI_WEB_BUILD_DIR:-$root/build-web}
serve=0
for a in "$@"; do
  case $a in
    --serve) serve=1 ;;
    *) echo "usage: scripts/web.sh [--serve]" >&2; exit 2 ;;
  esac
done
"$root/scripts/setup.sh" emscripten node-acorn tcl patch fonttools
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
prefix=$("$root/scripts/web-deps.sh")
jobs=${TOVANI_WEB_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
mkdir -p "$build"
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTOVANI_WEB_PREFIX="$prefix" ${TOVANI_WEB_CMAKE_ARGS:-} >"$build/configure.log" 2>&1 ||
  { tail -40 "$build/configure.log" >&2; exit 1; }
cmake --build "$build" -j"$jobs" --target tovani_web_app tovani_web_lazy_content
site=$build/site
rm -rf "$site.new"
mkdir -p "$site.new"
cp "$build/page/app.js" "$build/page/app.wasm" "$build/page/app.data" \
  "$build/page"/content-*.data "$build/page"/content-*.js "$root/web/manifest.webmanifest" "$site.new/"
mkdir -p "$site.new/icons"
cp "$root/web/icons"/*.png "$site.new/icons/"
# The build's version names everything it serves (the page, the service
# worker's cache): a digest of the code, the content and the page.
( cd "$site.new" && find . -type f | sed 's|^\./||' | sort ) >"$build/files.txt"
version=$( { cat "$root/web/index.html" "$root/web/sw.js"; (cd "$site.new" && cat $(cat "$build/files.txt")); } |
  sha256sum | cut -c1-16)
files=$(python3 -c 'import json,sys; print(json.dumps([l.strip() for l in open(sys.argv[1]) if l.strip()]))' "$build/files.txt")
sed "s|@VERSION@|$version|g" "$root/web/index.html" >"$site.new/index.html"
sed -e "s|@VERSION@|$version|g" -e "s|@FILES@|$files|" "$root/web/sw.js" >"$site.new/sw.js"
rm -rf "$site"
mv "$site.new" "$site"
echo "web: built $site ($(du -sh "$site" | cut -f1), version $version)"
if [ "$serve" = 1 ]; then
  port=${PORT:-8080}
  echo "web: serving on http://127.0.0.1:$port/ (Ctrl-C stops)"
  cd "$site" && exec python3 -m http.server "$port" --bind 127.0.0.1
fi
