"""End-to-end test of Memory through the automation mode: open it from its
start-menu card, close the help, turn cards by name and by key, open the
level panel (the clock stops), take a screenshot, then press the back key
and land on the start menu.

    memory_e2e.py PATH/TO/tovani WORK_DIR
"""
import os
import sys

from e2e_support import (App, check, dumps, failed_steps, finish, from_start_menu, prefs,
                         read_png, scenes)

app = App(sys.argv[1])
shot = os.path.join(app.data_dir, "memory.png")
# The card sits below the first screenful of the start menu: scroll to it first.
opening = from_start_menu("MemoryCard")
at = opening.index("tap-name MemoryCard")
opening[at:at] = ["drag 540 1600 540 600 0.6", "frames 90"]
run = app.script(opening + [
    "scene",
    "tap-name CloseMemorytutorial",
    "wait 1.5",
    "tap-name Card0",
    "wait 1",
    "tap-name Card1",
    "wait 1",
    "key Right",
    "key Right",
    "key Space",
    "wait 0.3",
    "screenshot " + shot,
    "dump",
    "tap-name openLevelUI",
    "wait 1",
    "dump",
    "wait 1",
    "dump",
    "tap-name startLevel",
    "frames 3",
    "prefs",
    "key Escape",
    "frames 5",
    "scene",
    "quit",
])

check(run.status == 0, "exit status", run.status, run.stderr)
check(not failed_steps(run), "failed steps", failed_steps(run))
check(scenes(run) == ["Memory", "CS_StartMenu"], "scenes", scenes(run))
played, paused, later = dumps(run)
cards = [o for o in played["objects"] if o["name"].startswith("Card") and o["name"][4:].isdigit()]
check(len(cards) == 12, "the easy grid holds 12 cards", len(cards))
check(run.object(played, "pairsLeftLabel")["text"] in ("5", "6"), "pairs left shown",
      run.object(played, "pairsLeftLabel")["text"])
check(run.object(played, "timerLabel")["text"] != "0.0", "the clock runs after the first card")
check(run.object(paused, "startLevelUI")["active"], "the level panel is up")
check(paused["timeScale"] == 0, "the level panel stops the clock", paused["timeScale"])
check(run.object(paused, "timerLabel")["text"] == run.object(later, "timerLabel")["text"],
      "the shown time stands still while paused")
check(prefs(run).get("Memoryfirstlaunch") == 1, "closing the help stored its key", prefs(run))
width, height, pixel = read_png(shot)
check((width, height) == (1080, 1920), "screenshot size", width, height)
app.cleanup()
finish()
