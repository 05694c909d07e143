#!/bin/sh
# Rebuilds the shipped Word Scramble content into a scratch folder and compares it with
# the committed files, so that the committed boards are exactly what the builder makes.
#   check_boards.sh PATH/TO/wordscramble_build_boards SOURCE_DIR
# Exit 77 (skipped) without the dictionary the word lists are checked against.
tool=$1
src=$2
dict=/usr/share/dict/american-english
if [ ! -r "$dict" ]; then
  echo "no dictionary at $dict (Debian package wamerican): skipped"
  exit 77
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$tool" --dict "$dict" --words "$src/tools/wordscramble/words" --out "$out" 2>/dev/null || exit 1
diff -r "$out/WordGameBoardFiles" "$src/content/WordGameBoardFiles" >/dev/null || {
  echo "the committed boards differ from what the builder makes"; exit 1; }
for f in categories.json daily.json; do
  cmp -s "$out/WordScramble/$f" "$src/content/WordScramble/$f" || {
    echo "the committed $f differs from what the builder makes"; exit 1; }
done
echo "the committed content is what the builder makes"
