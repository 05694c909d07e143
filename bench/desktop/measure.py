#!/usr/bin/env python3
"""Tovani beside Tatham's puzzles (sgt-mines, sgt-fifteen) under one Xvfb.

One run prints, as medians of interleaved runs (Tovani, then the peer...):
  - time from exec to the first painted pixel, and to the complete screen;
  - peak (VmHWM) and private memory on the start menu, beside an empty SDL
    window drawn the same way (empty_window.c, built here with cc) and the peer;
  - input to the first changed pixel, per game: a key pressed at rest (the
    screen unchanged for a while) and keys pressed while the screen still
    moves, beside sgt-fifteen and sgt-mines given the same keys;
  - wake-ups per second (context switches of every thread, from
    /proc/PID/task/*/status) and CPU at rest, per scene, beside sgt-mines;
  - every game opened once from the start menu in the real window (driven by
    the automation mode on standard input): peak and private memory after
    each, and each switch frame as the window drew it (TOVANI_SWITCH_LOG);
  - CPU while Classic 2048 slides under an arrow key every 150 ms, beside
    sgt-fifteen under the same key stream;
and, headless, the worst scene-switch frames printed by `tovani --bench`.

The screen: the X server runs with a black root window and no window
manager, so the screen is black until a program draws. Xvfb keeps its
screen in a memory-mapped XWD file (-fbdir), so the poller reads the pixels
straight from the server's framebuffer, a memory compare per look with no X
client in the way; a time is taken when the first look that finds the change
started, so it is late by at most one look (the poll resolution, printed).
Keys and pointer moves are XTEST events, as xdotool sends them, from one X
connection kept open (so no process start-up is timed with them); without a
window manager the window under the pointer has the keyboard.

Usage: measure.py [--tovani PATH] [--runs N] [--idle-seconds S] [--sections ...]
Standard library only; needs Xvfb, xwd, xdotool, libXtst and a C compiler.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

CLK_TCK = os.sysconf("SC_CLK_TCK")
SCREEN = (1366, 768)


FBDIR = tempfile.mkdtemp(prefix="tovani-fb-")


def start_xvfb():
    for n in range(91, 140):
        if os.path.exists(f"/tmp/.X{n}-lock"):
            continue
        proc = subprocess.Popen(
            ["Xvfb", f":{n}", "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-br", "-nolisten", "tcp",
             "-fbdir", FBDIR],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        display = f":{n}"
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                time.sleep(0.2)
                return proc, display
            time.sleep(0.05)
        proc.kill()
    sys.exit("no free X display for Xvfb")


class Framebuffer:
    """The server's screen, mapped from Xvfb's -fbdir file."""

    def __init__(self):
        import mmap
        self.file = open(os.path.join(FBDIR, "Xvfb_screen0"), "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        header_size = int.from_bytes(self.map[0:4], "big")
        ncolors = int.from_bytes(self.map[76:80], "big")
        self.offset = header_size + 12 * ncolors
        self.black = bytes(len(self.map) - self.offset)

    def painted(self):
        return self.map[self.offset:] != self.black

    def pixels(self):
        return self.map[self.offset:]


FB = None


def painted(env):
    return FB.painted() if FB else grab_painted(env)


def grab_painted(env):
    """One screen grab; True if any pixel is not black."""
    out = subprocess.run(["xwd", "-root", "-silent"], env=env, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL).stdout
    if len(out) < 100:
        return False
    header_size = int.from_bytes(out[0:4], "big")
    ncolors = int.from_bytes(out[76:80], "big")
    pixels = out[header_size + 12 * ncolors:]
    return pixels.count(0) != len(pixels)


class Run:
    """One program in its own data folder, killed on exit."""

    def __init__(self, cmd, env, data_dir=None):
        self.env = dict(env)
        if data_dir:
            self.env["HOME"] = data_dir
            self.env["XDG_DATA_HOME"] = os.path.join(data_dir, "share")
            self.env["XDG_CONFIG_HOME"] = os.path.join(data_dir, "config")
        self.t0 = time.monotonic()
        self.proc = subprocess.Popen(cmd, env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)

    def first_paint_ms(self, timeout=10.0):
        grabs = []
        while time.monotonic() - self.t0 < timeout:
            g0 = time.monotonic()
            seen = painted(self.env)
            grabs.append(time.monotonic() - g0)
            if seen:
                return (g0 - self.t0) * 1000, statistics.median(grabs) * 1000
            if self.proc.poll() is not None:
                break
            time.sleep(0.0005)  # leave the cores to the program being measured
        return None, None

    def settled_ms(self, quiet=0.5, timeout=4.0):
        """Time from exec to the last change of the screen before it stays
        the same for `quiet` seconds: the first complete frame, for a screen
        that opens without an animation (after first_paint_ms)."""
        if not FB:
            return None
        last, changed = FB.pixels(), time.monotonic()
        while time.monotonic() - changed < quiet and time.monotonic() - self.t0 < timeout:
            time.sleep(0.001)
            now = FB.pixels()
            if now != last:
                last, changed = now, time.monotonic()
        return (changed - self.t0) * 1000

    def cpu_seconds(self):
        with open(f"/proc/{self.proc.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLK_TCK  # utime + stime

    def vm_hwm_mib(self):
        return Run.status_mib(self.proc.pid, "VmHWM")

    @staticmethod
    def status_mib(pid, field):
        try:
            with open(f"/proc/{pid}/status") as f:
                m = re.search(field + r":\s+(\d+) kB", f.read())
        except OSError:
            return None
        return int(m.group(1)) / 1024 if m else None

    def window(self):
        for _ in range(100):
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid)],
                               env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               text=True)
            ids = r.stdout.split()
            if ids:
                return ids[-1]
            time.sleep(0.05)
        return None

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def wait_black(env, timeout=5.0):
    """Waits for the last window to leave the screen; False if it stays."""
    end = time.monotonic() + timeout
    while time.monotonic() < end and painted(env):
        time.sleep(0.05)
    return not painted(env)


def returning_player(data_dir, repo, tovani):
    """A data folder as a returning player has it: the privacy notice and
    every game's first-launch help already seen, so a scene opens on play."""
    import sqlite3
    keys = ["TovaniConsent"]
    try:
        with open(os.path.join(repo, "kit", "TutorialTable.h")) as f:
            keys += re.findall(r'TutorialInfo\s+k\w+\s*\{"[^"]*",\s*"[^"]*",\s*"[^"]*",\s*"([^"]*)"',
                               f.read())
    except OSError:
        pass
    os.makedirs(data_dir, exist_ok=True)
    # The app makes its own preference file (it sets aside one it did not
    # make), then the flags go in.
    subprocess.run([tovani, "--data-dir", data_dir, "--headless", "--frames", "1"],
                   env=dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy"),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    db = sqlite3.connect(os.path.join(data_dir, "prefs.sqlite3"))
    db.executemany("INSERT OR REPLACE INTO prefs VALUES (?, 0, 1)", [(k,) for k in keys])
    db.commit()
    db.close()


def cpu_percent(run, seconds, action=None, pause=0.15):
    c0, t0 = run.cpu_seconds(), time.monotonic()
    while time.monotonic() - t0 < seconds:
        if action:
            action()
        time.sleep(pause if action else 0.5)
    return 100 * (run.cpu_seconds() - c0) / (time.monotonic() - t0)


class ScreenUpdates:
    """Counts how often the screen changes (a thread comparing the mapped
    framebuffer with its last look), for the frame rate an animation reaches."""

    def __init__(self):
        import threading
        self.count, self.stop_flag = 0, False
        self.t0 = time.monotonic()
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        last = FB.pixels()
        while not self.stop_flag:
            time.sleep(0.002)
            now = FB.pixels()
            if now != last:
                self.count, last = self.count + 1, now

    def per_second(self):
        self.stop_flag = True
        self.thread.join()
        return self.count / (time.monotonic() - self.t0)



class XTest:
    """Keys and pointer moves through the XTEST extension on one open
    connection: the same events xdotool makes, without a process per event."""

    def __init__(self, display):
        import ctypes
        self.c = ctypes
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_ulong]
        self.dpy = self.x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise OSError("cannot open " + display)

    def key(self, name, down):
        code = self.x11.XKeysymToKeycode(self.dpy, self.x11.XStringToKeysym(name.encode()))
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 1 if down else 0, 0)
        self.x11.XFlush(self.dpy)

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, int(x), int(y), 0)
        self.x11.XSync(self.dpy, 0)


