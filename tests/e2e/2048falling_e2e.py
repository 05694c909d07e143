"""End-to-end test of Falling 2048 through the automation mode: from the
start menu with an empty data folder open the 2048 games and the falling
game, close the first-launch help, press Play, steer the falling tile by key
and by drag, pause and resume, take a screenshot, then press the back key
and land on the start menu.

    2048falling_e2e.py PATH/TO/tovani WORK_DIR
"""
import os
import sys

from e2e_support import (App, check, dumps, failed_steps, finish, near, prefs, read_png,
                         scenes)

app = App(sys.argv[1])
shot = os.path.join(app.data_dir, "falling.png")
run = app.script([
    "frames 10",
    "tap-name AlertPositive",
    "frames 5",
    "tap-name MoreTwoOFourEightGames",
    "frames 5",
    "tap-name Falling2048Card",
    "wait 1.2",
    "scene",
    "frames 5",
    "tap-name CloseSlidingtutorial",
    "frames 5",
    "dump",
    "tap-name StartGame",
    "wait 1",
    "key Left",
    "wait 2",
    "drag 700 1000 330 1000 1.0",
    "wait 3",
    "tap-name pauseFalling",
    "frames 5",
    "dump",
    "tap-name unpauseFalling",
    "wait 4",
    "screenshot " + shot,
    "dump",
    "prefs",
    "key Escape",
    "frames 5",
    "scene",
    "quit",
], seed=4)

check(run.status == 0, "exit status", run.status, run.stderr)
check(not failed_steps(run), "failed steps", failed_steps(run))
check(scenes(run) == ["2048Falling", "CS_StartMenu"], "scenes", scenes(run))
start, paused, played = dumps(run)[:3]


def active(dump, name):
    o = run.object(dump, name)
    return bool(o and o["active"])


check(active(start, "StartGame") and active(start, "title"), "the start screen is up")
check(start["timeScale"] == 0, "the start screen holds the clock", start["timeScale"])
check(active(paused, "pausePanel") and paused["timeScale"] == 0, "the pause panel stops time")
check(not active(played, "pausePanel") and played["timeScale"] == 1, "playing again")
check(not active(played, "StartGame"), "the start screen is gone")

# The well shows tiles with numbers: at least the ones that fell.
tiles = [o for o in played["objects"]
         if o["path"].startswith("mainCanvas/board/cells/Cell") and o["name"] == "Number"
         and o["active"] and o.get("text", "").isdigit()]
check(len(tiles) >= 2, "tiles in the well", [t["text"] for t in tiles])
stored = prefs(run)
check(stored.get("Falling048Tutorial") == 1, "closing the help stored its key", stored)
check(stored.get("SoundPreference") == 1, "effects on as the app's sound switch says", stored)

width, height, pixel = read_png(shot)
check((width, height) == (1080, 1920), "screenshot size", width, height)
# The empty cells of the well are drawn in their own colour.
well = [pixel(x, 1380) for x in range(80, 1000, 23)]
check(any(near(p, 0x2E366C, 8) for p in well), "empty cells of the well in the screenshot")
app.cleanup()
finish()
