"""Random play against the built app: taps, drags, keys and the back key on
every scene asked for, through the automation mode. Fails on a crash, a
sanitizer report, a hang (no answer for 10 s) or memory that keeps growing.

    monkey.py APP SECONDS [SCENE...]     (no scenes: every registered scene)

Prints one summary line: scenes, steps, failures.
"""
import os
import random
import re
import select
import subprocess
import sys
import tempfile
import time

HANG_SECONDS = 10
KEYS = ["Escape", "Return", "Backspace", "Left", "Right", "Up", "Down", "Space", "a", "e", "r",
        "s", "f", "1", "5", "9"]


def scenes_of(app):
    out = subprocess.run([app, "--headless", "--scene", "__none__", "--frames", "1"],
                         capture_output=True, text=True, timeout=60)
    m = re.search(r"\(scenes: ([^)]*)\)", out.stderr)
    return [s.strip() for s in m.group(1).split(",")] if m else []


def random_step(rng):
    r = rng.random()
    x, y = rng.uniform(0, 1080), rng.uniform(0, 1920)
    if r < 0.45:
        return "tap %.0f %.0f" % (x, y)
    if r < 0.65:
        return "drag %.0f %.0f %.0f %.0f %.2f" % (x, y, rng.uniform(0, 1080), rng.uniform(0, 1920),
                                                  rng.uniform(0.05, 0.5))
    if r < 0.80:
        return "key " + rng.choice(KEYS[1:])
    if r < 0.83:
        return "key Escape"
    if r < 0.86:
        return "type " + "".join(rng.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(3))
    return "frames %d" % rng.randint(1, 30)


def rss_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


class Run:
    """One app process fed steps on its standard input."""

    def __init__(self, app, scene, data, seed):
        env = dict(os.environ)
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        # A small quarantine, so the sanitizer's own memory does not pass for a leak.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":quarantine_size_mb=16:detect_leaks=0"
        self.stderr = tempfile.TemporaryFile()
        self.proc = subprocess.Popen(
            [app, "--headless", "--scene", scene, "--data-dir", data, "--seed", str(seed),
             "--script", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr,
            bufsize=0)
        self.buffer = b""

    def step(self, line):
        """Sends a step; True when its answer came, False when the app ended,
        None when it hung."""
        try:
            self.proc.stdin.write((line + "\n").encode())
        except (BrokenPipeError, OSError):
            return False
        deadline = time.monotonic() + HANG_SECONDS
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            ready, _, _ = select.select([self.proc.stdout], [], [], left)
            if not ready:
                continue
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                return False
            self.buffer += chunk
        self.buffer = self.buffer.split(b"\n", 1)[1]
        return True

    def finish(self):
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            self.proc.wait(timeout=HANG_SECONDS)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.stderr.seek(0)
        return self.proc.returncode, self.stderr.read().decode(errors="replace")


def sanitizer_report(text):
    for marker in ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer",
                   "UndefinedBehaviorSanitizer"):
        if marker in text:
            return marker
    return None


def monkey(app, seconds, scenes):
    rng = random.Random(int(os.environ.get("MONKEY_SEED", "1")))
    failures = []
    steps = 0
    per_scene = max(1.0, seconds / max(1, len(scenes)))
    with tempfile.TemporaryDirectory(prefix="tovani-monkey-") as data:
        for scene in scenes:
            end = time.monotonic() + per_scene
            samples = []
            while time.monotonic() < end:
                run = Run(app, scene, data, rng.randint(1, 1 << 30))
                alive = True
                while alive and time.monotonic() < end:
                    answered = run.step(random_step(rng))
                    steps += 1
                    if answered is None:
                        failures.append("%s: no answer for %d s (hang)" % (scene, HANG_SECONDS))
                        run.proc.kill()
                        alive = False
                    elif answered is False:
                        alive = False  # the back key on the start menu ends the app
                    elif steps % 50 == 0:
                        kb = rss_kb(run.proc.pid)
                        if kb:
                            samples.append(kb)
                status, err = run.finish()
                report = sanitizer_report(err)
                if report:
                    failures.append("%s: %s\n%s" % (scene, report, err[-4000:]))
                elif status not in (0, None) and status != -9:
                    failures.append("%s: exit status %s\n%s" % (scene, status, err[-2000:]))
                if failures:
                    break
            # Memory that keeps growing: the last quarter well above the second.
            if len(samples) >= 8:
                q = len(samples) // 4
                early = sum(samples[q:2 * q]) / q
                late = sum(samples[-q:]) / q
                if late - early > 64 * 1024 and late > early * 1.25:
                    failures.append("%s: memory grew from %d to %d MiB" % (scene, early / 1024,
                                                                          late / 1024))
            if failures:
                break
    for f in failures:
        print("monkey: " + f, file=sys.stderr)
    print("monkey: %d scenes, %d steps, %d failures" % (len(scenes), steps, len(failures)))
    return 1 if failures else 0


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    app, seconds = sys.argv[1], float(sys.argv[2])
    scenes = sys.argv[3:] or [s for s in scenes_of(app) if s not in ("UITest", "IconSheet")]
    if not scenes:
        print("monkey: no scenes", file=sys.stderr)
        return 1
    return monkey(app, seconds, scenes)


if __name__ == "__main__":
    sys.exit(main())
