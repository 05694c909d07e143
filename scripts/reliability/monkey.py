"""Random play against the built app: taps, drags, keys and the back key on
every scene asked for, through the automation mode. Fails on a crash, a
sanitizer report, a hang (no answer for 10 s) or memory that keeps growing.

Then two hostile surroundings (unless MONKEY_HOSTILE=0): play with the
preference store locked by another process (no step may stall, and what
the app showed is in the file once the lock is gone), and the online quiz
against a local server that sends hostile question sets (deep nesting, too
large, numbers past the reader's range, garbage, a server that hangs).

    monkey.py APP SECONDS [SCENE...]     (no scenes: every registered scene)

Prints one summary line: scenes, steps, failures.
"""
import http.server
import json
import os
import random
import re
import select
import sqlite3
import subprocess
import sys
import tempfile
import threading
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

    def __init__(self, app, scene, data, seed, extra=()):
        env = dict(os.environ)
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        # A small quarantine, so the sanitizer's own memory does not pass for a leak.
        env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":quarantine_size_mb=16:detect_leaks=0"
        self.stderr = tempfile.TemporaryFile()
        self.proc = subprocess.Popen(
            [app, "--headless", "--scene", scene, "--data-dir", data, "--seed", str(seed),
             "--script", "-", *extra], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr,
            bufsize=0)
        self.buffer = b""

    def step(self, line):
        """Sends a step; True when its answer came, False when the app ended,
        None when it hung. The answer is kept in `answer`."""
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
        line, self.buffer = self.buffer.split(b"\n", 1)
        self.answer = line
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
            # Resident sizes of each process in turn: a process that starts
            # afresh (Escape on the start menu ends one) is not compared with
            # one that has opened games, only with itself.
            runs = []
            while time.monotonic() < end:
                run = Run(app, scene, data, rng.randint(1, 1 << 30))
                samples = []
                runs.append(samples)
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
            # Memory that keeps growing within one process: the last quarter
            # of its samples well above the second.
            for samples in runs:
                if len(samples) < 8:
                    continue
                q = len(samples) // 4
                early = sum(samples[q:2 * q]) / q
                late = sum(samples[-q:]) / q
                if late - early > 64 * 1024 and late > early * 1.25:
                    failures.append("%s: memory grew from %d to %d MiB" % (scene, early / 1024,
                                                                          late / 1024))
                    break
            if failures:
                break
    for f in failures:
        print("monkey: " + f, file=sys.stderr)
    print("monkey: %d scenes, %d steps, %d failures" % (len(scenes), steps, len(failures)))
    return 1 if failures else 0


def locked_store(app, seconds, rng):
    """Play while another process holds the store locked: every step answers
    at once, and what the app showed is in the file after the lock is gone."""
    failures = []
    with tempfile.TemporaryDirectory(prefix="tovani-monkey-locked-") as data:
        first = Run(app, "CS_StartMenu", data, 1)
        for line in ("frames 5", "tap-text ACCEPT", "frames 5"):
            first.step(line)
        first.finish()
        db = sqlite3.connect(os.path.join(data, "prefs.sqlite3"), isolation_level=None)
        db.execute("PRAGMA locking_mode=EXCLUSIVE")
        db.execute("BEGIN EXCLUSIVE")
        db.execute("SELECT count(*) FROM prefs").fetchall()
        run = Run(app, "CS_StartMenu", data, rng.randint(1, 1 << 30))
        end = time.monotonic() + seconds
        slowest = 0.0
        shown = None
        while time.monotonic() < end:
            step = random_step(rng)
            if step == "key Escape":
                continue  # the start menu would quit
            start = time.monotonic()
            answered = run.step(step)
            slowest = max(slowest, time.monotonic() - start)
            if answered is None:
                failures.append("locked store: no answer (hang) after %r" % step)
                break
            if answered is False:
                break  # a button that leaves the app
        if not failures and run.proc.poll() is None and run.step("prefs") is True:
            shown = json.loads(run.answer).get("prefs")
        db.execute("COMMIT")
        db.close()
        if not failures:
            run.step("frames 90")  # the store tries again once a second
        status, err = run.finish()
        report = sanitizer_report(err)
        if report:
            failures.append("locked store: %s\n%s" % (report, err[-4000:]))
        elif status not in (0, None):
            failures.append("locked store: exit status %s\n%s" % (status, err[-2000:]))
        if slowest > 1.0:
            failures.append("locked store: a step took %.1f s" % slowest)
        if "is locked by another process" not in err:
            failures.append("locked store: the log does not say the store is locked")
        if shown is not None:
            db = sqlite3.connect(os.path.join(data, "prefs.sqlite3"))
            stored = {k: v for k, v in db.execute("SELECT key, value FROM prefs")}
            db.close()
            for key, value in shown.items():
                if value.get("type") == "float":
                    continue  # stored as a double, shown rounded
                if stored.get(key) != value.get("value"):
                    failures.append("locked store: %s was shown as %r, stored %r" % (
                        key, value.get("value"), stored.get(key)))
    return failures


