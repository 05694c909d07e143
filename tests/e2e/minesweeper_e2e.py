"""End-to-end test of the minesweeper through the app's automation mode:
from the start menu with an empty data folder, open the game, close the
first-launch help, open a few tiles, plant a flag, take a screenshot,
then press the back key and land on the start menu again.

    minesweeper_e2e.py PATH/TO/tovani WORK_DIR
"""
import os
import sys

from e2e_support import App, check, dumps, failed_steps, finish, from_start_menu, prefs, scenes

app = App(sys.argv[1])
shot = app.path("midplay.png")
play = app.script(from_start_menu("MinesweeperCard") + [
    "scene",
    "frames 5", "tap-name CloseMStutorial",
    "frames 5", "tap-name tile_4_4",
    "frames 5", "tap-name tile_0_8",
    "frames 5", "tap-name flagOff", "tap-name tile_8_0",
    "frames 60",
    "screenshot " + shot,
    "dump",
    "prefs",
    "key Escape", "frames 5",
    "scene",
    "quit",
], seed=3)

check(play.status == 0, "exit status", play.status, play.stderr)
check(not failed_steps(play), "failed steps", failed_steps(play))
check(scenes(play) == ["MSGame", "CS_StartMenu"], "scenes", scenes(play))
found = dumps(play)
if check(len(found) == 1, "one dump", len(found)):
    objects = {o["path"]: o for o in found[0]["objects"]}
    tiles = [o for p, o in objects.items() if p.startswith("Board/tile_") and p.count("/") == 1]
    check(len(tiles) == 81, "81 tiles on the board", len(tiles))
    check(any(o.get("sprite") != "tile_closed" for o in tiles), "a tile changed after the taps")
    check(any(o["active"] for p, o in objects.items() if p.endswith("/flagOn")),
          "flag mode is shown as on")
    check(not any(o["active"] for p, o in objects.items() if p.endswith("/MStutorial")),
          "the help panel is closed")
check(prefs(play).get("MSfirstlaunch") == 1, "closing the help stored MSfirstlaunch", prefs(play))
check(os.path.isfile(shot) and os.path.getsize(shot) > 0, "a screenshot was written")
app.cleanup()
finish()
