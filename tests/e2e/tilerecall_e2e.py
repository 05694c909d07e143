"""End-to-end test of tile recall through the automation mode: open it from
its start-menu card, close the help, start, read the flashed tiles, find
them, tap a tile that did not flash, watch the result ring count up, then
press the back key and land on the start menu.

The run is seeded, so a first run that stops at the flash tells the second
(identical up to there) which tiles to tap.

    tilerecall_e2e.py PATH/TO/tovani WORK_DIR
"""
import os
import sys

from e2e_support import App, check, dumps, failed_steps, finish, from_start_menu, prefs, scenes

OPEN = "#5ce1e6ff"

# The card sits at the bottom of the start menu: scroll to it first.
opening = from_start_menu("TileRecallCard")
at = opening.index("tap-name TileRecallCard")
opening[at:at] = ["drag 540 1700 540 200 0.6", "frames 90"]

app = App(sys.argv[1])
flash = os.path.join(app.data_dir, "recall_flash.png")
ring = os.path.join(app.data_dir, "recall_ring.png")
prefix = ["scene"] + opening + [
    "frames 5",
    "scene",
    "tap-name CloseBrainTraintutorial",
    "frames 5",
    "tap-name StartGame",
    "wait 1.1",
    "dump",
]
probe = App(sys.argv[1])
first = probe.script(prefix + ["quit"], seed=21)
probe.cleanup()
check(first.status == 0, "first run exit status", first.status, first.stderr)
shown = dumps(first)[0]
tiles = [o for o in shown["objects"] if o["name"].startswith("Tile") and o["active"]]
targets = [o["name"] for o in tiles if o.get("color") == OPEN]
others = [o["name"] for o in tiles if o.get("color") != OPEN]
check(len(tiles) == 9, "a 3 x 3 grid", len(tiles))
check(len(targets) == 3, "three tiles flash", targets)

lines = prefix + ["screenshot " + flash, "wait 0.8"]
for name in targets[:2]:
    lines += ["tap-name " + name, "frames 20"]
lines += ["dump", "tap-name " + others[0], "frames 2", "wait 3.2", "screenshot " + ring, "dump",
          "prefs", "key Escape", "frames 5", "scene", "quit"]
run = app.script(lines, seed=21)

check(run.status == 0, "exit status", run.status, run.stderr)
check(not failed_steps(run), "failed steps", failed_steps(run))
check(scenes(run) == ["CS_StartMenu", "TileRecall", "CS_StartMenu"], "scenes", scenes(run))
_, playing, result = dumps(run)
check(run.object(playing, "score")["text"] == "2", "two points for two found tiles",
      run.object(playing, "score"))
check(run.object(playing, "countText")["text"] == "1", "one tile left to find",
      run.object(playing, "countText"))
check(run.object(result, "scoreCirlces")["active"], "the result ring is up")
check(run.object(result, "scoreTextWhenGameOver")["text"] == "2", "the result counts up to the score",
      run.object(result, "scoreTextWhenGameOver"))
check(run.object(result, "gameOverText")["text"] == "NEW BEST!", "a first game is a new best",
      run.object(result, "gameOverText"))
check(abs(run.object(result, "scoreCircleImage")["fill"] - 0.02) < 0.005, "the ring shows 2 of 100",
      run.object(result, "scoreCircleImage"))
check(prefs(run).get("HIGHSCOREbrain100") == 2, "the best score is stored", prefs(run))
check(os.path.getsize(flash) > 0 and os.path.getsize(ring) > 0, "screenshots were written")
app.cleanup()
finish()
