#!/bin/sh
# Rebuilds shipped crosswords into a scratch folder and compares them with the
# committed files, so that the committed puzzles are exactly what the constructor makes.
#   check_puzzles.sh PATH/TO/crossword_constructor SOURCE_DIR [LAST_SECTION]
#   check_puzzles.sh PATH/TO/crossword_constructor SOURCE_DIR --sample COUNT SEED
# With LAST_SECTION only the sections up to it are rebuilt and compared (a full
# rebuild takes about forty minutes; the first sections take seconds). With
# --sample, COUNT puzzles drawn with SEED from every section after the minis
# are rebuilt, each from the committed puzzles before it, and compared.
tool=$1
src=$2
if [ "$3" = "--sample" ]; then
  "$tool" "$src/content/Crossword/clue_bank.tsv" "$src/tools/crossword/words.txt" \
    "$src/content/Crossword" --sample "$4" "$5" 2>/dev/null || {
    echo "some committed puzzles differ from what the constructor makes"; exit 1; }
  echo "the sampled puzzles are what the constructor makes"
  exit 0
fi
last=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$tool" "$src/content/Crossword/clue_bank.tsv" "$src/tools/crossword/words.txt" "$out" $last \
  >/dev/null 2>"$out/log" || { cat "$out/log"; exit 1; }
rm "$out/log"
if [ -z "$last" ]; then
  cmp -s "$out/sections.json" "$src/content/Crossword/sections.json" || {
    echo "the committed sections.json differs from what the constructor makes"; exit 1; }
  # No puzzle folder is left over from an older plan.
  for dir in "$src"/content/Crossword/*/; do
    name=$(basename "$dir")
    [ -d "$out/$name" ] || { echo "content/Crossword/$name is not made by the constructor"; exit 1; }
  done
fi
for dir in "$out"/*/; do
  name=$(basename "$dir")
  diff -r "$dir" "$src/content/Crossword/$name" >/dev/null || {
    echo "the committed $name puzzles differ from what the constructor makes"; exit 1; }
done
echo "the committed puzzles are what the constructor makes"
