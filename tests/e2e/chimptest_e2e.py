"""End-to-end test of the chimp test through the automation mode: open it
from its start-menu card, close the help, study the numbers, start, tap them
in order, see the next trial of six, then press the back key and land on the
start menu.

    chimptest_e2e.py PATH/TO/tovani WORK_DIR
"""
import os
import sys

from e2e_support import App, check, dumps, failed_steps, finish, from_start_menu, prefs, scenes

# The card sits at the bottom of the start menu: scroll to it first.
opening = from_start_menu("ChimpTestCard")
at = opening.index("tap-name ChimpTestCard")
opening[at:at] = ["drag 540 1700 540 200 0.6", "frames 90"]

app = App(sys.argv[1])
shown = os.path.join(app.data_dir, "chimp_shown.png")
hidden = os.path.join(app.data_dir, "chimp_hidden.png")
lines = ["scene"] + opening + [
    "frames 5",
    "scene",
    "tap-name closeHelperScreenBTN",
    "frames 30",
    "screenshot " + shown,
    "tap-name MasterStart",
    "frames 3",
    "screenshot " + hidden,
    "dump",
]
for n in range(1, 6):
    lines += ["tap-name Number%d" % n, "frames 2"]
lines += [
    "wait 3.2",
    "dump",
    "prefs",
    "key Escape",
    "frames 5",
    "scene",
    "quit",
]
run = app.script(lines, seed=9)

check(run.status == 0, "exit status", run.status, run.stderr)
check(not failed_steps(run), "failed steps", failed_steps(run))
check(scenes(run) == ["CS_StartMenu", "ChimpTest", "CS_StartMenu"], "scenes", scenes(run))
playing, next_trial = dumps(run)
check(not run.object(playing, "MasterStart")["active"], "START hides once pressed")
def shown_text(dump, name):
    """The text shown on an object or on the first of its children with one."""
    for o in dump["objects"]:
        if (o["name"] == name or "/" + name + "/" in o["path"]) and "text" in o:
            return o["text"]
    return None


check(shown_text(next_trial, "ButtonScore") == "5", "the trial of five was won",
      shown_text(next_trial, "ButtonScore"))
check(run.object(next_trial, "Number6")["active"], "the next trial has a sixth number")
check(run.object(next_trial, "MasterStart")["active"], "the next trial waits for START")
check(prefs(run).get("chimpfirstlaunch") == 1, "closing the help stored its key", prefs(run))
check(os.path.getsize(shown) > 0 and os.path.getsize(hidden) > 0, "screenshots were written")
app.cleanup()
finish()
