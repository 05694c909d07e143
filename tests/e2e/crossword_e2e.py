"""The crossword from the start menu in automation mode: open a puzzle, type
a word, leave with Escape, and find the letters again through Continue after
coming back; the save file holds them; a screenshot shows the grid."""
import json
import os
import sys

from e2e_support import App, check, failed_steps, finish, from_start_menu, near, read_png

GRID = "CrosswordCanvas/Screens/Screen_game/gridCellParent/"


def letters(run, dump, cells):
    out = ""
    for r, c in cells:
        o = run.object(dump, GRID + "GridCell%d_%d/characterText" % (r, c))
        out += o["text"] if o and o.get("text") else "."
    return out


app = App(sys.argv[1])
try:
    shot = app.path("grid.png")
    first = from_start_menu("CrosswordCard") + [
        "scene",
        "tap-name SectionsButton", "frames 30",
        "tap-name Level1", "frames 30",
        # The first mini's second row is ERASE.
        "tap-name GridCell1_0", "frames 2",
        "key e", "key r", "key a", "frames 2",
        "dump",
        "screenshot " + shot,
        "key Escape", "frames 5",
        "scene",
    ]
    run = app.script(first, headless=False)
    check(run.status == 0, "first run exits 0", run.status, run.stderr[-2000:])
    check(not failed_steps(run), "every step of the first run works", failed_steps(run))
    scenes = [a["scene"] for a in run.answers if "scene" in a and "objects" not in a]
    check(scenes == ["Crossword", "CS_StartMenu"], "start menu to the crossword and back", scenes)
    dumps = [a for a in run.answers if "objects" in a]
    if check(dumps, "a dump of the game"):
        typed = letters(run, dumps[0], [(1, 0), (1, 1), (1, 2), (1, 3)])
        check(typed == "ERA.", "the typed letters are on the grid", typed)
        timer = run.object(dumps[0], "timerText")
        check(timer and timer["text"].startswith("0:0"), "the timer runs", timer)
    save = os.path.join(app.path("data"), "save_data.json")
    if check(os.path.exists(save), "the save file is written"):
        data = json.load(open(save))
        check(data["savedActiveCrosswordKey"] == "mini_0", "Continue points at the puzzle", data)
        entries = {e["key"]: e for e in data["savedCrosswords"]}
        check(entries.get("mini_0", {}).get("setCharacters") == "1,0,e,1,1,r,1,2,a",
              "the letters are saved", entries)
    if check(os.path.exists(shot), "screenshot written"):
        w, h, px = read_png(shot)
        check((w, h) == (1080, 1920), "screenshot is the canvas", w, h)
        # The selected cell (row 1, column 3) is drawn in the selection colour.
        check(near(px(540 - 500 + 3 * 201 + 100, 190 + 201 + 100), 0xFFD166, 8),
              "the selected cell stands out", px(743, 491))

    again = ["frames 10", "tap-name CrosswordCard", "wait 1.2", "scene",
             "tap-name OnContinueButtonClicked", "frames 30", "dump"]
    run = app.script(again)
    check(run.status == 0, "second run exits 0", run.status, run.stderr[-2000:])
    check(not failed_steps(run), "every step of the second run works", failed_steps(run))
    dumps = [a for a in run.answers if "objects" in a]
    if check(dumps, "a dump after Continue"):
        typed = letters(run, dumps[0], [(1, 0), (1, 1), (1, 2), (1, 3)])
        check(typed == "ERA.", "the letters come back after a restart", typed)
finally:
    app.cleanup()
finish()
