#!/usr/bin/env python3
"""Figures of the trivia question sources: questions per category and per
bonus level, and the pairs of questions from different categories that the
content test refuses as one question asked twice (the same rule: they share
45 % of the words of their question and answers, or their right answer, when
it is a name and not a count, and 20 % of their words).

    tools/trivia/report.py [SOURCES_DIR]     (default tools/trivia/sources)
"""
import itertools
import os
import re
import sys

COMMON = set(
    "the and for from with what which who whom how many much does did was were are its this "
    "that these those into has have had than then there their they them his her she our you "
    "your one called name named known most".split())
COUNTS = set("one two three four five six seven eight nine ten eleven twelve fifteen".split())
LEVELS = 5


def words(text):
    return {w for w in re.findall(r"[a-z0-9]+", text.lower()) if len(w) >= 3 and w not in COMMON}


def is_count(answer):
    a = answer.strip().lower()
    return a in COUNTS or re.fullmatch(r"[0-9.,-]+", a) is not None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    sources = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "sources")
    asked = []
    total = 0
    for name in sorted(os.listdir(sources)):
        if not name.endswith(".txt"):
            continue
        category = name[:-4]
        rows = []
        for line in open(os.path.join(sources, name), encoding="utf-8"):
            line = line.strip()
            if line and not line.startswith("#"):
                rows.append([f.strip() for f in line.split("|")])
        n = len(rows)
        per_level = [0] * LEVELS
        for i, f in enumerate(rows):
            per_level[LEVELS * i // n] += 1
            answers = [a for a in f[1:5] if not a.startswith("~")]
            asked.append((category, f[0], f[1], words(f[0]) | words(" ".join(answers))))
        total += n
        print("%-12s %3d questions, per bonus level %s" % (category, n, per_level))
    print("%d questions in %d categories (the arithmetic category comes on top)" %
          (total, len({a[0] for a in asked})))
    duplicates = 0
    for a, b in itertools.combinations(asked, 2):
        if a[0] == b[0]:
            continue
        share = len(a[3] & b[3]) / len(a[3] | b[3])
        same = a[2].lower() == b[2].lower() and not is_count(a[2])
        if share >= 0.45 or (same and share >= 0.2):
            duplicates += 1
            print("  asked twice (%.2f of the words): %s: %s | %s: %s" %
                  (share, a[0], a[1], b[0], b[1]))
    print("%d questions asked again in another category" % duplicates)


if __name__ == "__main__":
    main()
