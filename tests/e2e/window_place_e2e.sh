#!/bin/bash
# The window on a desktop: under Xvfb at 1366 x 768 with a window manager
# (openbox), the app is started again and again with one data folder; each
# time its window, frame included, must be wholly on the screen and at the
# place it had the time before. Then a place remembered from a taller screen
# must not be used. Last, a window manager that grants a smaller window than
# asked for: the picture is fitted to it, bars at its sides, nothing cut off.
# Skipped (77) without Xvfb, openbox, xwininfo, xprop and xwd.
#
#   window_place_e2e.sh TOVANI WORK_DIR
set -u
app=$1
work=$2
starts=${TOVANI_WINDOW_STARTS:-6}
for tool in Xvfb openbox xwininfo xprop xwd python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "window e2e: no $tool: skipped"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work/data"
screen_w=1366
screen_h=768

display=""
for n in $(seq 90 120); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "window e2e: no free display number: skipped"; exit 77; }
Xvfb "$display" -screen 0 ${screen_w}x${screen_h}x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
wm=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT
fail() {
    echo "window e2e: $*" >&2
    exit 1
}
export DISPLAY=$display SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
for _ in $(seq 1 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
xwininfo -root >/dev/null 2>&1 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
openbox >"$work/openbox.log" 2>&1 &
wm=$!
sleep 1

# Starts the app, waits until the window manager has framed its window and
# the app has settled it, and prints "x y w h left right top bottom" (the
# window's inside on the screen, and its frame's borders); then quits it.
start_once() {
    "$app" --data-dir "$work/data" --config "$work/settings.json" >"$work/app.log" 2>&1 &
    app_pid=$!
    local id="" extents=""
    for _ in $(seq 1 100); do
        id=$(xwininfo -root -tree 2>/dev/null | awk '/"Tovani"/ {print $1; exit}')
        if [ -n "$id" ]; then
            extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
            [ -n "$extents" ] && break
        fi
        sleep 0.1
    done
    [ -n "$extents" ] || fail "no framed window appeared: $(cat "$work/app.log")"
    sleep 1.5
    local geo
    geo=$(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}/Width:/{w=$2}/Height:/{h=$2}END{print x, y, w, h}')
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    [ -n "${SHOT:-}" ] && xwd -id "$id" -silent >"$SHOT"
    kill -TERM "$app_pid"  # SDL turns it into a quit: the place is kept
    for _ in $(seq 1 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    wait "$app_pid" 2>/dev/null
    app_pid=""
    echo "$geo $extents"
}

check_on_screen() {
    local x=$1 y=$2 w=$3 h=$4 left=$5 right=$6 top=$7 bottom=$8
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
        [ $((x + w + right)) -le $screen_w ] && [ $((y + h + bottom)) -le $screen_h ] ||
        fail "start $9: the window is not wholly on the screen: inside ${w}x$h at $x,$y, borders $left $right $top $bottom"
}

echo '{}' >"$work/settings.json"
first=""
for i in $(seq 1 "$starts"); do
    place=$(start_once)
    echo "start $i: $place"
    check_on_screen $place "$i"
    read -r x y w h _ <<<"$place"
    [ "$w" -gt 100 ] && [ "$h" -gt 200 ] || fail "start $i: a window of ${w}x$h"
    if [ -z "$first" ]; then
        first="$x $y $w $h"
    elif [ "$x $y $w $h" != "$first" ]; then
        fail "start $i: the window moved from ($first) to ($x $y $w $h)"
    fi
done

# A place from a taller screen is not used: the window fits this one.
printf '{"x": 600, "y": 900, "width": 540, "height": 960}\n' >"$work/data/window.json"
place=$(start_once)
echo "from a taller screen: $place"
check_on_screen $place "after a taller screen"

# The window manager makes every window 405 x 704 (less than the 720 points
# asked for): the 9:16 picture is fitted into it, with a bar at each side.
kill "$wm"
wait "$wm" 2>/dev/null
sed 's|<applications>|<applications><application class="*" type="normal"><size><width>405</width><height>704</height></size></application>|' \
    /etc/xdg/openbox/rc.xml >"$work/rc-small.xml"
openbox --config-file "$work/rc-small.xml" >"$work/openbox.log" 2>&1 &
wm=$!
sleep 1
rm -f "$work/data/window.json"
place=$(SHOT="$work/small.xwd" start_once)
echo "granted less: $place"
read -r x y w h _ <<<"$place"
[ "$w $h" = "405 704" ] || fail "the window manager did not shrink the window: ${w}x$h"
python3 - "$work/small.xwd" <<'PY' || fail "the picture is not fitted to the window it was granted"
import struct, sys
d = open(sys.argv[1], "rb").read()
f = struct.unpack(">25I", d[:100])
header, w, h, bpl, ncolors = f[0], f[4], f[5], f[12], f[19]
pixels = header + ncolors * 12
def rgb(x, y):
    o = pixels + y * bpl + 4 * x
    return d[o + 2], d[o + 1], d[o]
# 704 x 9/16 = 396 points of picture: 4 or 5 black columns on each side all
# the way down, and the picture itself (not black) beside them.
for y in range(0, h, 16):
    assert rgb(1, y) == (0, 0, 0) and rgb(w - 2, y) == (0, 0, 0), ("no bar at row", y)
assert rgb(w // 2, h // 2) != (0, 0, 0) or rgb(w // 2, h - 8) != (0, 0, 0), "no picture"
PY
echo "window e2e: ok"
