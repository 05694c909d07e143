#!/bin/sh
# End-to-end test of Classic 2048 through the app's automation mode: from
# the start menu with an empty data folder, open the 2048 games and the
# classic game, close the first-launch help, play two moves by key and two
# by swipe, take a screenshot, then press the back key and land on the
# start menu again. A second run opens the game again: the board left behind
# is offered (CONTINUE), comes back as it was, and Ctrl+Z takes the moves
# made since back to it.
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
json.dump({"%d,%d" % k: v for k, v in values.items()}, open(sys.argv[1] + ".board", "w"))
PY

[ -f "$work/data/resume_2048classic.json" ] || fail "no resume file after leaving a game in play"
cat >"$work/again.txt" <<SCRIPT
frames 5
tap-name MoreTwoOFourEightGames
frames 5
tap-name Classic2048Card
wait 1.2
dump
key Return
frames 5
dump
key Left
frames 20
key Up
frames 20
key Right
frames 20
key Down
frames 20
dump
key Ctrl+z
key Ctrl+z
key Ctrl+z
key Ctrl+z
frames 5
dump
quit
SCRIPT
"$app" --headless --seed 4 --data-dir "$work/data" --script "$work/again.txt" >"$work/again.out" 2>"$work/again.err" ||
    fail "the second run failed: $(cat "$work/again.err")"
grep -q '"ok":false' "$work/again.out" && fail "a step failed: $(grep '"ok":false' "$work/again.out")"

python3 - "$work/again.out" "$work/play.out.board" <<'PY' || exit 1
import json, sys

def fail(message):
    print("2048classic e2e: " + message, file=sys.stderr)
    sys.exit(1)

dumps = [json.loads(line) for line in open(sys.argv[1]) if '"objects"' in line]
if len(dumps) != 4:
    fail("expected four dumps, got %d" % len(dumps))
left = json.load(open(sys.argv[2]))

def board(dump):
    objects = {o["path"]: o for o in dump["objects"]}
    cells = "Canvas2048C/Board/Cells/"
    shown = {}
    for r in range(4):
        for c in range(4):
            tile = objects["%sCell_%d_%d/NumberedCell" % (cells, r, c)]
            if tile["active"]:
                shown["%d,%d" % (r, c)] = int(objects[
                    "%sCell_%d_%d/NumberedCell/Number" % (cells, r, c)]["text"])
    return shown, objects

asked, objects = board(dumps[0])
if not objects["Canvas2048C/confirmPanel"]["active"]:
    fail("the game left behind was not offered")
if objects["Canvas2048C/confirmPanel/Card/ConfirmYes/Text"]["text"] != "CONTINUE":
    fail("the first answer is not CONTINUE")
if asked != left:
    fail("the offered board %s is not the one left behind %s" % (asked, left))
continued, objects = board(dumps[1])
if objects["Canvas2048C/confirmPanel"]["active"] or continued != left:
    fail("Return did not continue the board left behind: %s" % continued)
moved, _ = board(dumps[2])
undone, _ = board(dumps[3])
if moved == left:
    fail("four moves changed nothing")
if undone != left:
    fail("Ctrl+Z did not take the four moves back: %s" % undone)
PY
echo "2048classic e2e: ok"