def window_of(pid, env, tries=100):
    for _ in range(tries):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        ids = r.stdout.split()
        if ids:
            return ids[-1]
        time.sleep(0.05)
    return None


def geometry(win, env):
    r = subprocess.run(["xdotool", "getwindowgeometry", "--shell", win], env=env,
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    g = dict(line.split("=", 1) for line in r.stdout.split() if "=" in line)
    return int(g.get("X", 0)), int(g.get("Y", 0)), int(g.get("WIDTH", 0)), int(g.get("HEIGHT", 0))


def wait_still(quiet=0.6, timeout=4.0):
    """Waits until the screen has not changed for `quiet` seconds."""
    last, changed, t0 = FB.pixels(), time.monotonic(), time.monotonic()
    while time.monotonic() - changed < quiet and time.monotonic() - t0 < timeout:
        time.sleep(0.005)
        now = FB.pixels()
        if now != last:
            last, changed = now, time.monotonic()
    return time.monotonic() - changed >= quiet


def after_a_tick(wait=0.45, settle=0.25):
    """A moment at rest that lies well away from a ticking clock's next
    change: once the screen is still, waits up to `wait` seconds for a
    change (a clock showing seconds), then `settle` seconds after it. A key
    pressed then has most of a second before the clock's next tick, so a key
    that changes nothing reads as unseen, not as the tick's latency."""
    wait_still()
    before, t0 = FB.pixels(), time.monotonic()
    while time.monotonic() - t0 < wait:
        time.sleep(0.002)
        if FB.pixels() != before:
            time.sleep(settle)
            return
    time.sleep(0.05)


def first_change_ms(before, since, timeout):
    """Milliseconds from `since` to the start of the first look that finds
    the screen unlike `before`; None if it stays the same."""
    while True:
        g0 = time.monotonic()
        if g0 - since > timeout:
            return None
        if FB.pixels() != before:
            return (g0 - since) * 1000


def key_latencies(xt, keys, rest_keys, moving_keys, gap=0.1):
    """Input to the first changed pixel: `rest_keys` presses each after the
    screen has been still, then `moving_keys` presses `gap` seconds apart,
    the screen still moving from the one before."""
    rest, moving = [], []
    for i in range(rest_keys):
        after_a_tick()  # a moment at rest, as a player reads the board
        before = FB.pixels()
        k = keys[i % len(keys)]
        t0 = time.monotonic()
        xt.key(k, True)
        rest.append(first_change_ms(before, t0, 0.5))
        time.sleep(0.08)  # a key is held about this long
        xt.key(k, False)
    wait_still()
    for i in range(moving_keys):
        before = FB.pixels()
        k = keys[i % len(keys)]
        t0 = time.monotonic()
        xt.key(k, True)
        moving.append(first_change_ms(before, t0, gap * 0.9))
        time.sleep(max(0.0, gap / 2 - (time.monotonic() - t0)))
        xt.key(k, False)
        time.sleep(max(0.0, gap - (time.monotonic() - t0)))
    return rest, moving


def click_latencies(xt, x, y, presses):
    """A press of the mouse at (x, y) after the screen has been still, to
    the first changed pixel (a button's or tile's pressed look), for games
    played with the mouse alone."""
    import ctypes
    xt.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                             ctypes.c_ulong]
    out = []
    for _ in range(presses):
        after_a_tick()
        xt.move(x, y)
        before = FB.pixels()
        t0 = time.monotonic()
        xt.xtst.XTestFakeButtonEvent(xt.dpy, 1, 1, 0)
        xt.x11.XFlush(xt.dpy)
        out.append(first_change_ms(before, t0, 0.5))
        time.sleep(0.08)
        xt.xtst.XTestFakeButtonEvent(xt.dpy, 1, 0, 0)
        xt.x11.XFlush(xt.dpy)
    return out


