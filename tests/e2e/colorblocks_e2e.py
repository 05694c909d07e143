"""End-to-end test of Color Blocks through the automation mode: from the
start menu with an empty data folder open the game, close the first-launch
help, press Play, drag a piece onto the board, turn another by a tap and by
key, pause and resume, take a screenshot, then press the back key and land
on the start menu.

    colorblocks_e2e.py PATH/TO/tovani WORK_DIR
"""
import os
import sys

from e2e_support import (App, check, dumps, failed_steps, finish, from_start_menu, prefs,
                         read_png, scenes)

app = App(sys.argv[1])
shot = os.path.join(app.data_dir, "colorblocks.png")
# The card sits at the foot of the first screenful of the start menu:
# scroll up a little first.
opening = from_start_menu("ColorBlocksCard")
at = opening.index("tap-name ColorBlocksCard")
opening[at:at] = ["drag 540 1500 540 1000 0.6", "frames 90"]
run = app.script(opening + [
    "scene",
    "frames 5",
    "tap-name CloseSlidingtutorial",
    "frames 5",
    "tap-name playBtn",
    "wait 1",
    "dump",
    # The middle piece of the bar, carried up onto the board.
    "drag 540 1590 540 900 0.3",
    "wait 1",
    # The left piece: a tap turns it, then key 1 turns it again.
    "tap 180 1590",
    "wait 1",
    "key 1",
    "wait 1.5",
    "dump",
    "tap-name pauseBtn",
    "frames 5",
    "dump",
    "tap-name ClosePauseDialog",
    "frames 5",
    "screenshot " + shot,
    "prefs",
    "key Escape",
    "frames 5",
    "scene",
    "quit",
], seed=4)

check(run.status == 0, "exit status", run.status, run.stderr)
check(not failed_steps(run), "failed steps", failed_steps(run))
check(scenes(run) == ["ColorBlocks", "CS_StartMenu"], "scenes", scenes(run))
started, played, paused = dumps(run)


def active(dump, name):
    o = run.object(dump, name)
    return bool(o and o["active"])


def landed(dump):
    return [o for o in dump["objects"]
            if o["name"] == "PentominoUnit" and o["path"].startswith("Board/gridUnitList/")
            and o["active"]]


check(active(started, "pentominoBar"), "the bar is up once the game has started")
check(not active(started, "playBtn"), "the start screen has gone")
check(run.object(started, "score")["text"] == "0", "the score starts at 0")
check(len(landed(started)) == 0, "the board starts empty")
check(len(landed(played)) >= 1, "the dragged piece landed on the board", len(landed(played)))
check(run.object(played, "PentominoHolder1") is None, "the placed piece left the bar")
check(active(paused, "pauseDialog"), "the pause dialog is up")
check(not active(paused, "pentominoBar"), "the bar is hidden while paused")
check(prefs(run).get("BlocksTutorial") == 1, "closing the help stored its key", prefs(run))

# A landed square is drawn in one of the game's colours, not the empty cell's.
width, height, pixel = read_png(shot)
check((width, height) == (1080, 1920), "screenshot size", width, height)
square = landed(played)[0]["rect"] if landed(played) else [0, 0, 0, 0]
r, g, b, _ = pixel(int(square[0] + square[2] / 2), int(square[1] + square[3] / 2))
check(max(r, g, b) > 150, "a landed square is bright on the dark board", (r, g, b))
app.cleanup()
finish()
