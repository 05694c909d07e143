#!/bin/sh
# End-to-end test of the sudoku through the app's automation mode. A first run opens the game
# from the start menu with an empty data folder, closes the help panel, waits for the puzzle
# and dumps the board; the puzzle is solved here from the clues shown. A second run with the
# same seed makes the same puzzle, drags the solution's numbers from the palette onto the
# cells, checks once with one cell still empty (no win), fills it, checks again and gets the
# win panel after the verdict; then the back key leads to the start menu.
#
#   sudoku_e2e.sh PATH/TO/tovani WORK_DIR
set -u
app=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "sudoku e2e: $*" >&2
    exit 1
}

cat >"$work/open.txt" <<SCRIPT
frames 10
tap-name AlertPositive
frames 5
tap-name SudokuCard
wait 1.2
scene
frames 5
tap-name CloseSudokututorial
wait 5
SCRIPT

# A run with a fresh data folder: the opening steps, then the given steps.
run() {
    name=$1
    rm -rf "$work/data-$name"
    mkdir -p "$work/data-$name"
    cat "$work/open.txt" "$work/$name-steps.txt" >"$work/$name.txt"
    "$app" --headless --seed 5 --data-dir "$work/data-$name" --script "$work/$name.txt" \
        >"$work/$name.out" 2>"$work/$name.err" || fail "the $name run failed: $(cat "$work/$name.err")"
    grep -q '"ok":false' "$work/$name.out" && fail "a $name step failed: $(grep '"ok":false' "$work/$name.out")"
    return 0
}

printf 'dump\nquit\n' >"$work/look-steps.txt"
run look

# Solve the puzzle shown and write the play steps.
python3 - "$work/look.out" "$work/play-steps.txt" "$work" <<'PY' || exit 1
import json, sys

answers = [json.loads(line) for line in open(sys.argv[1]) if line.strip()]
def fail(message):
    print("sudoku e2e: " + message, file=sys.stderr)
    sys.exit(1)

if [a["scene"] for a in answers if "scene" in a and "objects" not in a] != ["Sudoku"]:
    fail("the start menu did not open the sudoku")
dump = next(a for a in answers if "objects" in a)
objects = {o["path"]: o for o in dump["objects"]}

# Cells are named by index (box by box) with their digit label as first child.
cells, centre = {}, {}
for path, o in objects.items():
    parts = path.split("/")
    if len(parts) == 4 and parts[:2] == ["Canvas", "Board"] and parts[3].isdigit():
        i = int(parts[3])
        label = objects.get(path + "/label", {}).get("text", "")
        cells[i] = int(label) if label else 0
        x, y, w, h = o["rect"]
        centre[i] = (x + w / 2, y + h / 2)
if sorted(cells) != list(range(81)):
    fail("expected cells 0..80 on the board, found %d" % len(cells))
clues = sum(1 for v in cells.values() if v)
if not 22 <= clues <= 50:
    fail("expected at most 50 clues (the default), found %d" % clues)

def row(i): return 3 * (i // 27) + (i % 9) // 3
def col(i): return 3 * ((i // 9) % 3) + i % 3
peers = {i: [k for k in range(81) if k != i and (row(k) == row(i) or col(k) == col(i) or k // 9 == i // 9)]
         for i in range(81)}
grid = dict(cells)
order = [i for i in range(81) if not grid[i]]
solutions = []
def search(n):
    if len(solutions) > 1:
        return
    if n == len(order):
        solutions.append(dict(grid))
        return
    i = order[n]
    for d in range(1, 10):
        if all(grid[k] != d for k in peers[i]):
            grid[i] = d
            search(n + 1)
            grid[i] = 0
search(0)
if len(solutions) != 1:
    fail("the puzzle shown has %d solutions" % len(solutions))
solution = solutions[0]

tiles = {}
for d in range(1, 10):
    o = next((o for p, o in objects.items() if p.endswith("/numbers/number%d" % d)), None)
    if not o or not o["active"]:
        fail("number tile %d is not shown" % d)
    x, y, w, h = o["rect"]
    tiles[d] = (x + w / 2, y + h / 2)

def drag(i):
    (x1, y1), (x2, y2) = tiles[solution[i]], centre[i]
    return "drag %.1f %.1f %.1f %.1f 0.15\nwait 0.6\n" % (x1, y1, x2, y2)

last = order[-1]
steps = "".join(drag(i) for i in order[:-1])
steps += "screenshot %s/play.png\n" % sys.argv[3]
steps += "tap-name showSolution\nwait 0.5\nscreenshot %s/check.png\nwait 6.2\ndump\nprefs\n" % sys.argv[3]
steps += drag(last)
steps += "tap-name showSolution\nwait 6.3\nscreenshot %s/win.png\ndump\nprefs\nkey Escape\nframes 5\nscene\nquit\n" % sys.argv[3]
open(sys.argv[2], "w").write(steps)
json.dump({"solution": solution, "last": last}, open(sys.argv[3] + "/solution.json", "w"))
PY

run play

python3 - "$work/play.out" "$work/solution.json" "$work" <<'PY' || exit 1
import json, os, sys

answers = [json.loads(line) for line in open(sys.argv[1]) if line.strip()]
expected = json.load(open(sys.argv[2]))
def fail(message):
    print("sudoku e2e: " + message, file=sys.stderr)
    sys.exit(1)

scenes = [a["scene"] for a in answers if "scene" in a and "objects" not in a]
if scenes != ["Sudoku", "CS_StartMenu"]:
    fail("expected Sudoku then CS_StartMenu, got %s" % scenes)
dumps = [a for a in answers if "objects" in a]
prefs = [a["prefs"] for a in answers if "prefs" in a]
if len(dumps) != 2 or len(prefs) != 2:
    fail("expected two dumps and two preference listings")

def active(dump, name):
    return any(o["active"] for o in dump["objects"] if o["path"].endswith("/" + name))
def value(p, key):
    return p.get(key, {}).get("value")

# The check with one cell empty: no win.
if active(dumps[0], "newGameWinPanel"):
    fail("a check with an empty cell showed the win panel")
if value(prefs[0], "SudokuWinScore") not in (None, 0):
    fail("a check with an empty cell counted a win: %s" % prefs[0])
# Every cell shows the solution once the last one is in.
shown = {}
for o in dumps[1]["objects"]:
    parts = o["path"].split("/")
    if len(parts) == 5 and parts[:2] == ["Canvas", "Board"] and parts[4] == "label":
        shown[parts[3]] = o.get("text", "")
bad = [i for i, d in expected["solution"].items() if shown.get(i) != str(d)]
if bad:
    fail("cells not showing the solution: %s" % bad[:10])
if not active(dumps[1], "newGameWinPanel") or not active(dumps[1], "SudokuScores"):
    fail("no win panel after the verdict")
if value(prefs[1], "SudokuWinScore") != 1 or value(prefs[1], "SudokuAttemptScore") != 1:
    fail("expected 1 win in 1 attempt: %s" % prefs[1])
if value(prefs[1], "SudokuPercentScore") != 100:
    fail("expected a win rate of 100: %s" % prefs[1])
if value(prefs[1], "Sudokufirstlaunch") != 1:
    fail("closing the help panel did not store Sudokufirstlaunch")
for shot in ("play.png", "check.png", "win.png"):
    path = os.path.join(sys.argv[3], shot)
    if not os.path.exists(path) or not os.path.getsize(path):
        fail("no screenshot " + shot)
PY
echo "sudoku e2e: ok"