def hostile_sets():
    """The question sets a hostile server sends, by path."""
    record = ("<record><Question>Which?</Question><Answers><Answer1 correct=\"true\">a</Answer1>"
              "<Answer2>b</Answer2></Answers><Bonus>%s</Bonus><Time>5</Time></record>")
    return {
        "/deep": "<d>" + "<a>" * 200000 + record % "10" + "</a>" * 200000 + "</d>",
        "/records": "<d>" + "<record>" * 20000 + "</record>" * 20000 + "</d>",
        "/huge": "<d>" + (record % "10") * 60000 + "</d>",
        "/bignumbers": "<d>" + record % "100000" + record % "2147483647" + "</d>",
        "/garbage": "\x00\xff<<<?xml &&&" * 1000,
    }


class HostileServer:
    """A server on 127.0.0.1 for the online quiz: hostile sets, and /hang,
    which accepts and never answers."""

    def __init__(self):
        sets = hostile_sets()
        stop = self.stop = threading.Event()

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                if self.path == "/hang":
                    stop.wait(30)
                    return
                body = sets.get(self.path, "not here").encode("utf-8", "surrogateescape")
                self.send_response(200 if self.path in sets else 404)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                try:
                    self.wfile.write(body)
                except OSError:
                    pass

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.httpd.daemon_threads = True
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.stop.set()
        self.httpd.shutdown()
        self.httpd.server_close()


def hostile_download(app, seconds, rng):
    """The online quiz against each hostile set, with a good saved set for
    the hanging server: no crash, no hang, and the saved set survives."""
    failures = []
    server = HostileServer()
    paths = list(hostile_sets()) + ["/hang"]
    try:
        with tempfile.TemporaryDirectory(prefix="tovani-monkey-download-") as data:
            per_path = max(2.0, seconds / len(paths))
            for path in paths:
                config = os.path.join(data, "settings.json")
                with open(config, "w") as f:
                    json.dump({"questionSetUrl": "http://127.0.0.1:%d%s" % (server.port, path)}, f)
                run = Run(app, "CS_Game", data, rng.randint(1, 1 << 30), ("--config", config))
                end = time.monotonic() + per_path
                steps = ["frames 5", "tap-name ShowCategories", "frames 5",
                         "tap-name Online quiz", "wait 4"]
                while time.monotonic() < end:
                    step = steps.pop(0) if steps else random_step(rng)
                    answered = run.step(step)
                    if answered is None:
                        failures.append("download %s: no answer (hang) after %r" % (path, step))
                        run.proc.kill()
                        break
                    if answered is False:
                        break
                status, err = run.finish()
                report = sanitizer_report(err)
                if report:
                    failures.append("download %s: %s\n%s" % (path, report, err[-4000:]))
                elif status not in (0, None, -9):
                    failures.append("download %s: exit status %s\n%s" % (path, status,
                                                                          err[-2000:]))
                # By then the set with large numbers is saved, and a server
                # that hangs must lose to it.
                if path == "/hang" and "The question list is empty" in err:
                    failures.append("download /hang: the saved set was not played")
            cache = os.path.join(data, "CS_Game.xml")
            text = open(cache, encoding="utf-8").read() if os.path.exists(cache) else ""
            if "<Bonus>100000</Bonus>" not in text:
                failures.append("download: the set with large numbers was not saved as read")
    finally:
        server.close()
    return failures


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    app, seconds = sys.argv[1], float(sys.argv[2])
    scenes = sys.argv[3:] or [s for s in scenes_of(app) if s not in ("UITest", "IconSheet")]
    if not scenes:
        print("monkey: no scenes", file=sys.stderr)
        return 1
    status = monkey(app, seconds, scenes)
    if os.environ.get("MONKEY_HOSTILE", "1") == "0":
        return status
    rng = random.Random(int(os.environ.get("MONKEY_SEED", "1")))
    hostile_seconds = max(10.0, seconds / 4)
    failures = locked_store(app, hostile_seconds, rng)
    failures += hostile_download(app, hostile_seconds, rng)
    for f in failures:
        print("monkey: " + f, file=sys.stderr)
    print("monkey: locked store and hostile downloads, %d failures" % len(failures))
    return 1 if failures or status else 0


if __name__ == "__main__":
    sys.exit(main())
