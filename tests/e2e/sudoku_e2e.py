"""End-to-end test of the sudoku through the app's automation mode. A first
run opens the game from the start menu with an empty data folder, closes the
help panel, waits for the puzzle and dumps the board; the puzzle is solved
here from the clues shown. A second run with the same seed and a fresh data
folder makes the same puzzle, drags the solution's numbers from the palette
onto the cells, checks once with one cell still empty (no win), fills it,
checks again and gets the win panel after the verdict; then the back key
leads to the start menu.

    sudoku_e2e.py PATH/TO/tovani WORK_DIR
"""
import os
import sys

from e2e_support import App, check, dumps, failed_steps, finish, from_start_menu, scenes

OPEN = from_start_menu("SudokuCard") + [
    "scene", "frames 5", "tap-name CloseSudokututorial", "wait 5"]
SEED = 5


def row(i):
    return 3 * (i // 27) + (i % 9) // 3


def col(i):
    return 3 * ((i // 9) % 3) + i % 3


def solve(cells):
    """The one solution of the puzzle {index: digit or 0}, or None."""
    peers = {i: [k for k in range(81) if k != i and
                 (row(k) == row(i) or col(k) == col(i) or k // 9 == i // 9)] for i in range(81)}
    grid = dict(cells)
    order = [i for i in range(81) if not grid[i]]
    found = []

    def search(n):
        if len(found) > 1:
            return
        if n == len(order):
            found.append(dict(grid))
            return
        i = order[n]
        for d in range(1, 10):
            if all(grid[k] != d for k in peers[i]):
                grid[i] = d
                search(n + 1)
                grid[i] = 0

    search(0)
    check(len(found) == 1, "the puzzle shown has one solution", len(found))
    return (found[0], order) if len(found) == 1 else (None, order)


def centre(o):
    x, y, w, h = o["rect"]
    return (x + w / 2, y + h / 2)


def active(dump, name):
    return any(o["active"] for o in dump["objects"] if o["path"].endswith("/" + name))


def prefs_of(answer):
    return {k: v["value"] for k, v in answer["prefs"].items()}


look_app = App(sys.argv[1])
look = look_app.script(OPEN + ["dump", "quit"], seed=SEED)
look_app.cleanup()
check(look.status == 0, "exit status of the first run", look.status, look.stderr)
check(not failed_steps(look), "failed steps of the first run", failed_steps(look))
check(scenes(look) == ["Sudoku"], "the start menu opens the sudoku", scenes(look))
if not dumps(look):
    check(False, "the first run dumped the board")
    finish()
objects = {o["path"]: o for o in dumps(look)[0]["objects"]}

# Cells are named by index (box by box) with their digit label as first child.
cells, centres = {}, {}
for path, o in objects.items():
    parts = path.split("/")
    if len(parts) == 4 and parts[:2] == ["Canvas", "Board"] and parts[3].isdigit():
        i = int(parts[3])
        label = objects.get(path + "/label", {}).get("text", "")
        cells[i] = int(label) if label else 0
        centres[i] = centre(o)
if not check(sorted(cells) == list(range(81)), "cells 0..80 on the board", len(cells)):
    finish()
clues = sum(1 for v in cells.values() if v)
check(22 <= clues <= 50, "at most 50 clues (the default)", clues)
solution, order = solve(cells)
if solution is None:
    finish()

tiles = {}
for d in range(1, 10):
    o = next((o for p, o in objects.items() if p.endswith("/numbers/number%d" % d)), None)
    if check(o is not None and o["active"], "number tile %d is shown" % d):
        tiles[d] = centre(o)
if len(tiles) != 9:
    finish()


def drag(i):
    (x1, y1), (x2, y2) = tiles[solution[i]], centres[i]
    return ["drag %.1f %.1f %.1f %.1f 0.15" % (x1, y1, x2, y2), "wait 0.6"]


app = App(sys.argv[1])
shots = {name: app.path(name + ".png") for name in ("play", "check", "win")}
steps = [line for i in order[:-1] for line in drag(i)]
steps += ["screenshot " + shots["play"],
          "tap-name showSolution", "wait 0.5", "screenshot " + shots["check"], "wait 6.2",
          "dump", "prefs"]
steps += drag(order[-1])
steps += ["tap-name showSolution", "wait 6.3", "screenshot " + shots["win"],
          "dump", "prefs", "key Escape", "frames 5", "scene", "quit"]
play = app.script(OPEN + steps, seed=SEED)

check(play.status == 0, "exit status of the second run", play.status, play.stderr)
check(not failed_steps(play), "failed steps of the second run", failed_steps(play))
check(scenes(play) == ["Sudoku", "CS_StartMenu"], "scenes", scenes(play))
found = dumps(play)
listed = [prefs_of(a) for a in play.answers if "prefs" in a]
if check(len(found) == 2 and len(listed) == 2, "two dumps and two preference listings",
         len(found), len(listed)):
    # The check with one cell empty: no win.
    check(not active(found[0], "newGameWinPanel"), "a check with an empty cell shows no win")
    check(listed[0].get("SudokuWinScore") in (None, 0), "a check with an empty cell counts no win",
          listed[0])
    # Every cell shows the solution once the last one is in.
    shown = {}
    for o in found[1]["objects"]:
        parts = o["path"].split("/")
        if len(parts) == 5 and parts[:2] == ["Canvas", "Board"] and parts[4] == "label":
            shown[int(parts[3])] = o.get("text", "")
    bad = [i for i, d in solution.items() if shown.get(i) != str(d)]
    check(not bad, "every cell shows the solution", bad[:10])
    check(active(found[1], "newGameWinPanel") and active(found[1], "SudokuScores"),
          "the win panel after the verdict")
    check(listed[1].get("SudokuWinScore") == 1 and listed[1].get("SudokuAttemptScore") == 1,
          "one win in one attempt", listed[1])
    check(listed[1].get("SudokuPercentScore") == 100, "a win rate of 100", listed[1])
    check(listed[1].get("Sudokufirstlaunch") == 1, "closing the help stored Sudokufirstlaunch",
          listed[1])
for name, path in shots.items():
    check(os.path.isfile(path) and os.path.getsize(path) > 0, "a screenshot " + name)
app.cleanup()
finish()
