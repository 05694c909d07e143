#!/bin/sh
# End-to-end test of Classic 2048 through the app's automation mode: from
# the start menu with an empty data folder, open the 2048 games and the
# classic game, close the first-launch help, play two moves by key and two
# by swipe, take a screenshot, then press the back key and land on the
# start menu again.
#
#   2048classic_e2e.sh PATH/TO/tovani WORK_DIR
set -u
app=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data"
fail() {
    echo "2048classic e2e: $*" >&2
    exit 1
}

cat >"$work/play.txt" <<SCRIPT
frames 10
tap-name AlertPositive
frames 5
tap-name MoreTwoOFourEightGames
frames 5
tap-name Classic2048Card
wait 1.2
scene
frames 5
tap-name CloseSlidingtutorial
frames 5
key Left
frames 20
key Down
frames 20
drag 540 1160 900 1160 0.15
frames 20
drag 540 1300 540 900 0.15
frames 2
screenshot $work/midplay.png
frames 30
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
    print("2048classic e2e: " + message, file=sys.stderr)
    sys.exit(1)

scenes = [a["scene"] for a in answers if "scene" in a and "objects" not in a]
if scenes != ["Quorvel/Scenes/2048Classic", "CS_StartMenu"]:
    fail("expected Quorvel/Scenes/2048Classic then CS_StartMenu, got %s" % scenes)

dump = next(a for a in answers if "objects" in a)
objects = {o["path"]: o for o in dump["objects"]}
cells = "Canvas2048C/Board/Cells/"
values = {}
for r in range(4):
    for c in range(4):
        tile = objects.get("%sCell_%d_%d/NumberedCell" % (cells, r, c))
        number = objects.get("%sCell_%d_%d/NumberedCell/Number" % (cells, r, c))
        if tile is None or number is None:
            fail("cell %d,%d or its NumberedCell is missing" % (r, c))
        if tile["active"]:
            values[(r, c)] = int(number["text"])
# Two tiles at the start and one after each move that changed the board;
# four moves with at most a merge or two leave more than two tiles.
if len(values) < 3:
    fail("expected the moves to add tiles, found %s" % values)
for cell, v in values.items():
    if v < 2 or v & (v - 1):
        fail("cell %s shows %d, not a power of two" % (cell, v))

score = objects["Canvas2048C/ScoreBox/ScoreText"]["text"]
best = objects["Canvas2048C/BestBox/HighScoreText"]["text"]
prefs = next(a for a in answers if "prefs" in a)["prefs"]
if prefs.get("HighScore", {}).get("value") != int(score) or best != score:
    fail("the first game's score %s should be the best score (shown %s, stored %s)" %
         (score, best, prefs.get("HighScore")))
if prefs.get("Classic2048firstlaunch", {}).get("value") != 1:
    fail("closing the help panel did not store Classic2048firstlaunch: %s" % prefs)
if objects["Canvas2048C/Board/gameOverPanel"]["active"]:
    fail("the game-over panel is up after four moves")

if not os.path.getsize(sys.argv[2]):
    fail("no screenshot")
PY
echo "2048classic e2e: ok"
