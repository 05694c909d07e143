#!/usr/bin/env bash
# Installs what is missing, builds, and opens Tovani on the start menu.
# Extra arguments go to the app (see --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build="${TOVANI_BUILD_DIR:-$root/build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "run: error: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "run: start it from a desktop session, or try it without a screen:" >&2
  echo "run:   $build/tovani --headless --script -   (automation mode, see README)" >&2
  exit 1
fi
exec "$build/tovani" "$@"
