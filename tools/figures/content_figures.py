#!/usr/bin/env python3
"""Figures on the shipped crossword and Word Scramble content.

    content_figures.py CONTENT_DIR [--daily-rule random|schedule]

Crossword: how often an entry repeats an answer (and an answer with the same
clue) met before in play order, the share of crossword-only words, entry
lengths, block share, solid 2 x 2 blocks, mini shapes, how widely an answer
is spread over the puzzles, and how the clues ramp through each section.
Word Scramble: the chance that the daily puzzle repeats within 7 and 14
days, under the rule given (random: a uniform draw each day, as the game
once did; schedule: the shuffled order the game walks now)."""
import json
import os
import sys
from collections import Counter, defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from daily_schedule import daily_index  # noqa: E402

# Words met mostly in crosswords (old words, abbreviations, letter names).
CROSSWORD_ONLY = set("""ORA NEE ERE ONO ASEA ALEE ERNE ESNE OLEO ANOA ETUI ORT AAL ENE ESE NNE
SSE SSW WSW ENS ESS ELL EME OKA ALAI AMAH ANIL ARAL ASTA ESTE EPEE OBI ADIT ODEA SERE ERSE
EROSE ETAS STERE OLIO OGEE NENE EER OER EEN TSE ULU AGHA RIA TET TIL EFT ADZE ANA ALB ABA
AGA ALA ANSA ARETE ARIOSO ASTI ATRA AVE EDDA EGAD ELHI EMU ENOL ENOW ERAT ESAU ESTOP ETH
IRA ISBA LEA LEK NAE NAN NOH OCA OKRA OLLA OONA OTT OXO RAJ RHO SHA SIB SRI STOA TAO TOR
TSAR UNAU UTE""".split())


def read_puzzle(path):
    lines = open(path, encoding="utf-8").read().replace("\r", "").split("\n")
    n = int(lines[1])
    grid = []
    for r in range(n):
        row = ""
        for c in range(n):
            f = lines[2 + r * n + c].split("\t")
            row += "#" if f[0] == "1" else f[3].upper()
        grid.append(row)
    at = 2 + n * n
    clues = {}
    for across in (True, False):
        count = int(lines[at])
        at += 1
        for _ in range(count):
            f = lines[at].split("\t")
            clues[(int(f[0]), across)] = f[2]
            at += 1
    return grid, clues


def words(grid):
    n = len(grid)
    out = []
    number = 0
    for r in range(n):
        for c in range(n):
            if grid[r][c] == "#":
                continue
            starts_a = (c == 0 or grid[r][c - 1] == "#") and c + 1 < n and grid[r][c + 1] != "#"
            starts_d = (r == 0 or grid[r - 1][c] == "#") and r + 1 < n and grid[r + 1][c] != "#"
            if not (starts_a or starts_d):
                continue
            number += 1
            if starts_a:
                w = ""
                k = c
                while k < n and grid[r][k] != "#":
                    w += grid[r][k]
                    k += 1
                out.append((number, True, w))
            if starts_d:
                w = ""
                k = r
                while k < n and grid[k][c] != "#":
                    w += grid[k][c]
                    k += 1
                out.append((number, False, w))
    return out


def canonical(grid):
    n = len(grid)
    forms = []
    for t in range(8):
        s = ""
        for r in range(n):
            for c in range(n):
                x, y = r, c
                if t & 1:
                    x, y = y, x
                if t & 2:
                    x = n - 1 - x
                if t & 4:
                    y = n - 1 - y
                s += "#" if grid[x][y] == "#" else "."
        forms.append(s)
    return min(forms)


def read_bank(path):
    tiers = {}
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        parts = line.split("\t")
        tiers[parts[0]] = parts[1:]
    return tiers


