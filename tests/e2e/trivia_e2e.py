"""End-to-end test of the trivia quiz through the automation mode: from the
start menu open "Trivia Quiz", choose a category, answer a question with a
tap and go on, take a screenshot, press the back key and land on the start
menu again.

    trivia_e2e.py PATH/TO/tovani WORK_DIR
"""
import os
import sys

from e2e_support import App, check, dumps, failed_steps, finish, from_start_menu, scenes

app = App(sys.argv[1])
shot = os.path.join(app.data_dir, "trivia.png")
run = app.script(["scene"] + from_start_menu("TriviaQuizCard") + [
    "scene",
    "tap-name ShowCategories",
    "frames 5",
    "tap-name Geography",
    "wait 1.5",
    "dump",
    "tap-name Answer1",
    "frames 10",
    "tap-name Answer2",
    "frames 10",
    "dump",
    "screenshot " + shot,
    "key Escape",
    "frames 5",
    "scene",
    "quit",
], seed=3)

check(run.status == 0, "exit status", run.status, run.stderr)
check(not failed_steps(run), "failed steps", failed_steps(run))
check(scenes(run) == ["CS_StartMenu", "CS_Game", "CS_StartMenu"], "scenes", scenes(run))
asked, answered = dumps(run)
question = run.object(asked, "GameUI/questionObject/Text")
check(question is not None and question.get("text"), "a question is on screen", question)
check(run.object(asked, "ProgressText")["text"] == "1/10", "the first of ten questions",
      run.object(asked, "ProgressText"))
slots = [run.object(answered, "Answer%d" % i) for i in range(1, 5)]
check(all(s is not None for s in slots), "four answer slots")
# Two taps: either the first was right (the result is up) or both were tried.
painted = [s["color"] for s in slots if s["color"] in ("#2fb67cff", "#e0485aff")]
check(len(painted) >= 1, "the answers tried are painted right or wrong", [s["color"] for s in slots])
check(os.path.getsize(shot) > 0, "a screenshot was written")
app.cleanup()
finish()