def thread_switches(pid):
    """Context switches of each live thread of a process, by thread id."""
    out = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                text = f.read()
        except OSError:
            continue
        n = sum(int(v) for v in re.findall(r"(?:non)?voluntary_ctxt_switches:\s+(\d+)", text))
        out[tid] = n
    return out


def wakeups_and_cpu(run, seconds):
    """Wake-ups per second (context switches of the threads alive at both
    ends of the span) and CPU in % of a core, over `seconds` at rest."""
    s0, c0, t0 = thread_switches(run.proc.pid), run.cpu_seconds(), time.monotonic()
    time.sleep(seconds)
    s1, c1, t1 = thread_switches(run.proc.pid), run.cpu_seconds(), time.monotonic()
    switches = sum(s1[t] - s0[t] for t in s1 if t in s0)
    return switches / (t1 - t0), 100 * (c1 - c0) / (t1 - t0)


def private_mib(pid):
    try:
        with open(f"/proc/{pid}/smaps_rollup") as f:
            kb = sum(int(v) for v in re.findall(r"Private_(?:Clean|Dirty):\s+(\d+) kB", f.read()))
        return kb / 1024
    except OSError:
        return None


class Driver:
    """Tovani in its window, driven by automation steps on standard input
    (one answer per step on standard output)."""

    def __init__(self, cmd, env):
        self.proc = subprocess.Popen(cmd, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, text=True, bufsize=1)

    def step(self, line):
        import json
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        out = self.proc.stdout.readline()
        return json.loads(out) if out else {}

    def scene(self):
        return self.step("scene").get("scene")

    def rect(self, name):
        for o in self.step("dump").get("objects", []):
            if o["name"] == name and o["active"]:
                return o["rect"]
        return None

    def scroll(self, dy):
        """Drags the start menu's list by dy and holds still before letting
        go, so it stops where the finger left it."""
        y0 = 1000 + dy / 2
        self.step(f"down 300 {y0:.0f}")
        for i in range(1, 11):
            self.step(f"move 300 {y0 - dy * i / 10:.0f}")
        for _ in range(8):
            self.step(f"move 300 {y0 - dy:.0f}")
        self.step(f"up 300 {y0 - dy:.0f}")
        self.step("wait 0.5")

    def tap_shown(self, name):
        """Scrolls `name` into view and taps it; False if it is not there."""
        for _ in range(8):
            r = self.rect(name)
            if not r:
                return False
            top, bottom = r[1], r[1] + r[3]
            if top >= 250 and bottom <= 1800:
                self.step(f"tap {r[0] + r[2] / 2:.0f} {r[1] + r[3] / 2:.0f}")
                return True
            self.scroll(min(700, bottom - 1700) if bottom > 1800 else max(-700, top - 300))
        return False

    def cards(self):
        grid = "StartMenu/Panels/TovaniGamesMenu/Grid/"
        return [o["name"] for o in self.step("dump").get("objects", [])
                if o["path"].startswith(grid) and o["path"].count("/") == 4
                and o.get("interactable")]

    def close(self):
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        return self.proc.stderr.read()


