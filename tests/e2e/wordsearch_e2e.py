"""End-to-end test of the word search through the automation mode: from the
start menu open the game, close the help, choose a category, read the grid
from the dump, draw a line over a word found in it, take a screenshot, then
press the back key and land on the start menu.

    wordsearch_e2e.py PATH/TO/tovani WORK_DIR
"""
import os
import shutil
import sys

from e2e_support import App, check, dumps, failed_steps, finish, from_start_menu, prefs, scenes

STEPS = [(0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1)]


def grid_of(run, dump):
    """{(x, y): (letter, centre)} and the grid side, from the dump's cells."""
    cells = {}
    for o in dump["objects"]:
        name = o["name"]
        if o["path"].startswith("GameUI/Board/Grid/Cell") and o["path"].count("/") == 3 and o["active"]:
            y, x = (int(v) for v in name[4:].split("_"))
            label = run.object(dump, o["path"] + "/label")
            r = o["rect"]
            cells[(x, y)] = (label.get("text", ""), (r[0] + r[2] / 2, r[1] + r[3] / 2))
    size = max(x for x, _ in cells) + 1 if cells else 0
    return cells, size


def find_word(cells, size, word):
    """The first and last cell of `word` laid straight in the grid, or None."""
    for (x, y) in cells:
        for dx, dy in STEPS:
            ex, ey = x + dx * (len(word) - 1), y + dy * (len(word) - 1)
            if not (0 <= ex < size and 0 <= ey < size):
                continue
            if all(cells[(x + dx * k, y + dy * k)][0] == word[k] for k in range(len(word))):
                return (x, y), (ex, ey)
    return None




def to_card(card):
    """From the start menu to the game: its card sits at the foot of the first screenful, so
    the list is scrolled up a little first."""
    opening = from_start_menu(card)
    at = opening.index("tap-name " + card)
    opening[at:at] = ["drag 540 1500 540 1100 0.6", "frames 90"]
    return opening


app = App(sys.argv[1])
opening = to_card("WordSearchCard") + [
    "scene",
    "tap-name CloseWordSearchtutorial",
    "wait 1.5",
    "tap-name 5",
    "wait 2.5",
    "dump",
]
first = app.script(opening, seed=9)
check(first.status == 0, "exit status of the first run", first.status, first.stderr)
check(not failed_steps(first), "failed steps of the first run", failed_steps(first))
check(scenes(first) == ["WordSearch"], "the card opens the word search", scenes(first))
shown = dumps(first)[-1]
cells, size = grid_of(first, shown)
words = [o["text"] for o in shown["objects"]
         if o["path"].startswith("GameUI/LowerPanelCntrl/wordLabelList/wordLabel") and o["name"] == "word"]
check(size >= 8 and len(cells) == size * size, "a full grid is shown", size, len(cells))
check(len(words) >= 6, "the word list is shown", words)

found = None
for index, word in enumerate(words):
    ends = find_word(cells, size, word)
    if ends:
        found = (index, word, ends)
        break
check(found is not None, "a listed word can be read in the grid", words)

if found:
    index, word, (start, end) = found
    # Drawn from its last letter back to its first.
    (x1, y1), (x2, y2) = cells[end][1], cells[start][1]
    shot = app.path("wordsearch.png")
    # The same seed and the same steps on a fresh data folder give the same puzzle again.
    shutil.rmtree(app.path("data"), ignore_errors=True)
    run = app.script(opening + [
        "drag %.1f %.1f %.1f %.1f 0.3" % (x1, y1, x2, y2),
        "frames 10",
        "screenshot " + shot,
        "dump",
        "prefs",
        "key Escape",
        "frames 5",
        "scene",
        "quit",
    ], seed=9)
    check(run.status == 0, "exit status", run.status, run.stderr)
    check(not failed_steps(run), "failed steps", failed_steps(run))
    check(scenes(run) == ["WordSearch", "CS_StartMenu"], "Escape returns to the start menu", scenes(run))
    after = dumps(run)[-1]
    label = "GameUI/LowerPanelCntrl/wordLabelList/wordLabel%d" % index
    check(run.object(after, label + "/checkmarkHolder/labelCheckmark")["active"], "the word is ticked", word)
    s, e = start[1] * size + start[0], end[1] * size + end[0]
    lines = [o["name"] for o in after["objects"] if o["path"].startswith("GameUI/Board/Lines/")]
    check("%d-%d" % (e, s) in lines, "the line stays on the word", lines)
    check(prefs(run).get("WordSearchfirstlaunch") == 1, "closing the help stored its key", prefs(run))
    check(os.path.getsize(shot) > 0, "a screenshot was written")
app.cleanup()
finish()
