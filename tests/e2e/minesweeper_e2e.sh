#!/bin/sh
# End-to-end test of the minesweeper through the app's automation mode:
# from the start menu with an empty data folder, open the game, close the
# first-launch help, open a few tiles, plant a flag, take a screenshot,
# then press the back key and land on the start menu again.
#
#   minesweeper_e2e.sh PATH/TO/tovani WORK_DIR
set -u
app=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data"
fail() {
    echo "minesweeper e2e: $*" >&2
    exit 1
}

cat >"$work/play.txt" <<SCRIPT
frames 10
tap-name AlertPositive
frames 5
tap-name MinesweeperCard
wait 1.2
scene
frames 5
tap-name CloseMStutorial
frames 5
tap-name tile_4_4
frames 5
tap-name tile_0_8
frames 5
tap-name flagOff
tap-name tile_8_0
frames 60
screenshot $work/midplay.png
dump
prefs
key Escape
frames 5
scene
quit
SCRIPT

"$app" --headless --seed 3 --data-dir "$work/data" --script "$work/play.txt" >"$work/play.out" 2>"$work/play.err" ||
    fail "the run failed: $(cat "$work/play.err")"
grep -q '"ok":false' "$work/play.out" && fail "a step failed: $(grep '"ok":false' "$work/play.out")"

python3 - "$work/play.out" "$work/midplay.png" <<'PY' || exit 1
import json, os, sys

answers = [json.loads(line) for line in open(sys.argv[1]) if line.strip()]
def fail(message):
    print("minesweeper e2e: " + message, file=sys.stderr)
    sys.exit(1)

scenes = [a["scene"] for a in answers if "scene" in a and "objects" not in a]
if scenes != ["MSGame", "CS_StartMenu"]:
    fail("expected MSGame then CS_StartMenu, got %s" % scenes)

dump = next(a for a in answers if "objects" in a)
objects = {o["path"]: o for o in dump["objects"]}
tiles = [o for p, o in objects.items() if p.startswith("Board/tile_") and p.count("/") == 1]
if len(tiles) != 81:
    fail("expected 81 tiles on the board, found %d" % len(tiles))
changed = [o for o in tiles if o.get("sprite") != "tile_closed"]
if not changed:
    fail("no tile changed after the taps")
if not any(o["active"] for p, o in objects.items() if p.endswith("/flagOn")):
    fail("flag mode is not shown as on")
if any(o["active"] for p, o in objects.items() if p.endswith("/MStutorial")):
    fail("the help panel is still open")

prefs = next(a for a in answers if "prefs" in a)["prefs"]
if prefs.get("MSfirstlaunch", {}).get("value") != 1:
    fail("closing the help panel did not store MSfirstlaunch: %s" % prefs)

if not os.path.getsize(sys.argv[2]):
    fail("no screenshot")
PY
echo "minesweeper e2e: ok"