def open_every_game(tovani, env, data, on_game):
    """Opens every game from the start menu once and goes back, as a player
    does; on_game(card, scene, pid) runs after each return. The card press
    is followed by a second of real time, the delay before the switch in
    which the game's pictures are decoded. Returns the switch log lines."""
    drv = Driver([tovani, "--data-dir", data, "--script", "-"],
                 dict(env, TOVANI_SWITCH_LOG="1"))
    drv.step("wait 2")
    time.sleep(1.0)
    on_game("(start menu)", "CS_StartMenu", drv.proc.pid)
    opened = []
    for card in drv.cards():
        for sub in (["Classic2048Card", "Falling2048Card"] if card == "MoreTwoOFourEightGames"
                    else [card]):
            scene = None
            for _ in range(2):
                if sub != card:
                    drv.tap_shown(card)
                    drv.step("wait 0.5")
                if not drv.tap_shown(sub):
                    break
                time.sleep(1.0)
                drv.step("wait 1.2")
                scene = drv.scene()
                if scene and scene != "CS_StartMenu":
                    break
            if not scene or scene == "CS_StartMenu":
                print(f"  {sub}: did not open", file=sys.stderr)
                continue
            drv.step("wait 1")
            drv.step("key Escape")
            drv.step("wait 1")
            if drv.scene() != "CS_StartMenu":
                print(f"  {sub}: the back key did not lead to the start menu", file=sys.stderr)
                break
            opened.append((sub, scene))
            on_game(sub, scene, drv.proc.pid)
    err = drv.close()
    return opened, [line for line in err.splitlines() if line.startswith("switch ")]


