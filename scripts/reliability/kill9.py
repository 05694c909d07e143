"""Kills the app at random moments of play and checks that nothing it had
acknowledged was lost: every preference value the last `prefs` answer showed
is there after a restart, and every save file that existed then is still
there, whole and readable.

    kill9.py APP TRIALS [SCENE...]     (no scenes: every registered scene)

Prints one summary line: trials, failures.
"""
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from monkey import Run, random_step, scenes_of  # noqa: E402

OWN_FILES = ("prefs.sqlite3", "analytics.jsonl")


def save_files(data):
    """The whole files the games keep in the data folder (not the store itself)."""
    out = {}
    for dirpath, _, names in os.walk(data):
        for n in names:
            if n.startswith(OWN_FILES) or ".tmp-" in n or n.endswith(".damaged"):
                continue
            p = os.path.join(dirpath, n)
            out[os.path.relpath(p, data)] = p
    return out


def readable(path):
    """None when the file reads as its kind, else what is wrong."""
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        return str(e)
    if not raw:
        return "empty"
    text = raw.decode("utf-8", errors="replace")
    if path.endswith(".xml"):
        try:
            ET.fromstring(raw)
        except ET.ParseError as e:
            return "not XML: %s" % e
    elif path.endswith((".json", ".dat")):
        # The word game writes bare True/False and raw control characters.
        lenient = re.sub(r"(?<=[\[,:])True\b", "true", text)
        lenient = re.sub(r"(?<=[\[,:])False\b", "false", lenient)
        lenient = "".join(c if c >= " " else " " for c in lenient)
        try:
            json.loads(lenient)
        except ValueError as e:
            return "not JSON: %s" % e
    return None


def prefs_of(run):
    """Sends `prefs` and reads its answer; None when the app did not answer."""
    run.proc.stdin.write(b"prefs\n")
    while b"\n" not in run.buffer:
        chunk = os.read(run.proc.stdout.fileno(), 1 << 20)
        if not chunk:
            return None
        run.buffer += chunk
    line, run.buffer = run.buffer.split(b"\n", 1)
    try:
        answer = json.loads(line)
    except ValueError:
        return None
    return answer.get("prefs")


def trial(app, scene, data, rng):
    """One play-kill-restart round; a list of what was lost."""
    run = Run(app, scene, data, rng.randint(1, 1 << 30))
    snapshot, files = None, {}
    for _ in range(rng.randint(5, 60)):
        if run.step(random_step(rng)) is not True:
            break
        got = prefs_of(run)
        if got is None:
            break
        snapshot, files = got, save_files(data)
    run.proc.send_signal(signal.SIGKILL)
    run.finish()
    if snapshot is None:
        return []
    # Restart on a scene that writes nothing, and read the store back.
    check = subprocess.run([app, "--headless", "--scene", "UITest", "--data-dir", data,
                            "--script", "-"], input="prefs\nquit\n", capture_output=True,
                           text=True, timeout=60)
    lost = []
    try:
        now = json.loads(check.stdout.splitlines()[0])["prefs"]
    except (IndexError, ValueError, KeyError):
        return ["%s: the store could not be read after the kill: %s" % (scene, check.stderr[-500:])]
    for key, value in snapshot.items():
        if now.get(key) != value:
            lost.append("%s: %s was %s, after the kill %s" % (scene, key, value, now.get(key)))
    for rel, path in files.items():
        if not os.path.exists(path):
            lost.append("%s: %s is gone" % (scene, rel))
        else:
            problem = readable(path)
            if problem:
                with open(path, "rb") as f:
                    head = f.read(400)
                lost.append("%s: %s %s (begins %r)" % (scene, rel, problem, head))
    return lost


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    app, trials = sys.argv[1], int(sys.argv[2])
    scenes = sys.argv[3:] or [s for s in scenes_of(app) if s not in ("UITest", "IconSheet")]
    rng = random.Random(int(os.environ.get("KILL9_SEED", "1")))
    failures = []
    done = 0
    with tempfile.TemporaryDirectory(prefix="tovani-kill9-") as root:
        for i in range(trials):
            scene = scenes[i % len(scenes)]
            data = os.path.join(root, scene.replace("/", "_"))
            os.makedirs(data, exist_ok=True)
            failures += trial(app, scene, data, rng)
            done += 1
    for f in failures:
        print("kill9: " + f, file=sys.stderr)
    print("kill9: %d trials on %d scenes, %d failures" % (done, len(scenes), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
