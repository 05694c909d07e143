#!/usr/bin/env python3
"""Tovani and Tatham's Mines side by side under one Xvfb.

Measures, as medians of interleaved runs (Tovani, then the peer, then
Tovani again...):
  - time from exec to the first painted pixel on the screen,
  - CPU at rest (the start menu and a few game scenes, the peer's board),
  - CPU while Classic 2048 slides tiles (arrow keys every 150 ms),
  - peak memory (VmHWM) of a window run,
and, headless, the worst scene-switch frame printed by `tovani --bench`.

First paint: the X server runs with a black root window and no window
manager, so the screen is black until a program draws. Xvfb keeps its
screen in a memory-mapped XWD file (-fbdir), so the poller reads the pixels
straight from the server's framebuffer, a memory compare per look with no X
client in the way; the time is taken when the first look with a non-black
pixel started, so the figure is late by at most one look (printed as the
poll resolution, well under a millisecond). xwd is kept for a check that
the mapped file and the server agree.

Usage: measure.py [--tovani PATH] [--peer PATH] [--runs N] [--idle-seconds S]
Standard library only; needs Xvfb, xwd and xdotool.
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
        with open(f"/proc/{self.proc.pid}/status") as f:
            m = re.search(r"VmHWM:\s+(\d+) kB", f.read())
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

    def swipe(self, win, dx, dy):
        """A mouse swipe across the middle of the window (XTEST events, as a
        real mouse makes them, so no window manager or focus is needed)."""
        r = subprocess.run(["xdotool", "getwindowgeometry", "--shell", win], env=self.env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        g = dict(line.split("=", 1) for line in r.stdout.split() if "=" in line)
        x = int(g.get("X", 0)) + int(g.get("WIDTH", 540)) // 2
        y = int(g.get("Y", 0)) + int(g.get("HEIGHT", 960)) * 6 // 10
        # Paced a frame or two apart, as a hand moves: SDL sees every step.
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1", "sleep", "0.03",
                        "mousemove", str(x + dx // 2), str(y + dy // 2), "sleep", "0.03",
                        "mousemove", str(x + dx), str(y + dy), "sleep", "0.03", "mouseup", "1"],
                       env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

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


def cpu_percent(run, seconds, action=None):
    c0, t0 = run.cpu_seconds(), time.monotonic()
    while time.monotonic() - t0 < seconds:
        if action:
            action()
        time.sleep(0.15 if action else 0.5)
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


def med(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else float("nan")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--tovani", default=os.path.join(here, "..", "..", "build", "tovani"))
    ap.add_argument("--peer", default="/usr/games/sgt-mines")
    ap.add_argument("--runs", type=int, default=11)
    ap.add_argument("--idle-seconds", type=float, default=10)
    ap.add_argument("--scenes", default="CS_StartMenu,MSGame,Sudoku,Quorvel/Scenes/2048Classic")
    ap.add_argument("--skip-bench", action="store_true")
    ap.add_argument("--tovani-env", nargs="*", default=[], metavar="NAME=VALUE")
    args = ap.parse_args()
    tovani = os.path.abspath(args.tovani)
    repo = os.path.abspath(os.path.join(here, "..", ".."))

    global FB
    xvfb, display = start_xvfb()
    try:
        FB = Framebuffer()
    except OSError as e:
        print(f"no mapped framebuffer ({e}); polling with xwd", file=sys.stderr)
    env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
    # Extra settings for Tovani's runs only, e.g. TOVANI_RENDERER=gpu.
    tovani_env = dict(env, **dict(kv.split("=", 1) for kv in args.tovani_env))
    env.pop("SDL_VIDEODRIVER", None)
    work = tempfile.mkdtemp(prefix="tovani-desktop-")
    results = {"tovani_paint": [], "peer_paint": [], "poll": [], "tovani_hwm": [], "peer_hwm": [],
               "tovani_settled": [], "peer_settled": []}
    try:
        # First paint and peak memory, interleaved.
        for i in range(args.runs):
            for who in ("tovani", "peer"):
                clean = wait_black(env)
                if who == "tovani":
                    data = os.path.join(work, f"t{i}")
                    returning_player(data, repo, tovani)
                    run = Run([tovani, "--data-dir", data], tovani_env, data)
                else:
                    run = Run([args.peer], env, os.path.join(work, f"p{i}"))
                ms, poll = run.first_paint_ms()
                settled = run.settled_ms() if ms is not None else None
                # A screen not black at exec would time nothing: no sample.
                results[f"{who}_paint"].append(ms if clean else None)
                results[f"{who}_settled"].append(settled if clean else None)
                results["poll"].append(poll)
                time.sleep(1.0)  # settle, then the window run's peak so far
                results[f"{who}_hwm"].append(run.vm_hwm_mib())
                run.stop()
            print(f"run {i + 1}: tovani {results['tovani_paint'][-1]} ms, "
                  f"peer {results['peer_paint'][-1]} ms", file=sys.stderr)

        # CPU at rest, one run per scene, and the peer's board.
        idle, fps = {}, {}
        for scene in args.scenes.split(","):
            data = os.path.join(work, "idle-" + re.sub(r"\W", "_", scene))
            returning_player(data, repo, tovani)
            run = Run([tovani, "--data-dir", data, "--scene", scene], tovani_env, data)
            run.first_paint_ms()
            time.sleep(3)  # start-up animations end
            idle[scene] = cpu_percent(run, args.idle_seconds)
            if scene.endswith("2048Classic"):
                win = run.window()
                moves = iter([(-150, 0), (0, -150), (150, 0), (0, 150)] * 1000)
                updates = ScreenUpdates() if FB and win else None
                idle["2048 sliding (a swipe every 150 ms)"] = cpu_percent(
                    run, args.idle_seconds, lambda: run.swipe(win, *next(moves))) if win else None
                if updates:
                    fps["2048 sliding: screen updates per second"] = updates.per_second()
            run.stop()
        run = Run([args.peer], env, os.path.join(work, "peer-idle"))
        run.first_paint_ms()
        time.sleep(3)
        idle["peer: sgt-mines at rest"] = cpu_percent(run, args.idle_seconds)
        run.stop()
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
        shutil.rmtree(FBDIR, ignore_errors=True)

    print(f"tovani: {tovani}")
    print(f"peer:   {args.peer}")
    print(f"screen {SCREEN[0]}x{SCREEN[1]}, {args.runs} interleaved runs, medians\n")
    tp, pp = med(results["tovani_paint"]), med(results["peer_paint"])
    print(f"first painted pixel: tovani {tp:.0f} ms, peer {pp:.0f} ms "
          f"(ratio {tp / pp:.2f}; poll resolution {med(results['poll']):.0f} ms)")
    print(f"  tovani runs: {sorted(round(v) for v in results['tovani_paint'] if v)}")
    print(f"  peer runs:   {sorted(round(v) for v in results['peer_paint'] if v)}")
    ts, ps = med(results["tovani_settled"]), med(results["peer_settled"])
    print(f"complete first screen (last change before 0.5 s unchanged): tovani {ts:.0f} ms, "
          f"peer {ps:.0f} ms (ratio {ts / ps:.2f})")
    print(f"peak memory (VmHWM): tovani {med(results['tovani_hwm']):.1f} MiB, "
          f"peer {med(results['peer_hwm']):.1f} MiB")
    for name, pct in idle.items():
        print(f"CPU {name}: " + ("n/a" if pct is None else f"{pct:.1f} % of a core"))
    for name, value in fps.items():
        print(f"{name}: {value:.1f}")

    if not args.skip_bench:
        r = subprocess.run([tovani, "--headless", "--bench", "--frames", "60"],
                           env=dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy"),
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        rows = []
        for line in r.stdout.splitlines():
            parts = line.split()
            if len(parts) >= 7 and parts[1].isdigit():
                rows.append((float(parts[6]), parts[0]))
        rows.sort(reverse=True)
        print("headless switch frames, worst five: " +
              ", ".join(f"{n} {v:.1f} ms" for v, n in rows[:5]))


if __name__ == "__main__":
    main()