def build_empty_window(here, work):
    exe = os.path.join(work, "empty_window")
    flags = subprocess.run(["sh", "-c", "sdl2-config --cflags --libs"], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, text=True).stdout.split()
    r = subprocess.run(["cc", "-O2", "-o", exe, os.path.join(here, "empty_window.c")] + flags,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return exe if r.returncode == 0 else None


def med(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else float("nan")


GAME_SCENES = ("CS_StartMenu,Quorvel/Scenes/2048Classic,2048Falling,ChimpTest,ColorBlocks,Crossword,"
               "MainMenu,LevelMenu,Game,Hangman,Memory,MSGame,SlidingPuzzle,Sudoku,TileRecall,"
               "CS_Game,WordScramble,WordSearch")
ARROWS = ["Right", "Down", "Left", "Up"]
SECTIONS = "paint,latency,rest,games,anim,bench"


def fmt(v, unit="", digits=1):
    return "n/a" if v is None or v != v else f"{v:.{digits}f}{unit}"


def pct(values, q):
    values = sorted(v for v in values if v is not None)
    if not values:
        return float("nan")
    return values[min(len(values) - 1, int(q * len(values)))]


def latency_row(name, rest, moving):
    missed = sum(1 for v in rest if v is None)
    return (f"  {name:<28} rest {fmt(med(rest), ' ms'):>9} (p95 {fmt(pct(rest, 0.95), ' ms')}"
            f"{', ' + str(missed) + ' unseen' if missed else ''}), "
            f"moving {fmt(med(moving), ' ms'):>9} (p95 {fmt(pct(moving, 0.95), ' ms')})")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--tovani", default=os.path.join(here, "..", "..", "build", "tovani"))
    ap.add_argument("--peer", default="/usr/games/sgt-mines")
    ap.add_argument("--fifteen", default="/usr/games/sgt-fifteen")
    ap.add_argument("--runs", type=int, default=11, help="first-paint runs")
    ap.add_argument("--reps", type=int, default=3, help="repeats of the latency and rest runs")
    ap.add_argument("--keys", type=int, default=8, help="keys per latency run, at rest and moving")
    ap.add_argument("--idle-seconds", type=float, default=6)
    ap.add_argument("--scenes", default=GAME_SCENES)
    ap.add_argument("--sections", default=SECTIONS, help="any of " + SECTIONS)
    ap.add_argument("--skip-bench", action="store_true")
    ap.add_argument("--tovani-env", nargs="*", default=[], metavar="NAME=VALUE")
    args = ap.parse_args()
    sections = set(args.sections.split(","))
    if args.skip_bench:
        sections.discard("bench")
    tovani = os.path.abspath(args.tovani)
    repo = os.path.abspath(os.path.join(here, "..", ".."))
    scenes = [x for x in args.scenes.split(",") if x]

    global FB
    xvfb, display = start_xvfb()
    try:
        FB = Framebuffer()
    except OSError as e:
        print(f"no mapped framebuffer ({e}); polling with xwd", file=sys.stderr)
    env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    # Extra settings for Tovani's runs only, e.g. TOVANI_RENDERER=gpu.
    tovani_env = dict(env, **dict(kv.split("=", 1) for kv in args.tovani_env))
    work = tempfile.mkdtemp(prefix="tovani-desktop-")
    xt = XTest(display)
    results = {"tovani_paint": [], "peer_paint": [], "poll": [], "tovani_hwm": [], "peer_hwm": [],
               "tovani_settled": [], "peer_settled": [], "tovani_private": [], "peer_private": [],
               "empty_hwm": [], "empty_private": []}
    lat, rest, games, anim = {}, {}, {}, {}
    switches = []
    counter = iter(range(1 << 30))

    def tovani_run(scene=None):
        data = os.path.join(work, f"t{next(counter)}")
        returning_player(data, repo, tovani)
        cmd = [tovani, "--data-dir", data] + (["--scene", scene] if scene else [])
        return Run(cmd, tovani_env, data)

    def peer_run(path):
        return Run([path], env, os.path.join(work, f"p{next(counter)}"))

    def pointer_into(run):
        win = window_of(run.proc.pid, run.env)
        if not win:
            return False
        x, y, w, h = geometry(win, run.env)
        xt.move(x + w // 2, y + h // 2)
        # No window manager gives the keyboard to a window: set it, as a
        # click on the window would (GTK's peers want it set).
        subprocess.run(["xdotool", "windowfocus", "--sync", win], env=run.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=5)
        time.sleep(0.2)
        return True

    try:
        empty = build_empty_window(here, work) if "paint" in sections else None
        if "paint" in sections:
            # First paint, peak and private memory, interleaved.
            for i in range(args.runs):
                for who in ("tovani", "peer", "empty"):
                    if who == "empty" and not empty:
                        continue
                    clean = wait_black(env)
                    if who == "tovani":
                        run = tovani_run()
                    elif who == "peer":
                        run = peer_run(args.peer)
                    else:
                        run = Run([empty] + [str(v) for v in results.get("size", ())], env)
                    ms, poll = run.first_paint_ms()
                    settled = run.settled_ms() if ms is not None else None
                    if who != "empty":
                        # A screen not black at exec would time nothing: no sample.
                        results[f"{who}_paint"].append(ms if clean else None)
                        results[f"{who}_settled"].append(settled if clean else None)
                        results["poll"].append(poll)
                    time.sleep(1.0)  # settle, then the window run's peak so far
                    if who == "tovani" and "size" not in results:
                        win = window_of(run.proc.pid, run.env)
                        if win:
                            results["size"] = geometry(win, run.env)[2:]
                    results[f"{who}_hwm"].append(run.vm_hwm_mib())
                    results[f"{who}_private"].append(private_mib(run.proc.pid))
                    run.stop()
                print(f"run {i + 1}: tovani {results['tovani_paint'][-1]} ms, "
                      f"peer {results['peer_paint'][-1]} ms", file=sys.stderr)

        if "latency" in sections:
            # Input to the first changed pixel, per game and for the peers.
            for r in range(args.reps):
                for path in (args.fifteen, args.peer):
                    if not os.path.exists(path):
                        continue
                    run = peer_run(path)
                    run.first_paint_ms()
                    time.sleep(1.5)
                    if pointer_into(run):
                        a, b = key_latencies(xt, ARROWS, args.keys, args.keys)
                        got = lat.setdefault("peer: " + os.path.basename(path), ([], []))
                        got[0].extend(a)
                        got[1].extend(b)
                    run.stop()
                for scene in scenes:
                    if scene == "CS_StartMenu":
                        continue  # no game: arrow keys do nothing there
                    run = tovani_run(scene)
                    run.first_paint_ms()
                    time.sleep(3)  # start-up animations end
                    if pointer_into(run):
                        a, b = key_latencies(xt, ARROWS, args.keys, args.keys)
                        if all(v is None for v in a):
                            # No arrow key plays it: a press of the mouse
                            # on the middle of its board instead.
                            win = window_of(run.proc.pid, run.env)
                            x, y, w, h = geometry(win, run.env)
                            a = click_latencies(xt, x + w // 2, y + h * 6 // 10, args.keys)
                            b = []
                            got = lat.setdefault(scene + " (mouse press)", ([], []))
                        else:
                            got = lat.setdefault(scene, ([], []))
                        got[0].extend(a)
                        got[1].extend(b)
                    run.stop()
                print(f"latency run {r + 1} done", file=sys.stderr)

        if "rest" in sections:
            # Wake-ups and CPU at rest, per scene, and the peer's board.
            for r in range(args.reps):
                run = peer_run(args.peer)
                run.first_paint_ms()
                time.sleep(2)
                rest.setdefault("peer: sgt-mines", []).append(
                    wakeups_and_cpu(run, args.idle_seconds))
                run.stop()
                for scene in scenes:
                    run = tovani_run(scene)
                    run.first_paint_ms()
                    time.sleep(3)
                    rest.setdefault(scene, []).append(wakeups_and_cpu(run, args.idle_seconds))
                    run.stop()
                print(f"rest run {r + 1} done", file=sys.stderr)

        if "games" in sections:
            # Every game opened once from the start menu, in the window.
            data = os.path.join(work, "every-game")
            returning_player(data, repo, tovani)

            def after(card, scene, pid):
                time.sleep(0.3)
                games[card] = (scene, Run.status_mib(pid, "VmHWM"), private_mib(pid))

            opened, switches = open_every_game(tovani, tovani_env, data, after)

        if "anim" in sections:
            # CPU while sliding: an arrow key every 150 ms, Tovani's Classic
            # 2048 and sgt-fifteen given the same keys.
            for r in range(args.reps):
                for who in ("tovani", "peer"):
                    if who == "peer" and not os.path.exists(args.fifteen):
                        continue
                    run = tovani_run("Quorvel/Scenes/2048Classic") if who == "tovani" else \
                        peer_run(args.fifteen)
                    run.first_paint_ms()
                    time.sleep(2.5)
                    if not pointer_into(run):
                        run.stop()
                        continue
                    keys = iter(ARROWS * 10000)
                    updates = ScreenUpdates() if FB else None

                    def press():
                        k = next(keys)
                        xt.key(k, True)
                        time.sleep(0.04)
                        xt.key(k, False)

                    cpu = cpu_percent(run, args.idle_seconds, press, 0.11)
                    anim.setdefault(who, []).append((cpu, updates.per_second() if updates else None))
                    run.stop()
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
        shutil.rmtree(FBDIR, ignore_errors=True)

    print(f"tovani: {tovani}")
    print(f"peers:  {args.peer}, {args.fifteen}")
    print(f"screen {SCREEN[0]}x{SCREEN[1]}, medians of interleaved runs\n")
    if "paint" in sections:
        tp, pp = med(results["tovani_paint"]), med(results["peer_paint"])
        print(f"first painted pixel ({args.runs} runs): tovani {tp:.0f} ms, peer {pp:.0f} ms "
              f"(ratio {tp / pp:.2f}; poll resolution {med(results['poll']):.1f} ms)")
        ts, ps = med(results["tovani_settled"]), med(results["peer_settled"])
        print(f"complete first screen (last change before 0.5 s unchanged): tovani {ts:.0f} ms, "
              f"peer {ps:.0f} ms (ratio {ts / ps:.2f})")
        print(f"start menu memory, peak (VmHWM) / private: "
              f"tovani {fmt(med(results['tovani_hwm']))} / {fmt(med(results['tovani_private']))} MiB, "
              f"empty SDL window {fmt(med(results['empty_hwm']))} / "
              f"{fmt(med(results['empty_private']))} MiB, "
              f"peer {fmt(med(results['peer_hwm']))} / {fmt(med(results['peer_private']))} MiB")
    if lat:
        print(f"\ninput to the first changed pixel (arrow keys, or a mouse press where no arrow "
              f"key plays; at rest: the screen still 0.6 s, the key 0.25 s after a clock's tick; moving: keys 100 ms apart), "
              f"medians and 95th percentiles:")
        for name, (a, b) in lat.items():
            print(latency_row(name, a, b))
    if rest:
        print(f"\nat rest ({args.idle_seconds:.0f} s, 3 s after the first paint): wake-ups per "
              f"second (every thread) and CPU:")
        for name, samples in rest.items():
            w = med([x[0] for x in samples])
            c = med([x[1] for x in samples])
            print(f"  {name:<28} {w:6.1f} wake-ups/s {c:6.2f} % of a core")
    if "games" in sections:
        print("\nevery game opened once from the start menu, in the window (peak / private "
              "memory after coming back):")
        for card, (scene, hwm, priv) in games.items():
            print(f"  {card:<28} {scene:<28} {fmt(hwm, ' MiB'):>10} {fmt(priv, ' MiB'):>10}")
        rows = []
        for line in switches:
            parts = line.split()
            if len(parts) >= 3:
                rows.append((float(parts[2]), parts[1]))
        if rows:
            print("switch frames in the window (scene built and first frame drawn): " +
                  ", ".join(f"{n} {v:.1f} ms" for v, n in sorted(rows, reverse=True)))
            print(f"  worst {max(rows)[0]:.1f} ms, median {med([v for v, _ in rows]):.1f} ms")
        else:
            print("switch frames in the window: none logged (a build without TOVANI_SWITCH_LOG)")
    if anim:
        print("\nsliding under an arrow key every 150 ms (CPU, screen updates per second):")
        for who, samples in anim.items():
            name = "tovani Classic 2048" if who == "tovani" else "peer sgt-fifteen"
            print(f"  {name:<28} {med([x[0] for x in samples]):5.1f} % of a core, "
                  f"{fmt(med([x[1] for x in samples]))} updates/s")

    if "bench" in sections:
        r = subprocess.run([tovani, "--headless", "--bench", "--frames", "60"],
                           env=dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy"),
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        rows = []
        for line in r.stdout.splitlines():
            parts = line.split()
            if len(parts) >= 7 and parts[1].isdigit():
                rows.append((float(parts[6]), parts[0]))
        rows.sort(reverse=True)
        print("\nheadless switch frames, worst five: " +
              ", ".join(f"{n} {v:.1f} ms" for v, n in rows[:5]))


if __name__ == "__main__":
    main()
