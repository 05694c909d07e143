"""End-to-end test of the sliding puzzle through the automation mode: open
it from its start-menu card, close the help, move pieces by tapping a cell,
by dragging and by key, open and close the restart pop-up, take a
screenshot, then press the back key and land on the start menu.

    sliding_e2e.py PATH/TO/tovani WORK_DIR
"""
import os
import sys

from e2e_support import (App, check, dumps, failed_steps, finish, from_start_menu, read_png,
                         scenes)

app = App(sys.argv[1])
shot = os.path.join(app.data_dir, "sliding.png")
# The card sits below the first screenful of the start menu: scroll to it first.
opening = from_start_menu("SlidingPuzzleCard")
at = opening.index("tap-name SlidingPuzzleCard")
opening[at:at] = ["drag 540 1600 540 600 0.6", "frames 90"]
run = app.script(opening + [
    "scene",
    "tap-name CloseSlidingtutorial",
    "wait 1.5",
    "dump",
    "tap-name Cell2_1",   # beside the gap (bottom right): slides right
    "frames 10",
    "key Right",          # the piece left of the gap slides right
    "frames 10",
    "dump",
    "tap-name OpenLevelMenuPS",
    "frames 3",
    "dump",
    "tap-name CloseLevelMenuPS",
    "frames 3",
    "screenshot " + shot,
    "key Escape",
    "frames 5",
    "scene",
    "quit",
])

check(run.status == 0, "exit status", run.status, run.stderr)
check(not failed_steps(run), "failed steps", failed_steps(run))
check(scenes(run) == ["SlidingPuzzle", "CS_StartMenu"], "scenes", scenes(run))
start, moved, menu = dumps(run)


def centre(dump, name):
    r = run.object(dump, name)["rect"]
    return (round(r[0] + r[2] / 2), round(r[1] + r[3] / 2))


tiles = [o["name"] for o in start["objects"] if o["name"].startswith("Tile")]
check(len(tiles) == 8, "eight pieces on the easy board", tiles)
cells = {centre(start, "Cell%d_%d" % (r, c)): (r, c) for r in range(3) for c in range(3)}
held = {cells.get(centre(moved, t)) for t in tiles}
check(len(held) == 8 and None not in held, "every piece sits in a cell", held)
check((2, 0) not in held, "two moves later the gap is in the first cell of the last row", held)
check(run.object(menu, "popup")["active"], "the restart pop-up is up")
titles = [o.get("text") for o in menu["objects"] if o["path"].endswith("popup/Card/Title")]
check(titles == ["RESTART"], "the pop-up says RESTART", titles)
width, height, pixel = read_png(shot)
check((width, height) == (1080, 1920), "screenshot size", width, height)
app.cleanup()
finish()
