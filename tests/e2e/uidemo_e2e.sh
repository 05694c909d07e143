#!/bin/sh
# End-to-end test of the screen framework demo ("UIDemo") through the app's
# automation mode: turn the progress ring, slide forward through the screens
# and back home, open and close the overlay (the screen underneath refreshes)
# and the pop-up, with screenshots mid-slide and of each state.
#
#   uidemo_e2e.sh PATH/TO/tovani WORK_DIR
#
# A slide takes 450 ms; the app runs its tweens on the simulated frame clock
# in automation mode, so 27 frames (0.45 s at 60 frames a second) finish one.
set -u
app=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data"
fail() {
    echo "uidemo e2e: $*" >&2
    exit 1
}

cat >"$work/play.txt" <<SCRIPT
frames 2
dump
tap-name ProgressUp
frames 2
tap-name ShowSecond
frames 9
dump
screenshot $work/slide.png
frames 30
dump
screenshot $work/second.png
tap-name ShowOverlay
frames 30
dump
screenshot $work/overlay.png
tap-name ShowThird
frames 30
tap-name CloseOverlay
frames 30
dump
tap-name ShowThird
frames 30
tap-name BackHome
frames 30
dump
tap-name ShowPopup
frames 30
dump
screenshot $work/popup.png
tap-name ClosePopup
frames 30
dump
screenshot $work/home.png
quit
SCRIPT

"$app" --headless --seed 1 --scene UIDemo --data-dir "$work/data" --script "$work/play.txt" \
    >"$work/play.out" 2>"$work/play.err" || fail "the run failed: $(cat "$work/play.err")"
grep -q '"ok":false' "$work/play.out" && fail "a step failed: $(grep '"ok":false' "$work/play.out")"

python3 - "$work" <<'PY' || exit 1
import json, os, sys

work = sys.argv[1]
answers = [json.loads(line) for line in open(os.path.join(work, "play.out")) if line.strip()]
dumps = [{o["path"]: o for o in a["objects"]} for a in answers if "objects" in a]

def fail(message):
    print("uidemo e2e: " + message, file=sys.stderr)
    sys.exit(1)

def x(dump, screen):
    return dump["Canvas/" + screen]["rect"][0]

def text(dump, path):
    return dump[path].get("text")

def expect(step, what, got, want):
    if got != want:
        fail("%s: %s is %r, expected %r" % (step, what, got, want))

if len(dumps) != 8:
    fail("expected 8 dumps, got %d" % len(dumps))
start, sliding, second, overlay, closed, home, popup, shut = dumps

expect("start", "main x", x(start, "main"), 0)
for s in ("second", "third", "overlay"):
    expect("start", s + " x", x(start, s), -1080)
expect("start", "ring label", text(start, "Canvas/main/progressRing/percentText"), "30%")
expect("start", "main visits", text(start, "Canvas/main/mainVisits"), "Shown 1 time")

if not 0 < x(sliding, "second") < 1080 or not -1080 < x(sliding, "main") < 0:
    fail("mid-slide: second at %s, main at %s" % (x(sliding, "second"), x(sliding, "main")))
gap = x(sliding, "second") - x(sliding, "main")
if abs(gap - 1080) > 0.5:
    fail("mid-slide: the screens are %s apart, expected side by side (1080)" % gap)
expect("mid-slide", "ring label", text(sliding, "Canvas/main/progressRing/percentText"), "40%")

expect("second", "second x", x(second, "second"), 0)
expect("second", "main x", x(second, "main"), -1080)

expect("overlay", "overlay x", x(overlay, "overlay"), 0)
expect("overlay", "second x (underneath)", x(overlay, "second"), 0)

# The press on the covered "Next screen" did nothing; closing slid the overlay out to the right.
expect("closed", "third x", x(closed, "third"), -1080)
expect("closed", "overlay x", x(closed, "overlay"), 1080)
expect("closed", "second visits", text(closed, "Canvas/second/secondVisits"), "Shown 2 times")

expect("home", "main x", x(home, "main"), 0)
expect("home", "third x", x(home, "third"), 1080)
expect("home", "main visits", text(home, "Canvas/main/mainVisits"), "Shown 2 times")

expect("popup", "pop-up shown", popup["Canvas/Popup"]["active"], True)
expect("popup", "pop-up card size", popup["Canvas/Popup/PopupContent"]["rect"][2:], [760, 620])
expect("closed pop-up", "pop-up shown", shut["Canvas/Popup"]["active"], False)

for shot in ("slide", "second", "overlay", "popup", "home"):
    path = os.path.join(work, shot + ".png")
    if not os.path.exists(path) or not os.path.getsize(path):
        fail("no screenshot " + shot)
PY
echo "uidemo e2e: ok"
