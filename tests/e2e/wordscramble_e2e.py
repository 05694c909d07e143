"""End-to-end test of Word Scramble through the automation mode: open it from
its start-menu card, close the help, start the first level, trace a word by
dragging across its tiles, take a screenshot, press the back key and land on
the start menu; then open it again and find the level resumed.

    wordscramble_e2e.py PATH/TO/tovani WORK_DIR
"""
import os
import sys

from e2e_support import App, check, dumps, failed_steps, finish, from_start_menu, scenes

app = App(sys.argv[1])
shot = os.path.join(app.data_dir, "wordscramble.png")


def tiles(dump):
    """{cell: (letter, centre x, centre y)} of the letter tiles on the board."""
    found = {}
    for o in dump["objects"]:
        name = o["name"]
        if not (o["active"] and name.startswith("LetterTile") and name[10:].isdigit()):
            continue
        if "/letterTileContainer/" not in o["path"]:
            continue
        texts = [c.get("text") for c in dump["objects"]
                 if c["path"].startswith(o["path"] + "/") and c.get("text")]
        x, y, w, h = o["rect"]
        found[int(name[10:])] = (texts[0] if texts else "", x + w / 2, y + h / 2)
    return found


def neighbours(a, b, n):
    return a != b and abs(a // n - b // n) < 2 and abs(a % n - b % n) < 2


def paths(word, board, n, free):
    """Every path of neighbouring free cells that spells the word."""
    out = []

    def grow(path):
        if len(path) == len(word):
            out.append(list(path))
            return
        for c in free:
            if c not in path and board[c][0] == word[len(path)] and (
                    not path or neighbours(path[-1], c, n)):
                grow(path + [c])
    grow([])
    return out


def cover(words, board, n, free):
    """A path per word that together use every free cell once, or None."""
    if not words:
        return [] if not free else None
    for p in paths(words[0], board, n, free):
        rest = cover(words[1:], board, n, free - set(p))
        if rest is not None:
            return [p] + rest
    return None


# First visit: open the game, close its help, start level 1 and look at the board.
first = app.script(from_start_menu("WordScrambleCard") + [
    "scene",
    "tap-name CloseSlidingtutorial",
    "frames 20",
    "tap-name OnContinueButtonClicked",
    "wait 0.6",
    "dump",
    "quit",
])
check(first.status == 0, "exit status", first.status, first.stderr)
check(not failed_steps(first), "failed steps", failed_steps(first))
check(scenes(first) == ["WordScramble"], "the card opens Word Scramble", scenes(first))
board = tiles(dumps(first)[0])
n = int(round(len(board) ** 0.5))
check(n * n == len(board) and n >= 3, "a square board of tiles", sorted(board))

source = os.path.join(os.path.dirname(__file__), "..", "..", "content", "WordGameBoardFiles",
                      "Fruit_0.txt")
words = open(source).read().split(",")[2].split("_")
solution = cover(words, board, n, set(board))
check(solution is not None, "the board on screen can be traced", words)

# Second visit: the level is resumed; trace its first word with the mouse.
trace = solution[0] if solution else []
steps = []
if trace:
    _, x, y = board[trace[0]]
    steps.append("down %d %d" % (x, y))
    for cell in trace[1:]:
        _, nx, ny = board[cell]
        for k in (1, 2, 3):
            steps.append("move %d %d" % (x + (nx - x) * k / 3, y + (ny - y) * k / 3))
        x, y = nx, ny
    steps += ["screenshot " + shot, "up %d %d" % (x, y)]
second = app.script(["frames 10", "tap-name WordScrambleCard", "wait 1.2", "scene",
                     "tap-name OnContinueButtonClicked", "wait 0.6"] + steps + [
    "wait 0.8",
    "dump",
    "key Escape",
    "frames 5",
    "scene",
    "quit",
])
check(second.status == 0, "exit status", second.status, second.stderr)
check(not failed_steps(second), "failed steps", failed_steps(second))
check(scenes(second) == ["WordScramble", "CS_StartMenu"], "Escape returns to the start menu",
      scenes(second))
after = dumps(second)[0]
left = tiles(after)
check(trace and all(c not in left for c in trace), "the traced word's tiles left the board",
      trace, sorted(left))
shown = sorted(o["path"] for o in after["objects"]
               if o["active"] and o["name"].startswith("LetterTile") and
               "/animationContainer/" in o["path"])
check(len(shown) == len(trace), "the word's letters flew into the word grid", shown)
save = open(os.path.join(app.data_dir, "data", "save.dat"), "rb").read()
check(b'"foundWords":[True,False]' in save, "the found word is saved", save[:200])
check(os.path.getsize(shot) > 0, "a screenshot was written mid-trace")
app.cleanup()
finish()
