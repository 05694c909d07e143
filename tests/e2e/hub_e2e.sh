#!/bin/sh
# End-to-end test of the start menu through the app's automation mode:
# start with an empty data folder, accept the privacy notice, switch the
# sound off, open the settings, clear the scores and confirm, then start
# again and see the privacy notice once more; a link is logged, not opened.
#
#   hub_e2e.sh PATH/TO/tovani WORK_DIR
set -u
app=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data"
fail() {
    echo "hub e2e: $*" >&2
    exit 1
}
# run NAME: runs the script $work/NAME.txt on the data folder.
run() {
    # shellcheck disable=SC2086 # extra arguments are split on purpose
    "$app" --headless --data-dir "$work/data" ${TOVANI_EXTRA_ARGS:-} --script "$work/$1.txt" >"$work/$1.out" 2>"$work/$1.err" ||
        fail "$1 run failed: $(tail -5 "$work/$1.err")"
    if grep -q '"ok":false' "$work/$1.out"; then fail "a step of the $1 run failed: $(grep '"ok":false' "$work/$1.out")"; fi
}
# prefs NAME N: the N-th answer to "prefs" of a run.
prefs() { grep '"prefs"' "$work/$1.out" | sed -n "$2p"; }

# A step fails (and so the test) when the object it names is not on screen.
cat >"$work/first.txt" <<SCRIPT
frames 10
tap-text ACCEPT
frames 5
prefs
tap-name TovaniMSoundONBTN
frames 5
prefs
tap-name SettingsMenuTovani
frames 30
screenshot $work/settings.png
tap-name DeleteAllScores
frames 10
tap-text OK
frames 5
prefs
quit
SCRIPT
run first
prefs first 1 | grep -q '"TovaniConsent":{"type":"int","value":1}' || fail "consent not stored: $(prefs first 1)"
prefs first 2 | grep -q '"TovaniSound":{"type":"int","value":1}' || fail "sound off not stored: $(prefs first 2)"
prefs first 3 | grep -q '"prefs":{}' || fail "clear scores left keys: $(prefs first 3)"
[ -s "$work/settings.png" ] || fail "no screenshot of the settings panel"

# The notice is back: its ACCEPT button can be pressed, and stores the consent.
cat >"$work/second.txt" <<SCRIPT
frames 10
prefs
tap-text ACCEPT
frames 5
prefs
quit
SCRIPT
run second
if prefs second 1 | grep -q '"TovaniConsent"'; then fail "consent survived clear scores: $(prefs second 1)"; fi
prefs second 2 | grep -q '"TovaniConsent":{"type":"int","value":1}' || fail "the notice was not shown again"
# A headless run only logs the links it is asked to open. No address is set
# by default, so this run names one in a settings file of its own.
printf '{"websiteUrl": "https://tovani.example/"}\n' >"$work/settings.json"
cat >"$work/links.txt" <<SCRIPT
frames 10
tap-name ShareMenuTovani
frames 30
tap-name TovaniWebsite
frames 5
quit
SCRIPT
TOVANI_EXTRA_ARGS="--config $work/settings.json" run links
grep -q "the link is only logged, not opened" "$work/links.err" ||
    fail "the website link was not kept from the system: $(grep OpenUrl "$work/links.err")"
echo "hub e2e: ok"
