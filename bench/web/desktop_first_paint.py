#!/usr/bin/env python3
"""The desktop build's first painted pixel under Xvfb, with the desktop
bench's own machinery (bench/desktop/measure.py): the median of N runs from
exec to the first non-black pixel, and to the screen settling, so the web
page's figures can be printed beside it.

Usage: desktop_first_paint.py [--tovani PATH] [--runs N]
"""
import argparse
import os
import statistics
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "desktop"))
import measure  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tovani", default=os.path.join(here, "..", "..", "build", "tovani"))
    ap.add_argument("--runs", type=int, default=5)
    args = ap.parse_args()
    tovani = os.path.abspath(args.tovani)
    if not os.access(tovani, os.X_OK):
        sys.exit(f"no desktop build at {tovani} (scripts/build.sh)")
    repo = os.path.abspath(os.path.join(here, "..", ".."))
    xvfb, display = measure.start_xvfb()
    try:
        try:
            measure.FB = measure.Framebuffer()
        except OSError:
            pass
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        work = tempfile.mkdtemp(prefix="tovani-web-desktop-")
        paints, settled = [], []
        for i in range(args.runs):
            measure.wait_black(env)
            data = os.path.join(work, f"t{i}")
            measure.returning_player(data, repo, tovani)
            run = measure.Run([tovani, "--data-dir", data], env, data)
            ms, _ = run.first_paint_ms()
            if ms is not None:
                paints.append(ms)
                s = run.settled_ms()
                if s is not None:
                    settled.append(s)
            run.stop()
            time.sleep(0.5)
        med = lambda xs: statistics.median(xs) if xs else float("nan")
        print(f"desktop build under Xvfb, {args.runs} runs:")
        print(f"  first painted pixel                   {med(paints):.0f} ms")
        print(f"  start menu complete (screen settled)  {med(settled):.0f} ms")
    finally:
        xvfb.kill()


if __name__ == "__main__":
    main()
