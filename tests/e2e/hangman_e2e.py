"""End-to-end test of hangman through the automation mode: from the start
menu open the game, close the help, try letters by tapping keys and by
typing, take a screenshot, then press the back key and land on the start
menu.

    hangman_e2e.py PATH/TO/tovani WORK_DIR
"""
import os
import sys

from e2e_support import App, check, dumps, failed_steps, finish, from_start_menu, scenes



def to_card(card):
    """From the start menu to the game: its card sits below the first screenful, so the list
    is scrolled to it first."""
    opening = from_start_menu(card)
    at = opening.index("tap-name " + card)
    opening[at:at] = ["drag 540 1600 540 500 0.6", "frames 90"]
    return opening


app = App(sys.argv[1])
shot = os.path.join(app.data_dir, "hangman.png")
run = app.script(to_card("HangmanCard") + [
    "scene",
    "tap-name CloseHangMantutorial",
    "frames 3",
    "dump",
    "tap-name E",
    "tap-name A",
    "type ST",
    "frames 3",
    "screenshot " + shot,
    "dump",
    "key Escape",
    "frames 5",
    "scene",
    "quit",
], seed=4)

check(run.status == 0, "exit status", run.status, run.stderr)
check(not failed_steps(run), "failed steps", failed_steps(run))
check(scenes(run) == ["Hangman", "CS_StartMenu"], "the card opens hangman and Escape returns", scenes(run))
before, after = dumps(run)
word = run.object(before, "UISolveText")["text"]
check("_" in word and "-" * 3 not in word, "the word starts hidden", word)
check(run.object(before, "UITopicText")["text"] != "", "a topic is shown")
for key in "EAST":
    check(not run.object(after, "GameUI/Keyboard/" + key)["interactable"], "a tried key is spent", key)
check(run.object(after, "GameUI/Keyboard/Q")["interactable"], "an untried key is not")
shown = run.object(after, "UISolveText")["text"]
wrong = [s for s in after["objects"] if s["name"].startswith("hangmanState") and s["active"]]
check(len(wrong) == 1, "one gallows picture shows", [s["name"] for s in wrong])
check(os.path.getsize(shot) > 0, "a screenshot was written")
app.cleanup()
finish()
