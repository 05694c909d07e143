"""Helpers for end-to-end tests of the built tovani app: run it with a
script and read its answers, read back a screenshot's pixels, and check.

    app = App(sys.argv[1])   # the built binary, passed by CTest
    run = app.script(["tap-name TapButton", "dump"], scene="UITest")
    check(run.status == 0, "exit status", run.status)
    obj = run.object(run.answers[1], "CounterText")
"""
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

failures = []


def check(condition, what, *details):
    """Records a failed check (the test goes on and reports every failure)."""
    if not condition:
        failures.append(what + (": " + " ".join(repr(d) for d in details) if details else ""))
        print("FAIL:", failures[-1], file=sys.stderr)
    return condition


def finish():
    """Exit status of the test: 0 when every check passed."""
    if failures:
        print("%d check(s) failed" % len(failures), file=sys.stderr)
        sys.exit(1)
    print("all checks passed")
    sys.exit(0)


class Run:
    def __init__(self, proc, answers):
        self.status = proc.returncode
        self.stdout = proc.stdout
        self.stderr = proc.stderr
        self.answers = answers

    @staticmethod
    def object(dump, name):
        """The dumped object with this name (or path), or None."""
        for o in dump.get("objects", []):
            if o["name"] == name or o["path"] == name:
                return o
        return None


class App:
    def __init__(self, binary):
        self.binary = binary
        self.data_dir = tempfile.mkdtemp(prefix="tovani-e2e-")

    def cleanup(self):
        shutil.rmtree(self.data_dir, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.data_dir, name)

    def env(self, headless=True, **extra):
        env = dict(os.environ)
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        if not headless:
            env.setdefault("SDL_VIDEODRIVER", "offscreen")
        env.update(extra)
        return env

    def run(self, args, stdin="", env=None, timeout=60):
        """Runs the app with these arguments; its status, output and error output."""
        proc = subprocess.run([self.binary] + args, input=stdin, capture_output=True, text=True,
                              env=env if env is not None else self.env(), timeout=timeout)
        return Run(proc, [])

    def script(self, lines, scene=None, headless=True, seed=1, extra_args=(), env=None):
        """Runs the lines as an automation script; every answer parsed."""
        args = ["--data-dir", self.path("data"), "--seed", str(seed), "--script", "-"]
        if headless:
            args.append("--headless")
        if scene:
            args += ["--scene", scene]
        args += list(extra_args)
        run = self.run(args, "\n".join(lines) + "\n", env if env is not None else self.env(headless))
        for line in run.stdout.splitlines():
            try:
                run.answers.append(json.loads(line))
            except ValueError:
                check(False, "an answer that is not JSON", line)
        return run


def read_png(path):
    """(width, height, pixel(x, y) -> (r, g, b, a)) of an 8-bit RGB(A) PNG."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, ctype = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, ctype = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or ctype not in (2, 6):
                raise ValueError("unsupported PNG kind")
        elif kind == b"IDAT":
            idat += chunk
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows = []  # rows are unfiltered on demand, top down (each depends on the one above)

    def unfilter(y):
        i = y * (stride + 1)
        kind = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        prev = rows[y - 1] if y > 0 else bytes(stride)
        if kind == 2:
            line = bytearray((v + u) & 255 for v, u in zip(line, prev))
        elif kind in (1, 3, 4):
            for x in range(stride):
                a = line[x - bpp] if x >= bpp else 0
                b = prev[x]
                if kind == 1:
                    line[x] = (line[x] + a) & 255
                elif kind == 3:
                    line[x] = (line[x] + (a + b) // 2) & 255
                else:
                    c = prev[x - bpp] if x >= bpp else 0
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))

    def pixel(x, y):
        while len(rows) <= y:
            unfilter(len(rows))
        o = x * bpp
        px = rows[y][o:o + bpp]
        return tuple(px) if bpp == 4 else tuple(px) + (255,)

    return width, height, pixel


def near(rgba, rgb, tolerance=4):
    return all(abs(rgba[i] - ((rgb >> (16 - 8 * i)) & 255)) <= tolerance for i in range(3))


def from_start_menu(card):
    """Script lines that start on the start menu with a fresh data folder,
    accept the privacy notice and open a game by its card's name
    ("MinesweeperCard"), waiting out the one-second switch."""
    return ["frames 10", "tap-name AlertPositive", "frames 5", "tap-name " + card, "wait 1.2"]


def scenes(run):
    """The scene names answered by the script's `scene` steps, in order."""
    return [a["scene"] for a in run.answers if "scene" in a and "objects" not in a]


def dumps(run):
    """Every `dump` answer of the run, in order."""
    return [a for a in run.answers if "objects" in a]


def prefs(run):
    """The last `prefs` answer as {key: value}."""
    found = [a["prefs"] for a in run.answers if "prefs" in a]
    return {k: v["value"] for k, v in found[-1].items()} if found else {}


def failed_steps(run):
    """The answers of steps that failed."""
    return [a for a in run.answers if a.get("ok") is False]
