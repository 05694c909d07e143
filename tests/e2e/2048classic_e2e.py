"""End-to-end test of Classic 2048 through the app's automation mode: from
the start menu with an empty data folder, open the 2048 games and the
classic game, close the first-launch help, play two moves by key and two
by swipe, take a screenshot, then press the back key and land on the
start menu again. A second run opens the game again: the board left behind
is offered (CONTINUE), comes back as it was, and Ctrl+Z takes the moves
made since back to it.

    2048classic_e2e.py PATH/TO/tovani WORK_DIR
"""
import os
import sys

from e2e_support import App, check, dumps, failed_steps, finish, prefs, scenes

CELLS = "Canvas2048C/Board/Cells/"


def board(run, dump):
    """{"r,c": value} of the tiles shown in a dump."""
    shown = {}
    for r in range(4):
        for c in range(4):
            tile = run.object(dump, "%sCell_%d_%d/NumberedCell" % (CELLS, r, c))
            number = run.object(dump, "%sCell_%d_%d/NumberedCell/Number" % (CELLS, r, c))
            if not check(tile is not None and number is not None,
                         "cell %d,%d and its NumberedCell are dumped" % (r, c)):
                continue
            if tile["active"]:
                shown["%d,%d" % (r, c)] = int(number["text"])
    return shown


app = App(sys.argv[1])
shot = app.path("midplay.png")
play = app.script([
    "frames 10", "tap-name AlertPositive", "frames 5",
    "tap-name MoreTwoOFourEightGames", "frames 5",
    "tap-name Classic2048Card", "wait 1.2",
    "scene",
    "frames 5", "tap-name CloseSlidingtutorial", "frames 5",
    "key Left", "frames 20",
    "key Down", "frames 20",
    "drag 540 1160 900 1160 0.15", "frames 20",
    "drag 540 1300 540 900 0.15", "frames 2",
    "screenshot " + shot,
    "frames 30",
    "dump",
    "prefs",
    "key Escape", "frames 5",
    "scene",
    "quit",
], seed=3)

check(play.status == 0, "exit status", play.status, play.stderr)
check(not failed_steps(play), "failed steps", failed_steps(play))
check(scenes(play) == ["Quorvel/Scenes/2048Classic", "CS_StartMenu"], "scenes", scenes(play))
dump = dumps(play)[0]
left = board(play, dump)
# Two tiles at the start and one after each move that changed the board;
# four moves with at most a merge or two leave more than two tiles.
check(len(left) >= 3, "the moves added tiles", left)
for cell, v in left.items():
    check(v >= 2 and not v & (v - 1), "cell %s shows a power of two" % cell, v)
score = play.object(dump, "Canvas2048C/ScoreBox/ScoreText")["text"]
best = play.object(dump, "Canvas2048C/BestBox/HighScoreText")["text"]
stored = prefs(play)
check(stored.get("HighScore") == int(score) and best == score,
      "the first game's score is the best score", score, best, stored.get("HighScore"))
check(stored.get("Classic2048firstlaunch") == 1, "closing the help stored its key", stored)
check(not play.object(dump, "Canvas2048C/Board/gameOverPanel")["active"],
      "no game-over panel after four moves")
check(os.path.getsize(shot) > 0, "a screenshot was written")
check(os.path.isfile(app.path("data/resume_2048classic.json")),
      "a resume file after leaving a game in play")

again = app.script([
    "frames 5", "tap-name MoreTwoOFourEightGames", "frames 5",
    "tap-name Classic2048Card", "wait 1.2",
    "dump",
    "key Return", "frames 5",
    "dump",
    "key Left", "frames 20", "key Up", "frames 20",
    "key Right", "frames 20", "key Down", "frames 20",
    "dump",
    "key Ctrl+z", "key Ctrl+z", "key Ctrl+z", "key Ctrl+z", "frames 5",
    "dump",
    "quit",
], seed=4)

check(again.status == 0, "second run's exit status", again.status, again.stderr)
check(not failed_steps(again), "failed steps of the second run", failed_steps(again))
found = dumps(again)
if check(len(found) == 4, "four dumps", len(found)):
    asked, continued, moved, undone = found
    check(again.object(asked, "Canvas2048C/confirmPanel")["active"],
          "the game left behind is offered")
    check(again.object(asked, "Canvas2048C/confirmPanel/Card/ConfirmYes/Text")["text"] ==
          "CONTINUE", "the first answer is CONTINUE")
    check(board(again, asked) == left, "the offered board is the one left behind",
          board(again, asked), left)
    check(not again.object(continued, "Canvas2048C/confirmPanel")["active"] and
          board(again, continued) == left, "Return continues the board left behind",
          board(again, continued))
    check(board(again, moved) != left, "four moves changed the board")
    check(board(again, undone) == left, "Ctrl+Z takes the four moves back", board(again, undone))
app.cleanup()
finish()
