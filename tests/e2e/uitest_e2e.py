"""The app in automation mode on the UI test scene: headless and in an
offscreen window, a tap seen in the dump and the screenshot, the back key
quits, bad lines answer errors, runs repeat exactly, and the command line
refuses what it cannot do."""
import os
import sys

from e2e_support import App, check, finish, near, read_png

RED, INDICATOR_OFF, INDICATOR_ON, BUTTON = 0xe04848, 0x808080, 0x30d060, 0x3070e0

app = App(sys.argv[1])
try:
    shot = app.path("shot.png")
    lines = ["scene", "dump", "tap-name TapButton", "dump", "screenshot " + shot, "jump 3", "tap 1",
             "key Escape", "scene"]
    run = app.script(lines, scene="UITest")
    check(run.status == 0, "headless run exits 0", run.status, run.stderr)
    a = run.answers
    # The back key quits the test scene: the last line gets no answer.
    check(len(a) == len(lines) - 1, "one answer per step up to the back key", len(a))
    if len(a) == len(lines) - 1:
        check(a[0] == {"ok": True, "scene": "UITest"}, "scene answer", a[0])
        check(a[1]["ok"] and a[1]["scene"] == "UITest" and a[1]["timeScale"] == 1.0, "dump header", a[1].get("scene"))
        check(run.object(a[1], "CounterText")["text"] == "Taps: 0", "counter before the tap")
        check(a[2] == {"ok": True, "path": "UITestCanvas/TapButton"}, "tap-name answer", a[2])
        check(run.object(a[3], "CounterText")["text"] == "Taps: 1", "counter after the tap",
              run.object(a[3], "CounterText"))
        check(run.object(a[3], "Indicator")["color"] == "#30d060ff", "indicator colour after the tap",
              run.object(a[3], "Indicator"))
        check(a[4] == {"ok": True, "file": shot}, "screenshot answer", a[4])
        check(a[5] == {"ok": False, "error": "unknown step 'jump'"}, "unknown step", a[5])
        check(a[6] == {"ok": False, "error": "tap needs 2 numbers"}, "malformed step", a[6])
        check(a[7] == {"ok": True}, "key answer", a[7])
    if check(os.path.exists(shot), "screenshot written"):
        w, h, px = read_png(shot)
        check((w, h) == (1080, 1920), "screenshot is the canvas", w, h)
        check(near(px(210, 300), RED), "red panel in the screenshot", px(210, 300))
        check(near(px(930, 650), INDICATOR_ON), "indicator lit in the screenshot", px(930, 650))
        check(near(px(100, 600), BUTTON), "button in the screenshot", px(100, 600))

    # The same script, the same answers.
    again = app.script(lines, scene="UITest")
    check(again.stdout == run.stdout, "a second run answers the same")

    # In a window on SDL's offscreen driver.
    win = app.script(["tap-text Tap me", "dump", "screenshot " + app.path("win.png"), "key Escape"],
                     scene="UITest", headless=False)
    check(win.status == 0, "windowed run exits 0", win.status, win.stderr)
    check(len(win.answers) == 4 and run.object(win.answers[1], "CounterText")["text"] == "Taps: 1",
          "windowed tap seen in the dump", win.answers[:2])
    check(os.path.exists(app.path("win.png")), "windowed screenshot written")

    # Frames and a screenshot, no script.
    r = app.run(["--headless", "--data-dir", app.path("data"), "--scene", "UITest", "--frames", "3",
                 "--screenshot", app.path("frames.png")])
    check(r.status == 0 and os.path.exists(app.path("frames.png")), "--frames with --screenshot", r.status, r.stderr)
    w, h, px = read_png(app.path("frames.png"))
    check(near(px(930, 650), INDICATOR_OFF), "no tap, indicator off", px(930, 650))

    # What the command line refuses.
    for args, status, words in [
        (["--scene", "NoSuchScene", "--headless", "--frames", "1"], 2, "no scene named 'NoSuchScene'"),
        (["--headless", "--script", app.path("missing.txt")], 2, "cannot read"),
        (["--headless", "--script", app.data_dir], 2, "it is a folder"),
        (["--headless"], 2, "--headless needs something to do"),
        (["--window", "0x0"], 2, "--window needs"),
        (["--frobnicate"], 2, "unknown option"),
    ]:
        r = app.run(["--data-dir", app.path("data")] + args)
        check(r.status == status and words in r.stderr, "refused: " + " ".join(args), r.status, r.stderr)
    r = app.run(["--version"])
    check(r.status == 0 and r.stdout.startswith("tovani "), "--version", r.stdout)
    r = app.run(["--help"])
    check(r.status == 0 and "--script FILE|-" in r.stdout, "--help")

    # No display and no --headless: a clear message, not a hang.
    if not os.environ.get("DISPLAY") and not os.environ.get("WAYLAND_DISPLAY"):
        env = app.env()
        env.pop("SDL_VIDEODRIVER", None)
        r = app.run(["--data-dir", app.path("data"), "--scene", "UITest"], env=env, timeout=30)
        check(r.status != 0, "no display: non-zero exit", r.status)
        check("no display" in r.stderr and "--headless" in r.stderr and "SDL_VIDEODRIVER=offscreen" in r.stderr,
              "no display: says how to run", r.stderr)
finally:
    app.cleanup()
finish()