def crossword(content):
    sections = json.load(open(os.path.join(content, "Crossword", "sections.json")))["sections"]
    bank = read_bank(os.path.join(content, "Crossword", "clue_bank.tsv"))
    seen_answers, seen_pairs = set(), set()
    entries = repeats = pair_repeats = crossword_only = 0
    puzzles_with_only = 0
    puzzles_of = defaultdict(set)
    total = 0
    print("Crossword")
    for s in sections:
        files = s["crosswordFiles"]
        longest, blacks, squares, three, cells_entries = 0, [], 0, 0, 0
        long_min = None
        shapes, exact = set(), set()
        ramp = []
        section_answers = Counter()
        for i, f in enumerate(files):
            grid, clues = read_puzzle(os.path.join(content, f))
            total += 1
            n = len(grid)
            ws = words(grid)
            blacks.append(sum(row.count("#") for row in grid) / (n * n))
            squares += any(grid[r][c] == grid[r + 1][c] == grid[r][c + 1] == grid[r + 1][c + 1] == "#"
                           for r in range(n - 1) for c in range(n - 1))
            shapes.add(canonical(grid))
            exact.add(tuple("".join("#" if ch == "#" else "." for ch in row) for row in grid))
            longs = sum(len(w) >= 7 for _, _, w in ws)
            long_min = longs if long_min is None else min(long_min, longs)
            has_only = False
            tier_sum = tier_count = 0
            for number, across, w in ws:
                clue = clues.get((number, across), "")
                entries += 1
                cells_entries += 1
                three += len(w) == 3
                longest = max(longest, len(w))
                repeats += w in seen_answers
                pair_repeats += (w, clue) in seen_pairs
                seen_answers.add(w)
                seen_pairs.add((w, clue))
                puzzles_of[w].add(f)
                section_answers[w] += 1
                if w in CROSSWORD_ONLY:
                    crossword_only += 1
                    has_only = True
                graded = bank.get(w, [])
                if len(graded) >= 3 and clue in graded:
                    tier_sum += graded.index(clue) + 1
                    tier_count += 1
            puzzles_with_only += has_only
            ramp.append((tier_sum / tier_count) if tier_count else None)
        thirds = []
        for k in range(3):
            part = [x for x in ramp[k * len(ramp) // 3:(k + 1) * len(ramp) // 3] if x is not None]
            thirds.append("%.2f" % (sum(part) / len(part)) if part else "-")
        in_section_repeats = sum(v - 1 for v in section_answers.values() if v > 1)
        print("  %-12s %2d puzzles of %dx%d: longest entry %d, entries of 7+ at least %d per grid, "
              "black %.0f-%.0f %%, grids with a solid 2x2 %d, shapes %d (%d up to turns and mirrors), 3-letter entries %.0f %%, "
              "repeats within the section %d, clue tier by thirds %s"
              % (s["uniqueId"], len(files), n, n, longest, long_min, 100 * min(blacks),
                 100 * max(blacks), squares, len(exact), len(shapes), 100 * three / cells_entries,
                 in_section_repeats, " / ".join(thirds)))
    spread = max(len(v) for v in puzzles_of.values())
    over = sum(len(v) > 0.05 * total for v in puzzles_of.values())
    print("  %d puzzles, %d entries" % (total, entries))
    print("  entries repeating an answer met before: %.0f %%; repeating answer and clue: %.0f %%"
          % (100 * repeats / entries, 100 * pair_repeats / entries))
    print("  crossword-only words: %.1f %% of entries, in %d puzzles"
          % (100 * crossword_only / entries, puzzles_with_only))
    print("  widest-spread answer in %d puzzles (%.0f %%); answers in more than 5 %% of puzzles: %d"
          % (spread, 100 * spread / total, over))


def daily(content, rule):
    pool = json.load(open(os.path.join(content, "WordScramble", "daily.json")))["levelCount"]
    print("Word Scramble daily puzzle: pool of %d, rule %s" % (pool, rule))
    for window in (7, 14):
        if rule == "random":
            p_unique = 1.0
            for k in range(window):
                p_unique *= (pool - k) / pool
            chance = 1 - p_unique
        else:
            # Over ten years of days, the share of windows of `window` days
            # (ending on each day) that hold the same puzzle twice.
            days = 3650
            hits = 0
            for d in range(days):
                picks = [daily_index(d - k, pool) for k in range(window)]
                hits += len(set(picks)) < window
            chance = hits / days
        print("  a repeat within %d days: %.0f %%" % (window, 100 * chance))


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    content = sys.argv[1]
    rule = "schedule"
    if "--daily-rule" in sys.argv:
        rule = sys.argv[sys.argv.index("--daily-rule") + 1]
    crossword(content)
    daily(content, rule)
    return 0


if __name__ == "__main__":
    sys.exit(main())
