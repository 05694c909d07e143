"""End-to-end test of energy-link through the automation mode: from the start
menu open the title, go to the level menu, open level 1, close the help,
trace the level with the finger (a screenshot mid-trace), win it, and take
the win panel; then Escape lands on the start menu. A second run on a fresh
data folder fails an attempt by tracing a line twice.

    energylink_e2e.py PATH/TO/tovani WORK_DIR
"""
import json
import math
import os
import sys

from e2e_support import App, check, dumps, failed_steps, finish, from_start_menu, prefs, scenes

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
LEVELS = os.path.join(SOURCE, "content", "datas", "datas")
first_level = json.loads(open(LEVELS).readline())
path = [int(k) for k in first_level[2]]

app = App(sys.argv[1])
work = sys.argv[2] if len(sys.argv) > 2 else app.data_dir
os.makedirs(work, exist_ok=True)


def centre(obj):
    x, y, w, h = obj["rect"]
    return x + w / 2, y + h / 2


# Where the nodes of level 1 stand on screen (the same on every run).
probe = app.script(["frames 5", "dump", "quit"], scene="Game")
check(probe.status == 0, "probe exit status", probe.status, probe.stderr)
node_at = {}
for o in dumps(probe)[0]["objects"]:
    if o["name"].startswith("node_") and o["active"]:
        node_at[int(o["name"][5:])] = centre(o)
check(sorted(node_at) == list(range(1, len(first_level[0]) + 1)), "every node on screen", node_at)


def trace_steps(stops, release=True):
    """down on the first stop, moves along each line in small steps, up."""
    x, y = node_at[stops[0]]
    steps = ["down %d %d" % (x, y)]
    for k in stops[1:]:
        tx, ty = node_at[k]
        n = max(2, int(math.hypot(tx - x, ty - y) / 30))
        for i in range(1, n + 1):
            steps.append("move %d %d" % (x + (tx - x) * i / n, y + (ty - y) * i / n))
        x, y = tx, ty
    if release:
        steps.append("up %d %d" % (x, y))
    return steps


shots = {name: os.path.join(work, "energylink_%s.png" % name) for name in ("title", "menu", "trace", "win")}
mid = tuple((a + b) / 2 for a, b in zip(node_at[path[-2]], node_at[path[-1]]))
end = node_at[path[-1]]
finish_steps = ["move %d %d" % (mid[0] + (end[0] - mid[0]) * i / 4, mid[1] + (end[1] - mid[1]) * i / 4)
                for i in range(1, 5)] + ["up %d %d" % end]

# The card sits below the first screenful of the start menu: scroll to it first.
opening = from_start_menu("EnergyLinkCard")
card = opening.index("tap-name EnergyLinkCard")
opening[card:card] = ["drag 540 1600 540 500 0.6", "frames 90"]
lines = opening + [
    "scene",
    "wait 1.2",
    "screenshot " + shots["title"],
    "tap-name btnStart",
    "wait 1.3",
    "scene",
    "wait 1.1",
    "screenshot " + shots["menu"],
    "dump",
    "tap-name level1",
    "wait 1.3",
    "scene",
    "frames 3",
    "tap-name CloseDotstutorial",
    "wait 1.1",
] + trace_steps(path[:-1], release=False) + [
    # Halfway along the last line, so the rubber band shows.
    "move %d %d" % mid,
    "frames 20",
    "screenshot " + shots["trace"],
] + finish_steps + [
    "wait 1.5",
    "screenshot " + shots["win"],
    "dump",
    "prefs",
    "key Escape",
    "frames 5",
    "scene",
    "quit",
]
run = app.script(lines, seed=3, headless=False)
check(run.status == 0, "exit status", run.status, run.stderr[-2000:])
check(not failed_steps(run), "failed steps", failed_steps(run))
check(scenes(run) == ["MainMenu", "LevelMenu", "Game", "CS_StartMenu"], "scenes", scenes(run))
menu, won = dumps(run)
check(run.object(menu, "level1")["active"], "level 1 is open")
check(run.object(menu, "level2") is None, "level 2 is locked")
check(run.object(menu, "dot_25") is not None, "26 page dots")
check(run.object(won, "PanelWin")["active"], "the win panel is up")
star_rows = [o for o in won["objects"] if o["path"].startswith("GameUI/PanelWin/Card/star") and o["active"]
             and o["name"].startswith("star")]
check(len(star_rows) == 1 and star_rows[0]["name"] == "star3", "three stars for a quick win",
      [o["name"] for o in star_rows])
lit = [o for o in won["objects"] if o["path"].endswith("/mc") and "linkLine_" in o["path"]]
check(len(lit) == len(first_level[1]) and all(o["color"] == "#3399ccff" for o in lit), "every line lit",
      [(o["path"], o["color"]) for o in lit])
stored = prefs(run)
check(stored.get("levelPassed") == 1, "level 2 unlocked", stored)
check(stored.get("levelStar_0") == 3, "three stars stored", stored)
check(stored.get("Dotsfirstlaunch") == 1, "the help was closed once", stored)
for name, shot in shots.items():
    check(os.path.exists(shot) and os.path.getsize(shot) > 0, "screenshot " + name)

# A line traced twice turns red and stops the attempt (level 1 again, on a fresh data folder).
app.cleanup()
app = App(sys.argv[1])
fail = app.script(["frames 5", "tap-name CloseDotstutorial", "frames 70"] + trace_steps(path[:2] + path[:1]) +
                  ["frames 30", "dump", "key Escape", "frames 5", "scene", "quit"], scene="Game")
check(fail.status == 0, "fail run exit status", fail.status, fail.stderr[-2000:])
a, b = sorted(path[:2])
red = fail.object(dumps(fail)[0], "GameUI/chessboard/container/linkLine_%d_%d/mc" % (a, b))
check(red is not None and red["color"] == "#ff0000ff", "the line traced twice is red", red)
check(scenes(fail)[-1] == "CS_StartMenu", "Escape leaves for the start menu", scenes(fail))

app.cleanup()
finish()
