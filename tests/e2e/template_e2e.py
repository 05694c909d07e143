"""End-to-end test of the template game through the automation mode: open
the scene, close the help, press lamps by name and by key, pause and resume,
take a screenshot, then press the back key and land on the start menu.

    template_e2e.py PATH/TO/tovani WORK_DIR
"""
import os
import sys

from e2e_support import App, check, dumps, failed_steps, finish, prefs, scenes

app = App(sys.argv[1])
shot = os.path.join(app.data_dir, "lights.png")
run = app.script([
    "frames 5",
    "scene",
    "tap-name CloseLightstutorial",
    "frames 3",
    "tap-name Lamp1_1",
    "frames 3",
    "key Right",
    "key Space",
    "frames 3",
    "tap-name OpenPauseDialog",
    "frames 3",
    "dump",
    "tap-name ClosePauseDialog",
    "frames 3",
    "screenshot " + shot,
    "dump",
    "prefs",
    "key Escape",
    "frames 5",
    "scene",
    "quit",
], scene="Template", seed=5)

check(run.status == 0, "exit status", run.status, run.stderr)
check(not failed_steps(run), "failed steps", failed_steps(run))
check(scenes(run) == ["Template", "CS_StartMenu"], "scenes", scenes(run))
paused, played = dumps(run)
check(run.object(paused, "pausePanel")["active"], "the pause panel is up")
check(not run.object(played, "pausePanel")["active"], "the pause panel is closed")
check(run.object(played, "movesText")["text"] == "2", "two moves counted",
      run.object(played, "movesText")["text"])
check(prefs(run).get("Lightsfirstlaunch") == 1, "closing the help stored its key", prefs(run))
check(os.path.getsize(shot) > 0, "a screenshot was written")
app.cleanup()
finish()
