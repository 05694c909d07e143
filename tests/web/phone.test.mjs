// The page as a phone app: at rest it asks for no animation frames and no
// timer faster than once a second; long presses and double taps on a board
// open no browser menu and zoom nothing; and the start menu and three games
// in the standalone display mode (launched from the home screen) for a look.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import {
  serve, launch, open, step, screenshot, siteBuilt, openCard, waitForScene, toPage, chromiumFlags,
} from "./support.mjs";

let server;
before(async () => {
  assert.ok(siteBuilt(), "build the page first: scripts/web.sh");
  server = await serve();
});
after(async () => server && server.close());

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

// Counts the animation frames and timer callbacks the page runs, from
// before the program starts.
async function countWakes(page) {
  await page.addInitScript(() => {
    window.__wakes = { frames: 0, timers: 0 };
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (cb) => raf((t) => { window.__wakes.frames++; cb(t); });
    const timeout = window.setTimeout.bind(window);
    window.setTimeout = (cb, ms, ...rest) => timeout((...a) => {
      window.__wakes.timers++;
      if (typeof cb === "function") cb(...a);
    }, ms, ...rest);
  });
}

async function wakesOver(page, seconds) {
  const a = await page.evaluate(() => ({ ...window.__wakes }));
  await sleep(seconds * 1000);
  const b = await page.evaluate(() => ({ ...window.__wakes }));
  return { frames: (b.frames - a.frames) / seconds, timers: (b.timers - a.timers) / seconds };
}

async function startMenu(page) {
  await open(page, server.url);
  await step(page, "frames 10");
  await step(page, "tap-text ACCEPT");
  await step(page, "frames 10");
}

test("at rest the page sleeps: no frames on the start menu, one wake a second for a clock",
  { timeout: 120000 }, async () => {
    const { context, page, problems } = await launch();
    try {
      await countWakes(page);
      await startMenu(page);
      await sleep(500);
      const menu = await wakesOver(page, 3);
      assert.equal(menu.frames, 0, "animation frames a second on the start menu");
      assert.ok(menu.timers <= 0.34, `timers a second on the start menu: ${menu.timers}`);

      // Minesweeper's clock runs from the first tap and shows whole seconds.
      await openCard(page, "MinesweeperCard");
      await step(page, "wait 1.3");
      await waitForScene(page, "MSGame");
      await page.evaluate(() => window.tovani.step("tap-text GOT IT!"));
      await step(page, "frames 10");
      const p = await toPage(page, 540, 1000);
      await page.touchscreen.tap(p.x, p.y);
      await sleep(1500);
      const clock = await wakesOver(page, 4);
      assert.ok(clock.timers <= 1.25, `timers a second while a clock shows seconds: ${clock.timers}`);
      assert.ok(clock.frames <= 3, `animation frames a second for a clock: ${clock.frames}`);
      // The clock went on over the rests: the time shown moved with real time.
      const before = await page.evaluate(() => window.tovani.step("dump"));
      await sleep(2100);
      const later = await page.evaluate(() => window.tovani.step("dump"));
      assert.notDeepEqual(JSON.stringify(later), JSON.stringify(before), "the clock moved");
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

test("a long press and a double tap on a board open no browser menu and zoom nothing",
  { timeout: 120000 }, async () => {
    const { context, page, problems } = await launch();
    try {
      await startMenu(page);
      await openCard(page, "SudokuCard");
      await step(page, "wait 1.3");
      await waitForScene(page, "Sudoku");
      await page.evaluate(() => {
        window.__menus = [];
        // Bubbling up to the window, after the page's own handlers ran.
        window.addEventListener("contextmenu", (e) => window.__menus.push(e.defaultPrevented));
      });
      const cdp = await context.newCDPSession(page);
      const at = await toPage(page, 540, 1000);
      const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
      const point = [{ x: at.x, y: at.y, id: 1 }];
      // A long press: held for a second.
      await touch("touchStart", point);
      await sleep(1000);
      await touch("touchEnd", []);
      await sleep(200);
      // A double tap.
      for (let i = 0; i < 2; ++i) {
        await touch("touchStart", point);
        await sleep(40);
        await touch("touchEnd", []);
        await sleep(80);
      }
      await sleep(600);
      // A menu asked for with the mouse (the browser's own long-press menu
      // comes the same way on a phone).
      await page.mouse.click(at.x, at.y, { button: "right" });
      await sleep(100);
      const seen = await page.evaluate(() => ({
        scale: window.visualViewport.scale, menus: window.__menus,
        selected: String(window.getSelection()),
      }));
      assert.equal(seen.scale, 1, "the page did not zoom");
      assert.ok(seen.menus.length >= 1, "a context menu was asked for");
      assert.ok(seen.menus.every((prevented) => prevented), "every context menu was refused");
      assert.equal(seen.selected, "", "nothing selected");
      assert.equal(await page.evaluate(() => window.tovani.scene), "Sudoku", "still in the game");
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

test("the start menu and three games in the standalone display mode", { timeout: 180000 },
  async () => {
    // Launched as an app window, as from the home screen.
    const { context, page, problems } = await launch(undefined, {
      args: [...chromiumFlags, "--app=" + server.url],
    });
    try {
      await page.waitForFunction(() => window.tovani && window.tovani.ready, null, { timeout: 60000 });
      assert.ok(await page.evaluate(() => matchMedia("(display-mode: standalone)").matches));
      await step(page, "frames 10");
      await step(page, "tap-text ACCEPT");
      await step(page, "frames 10");
      await screenshot(page, "standalone-start-menu");
      for (const [card, name] of [["SudokuCard", "Sudoku"], ["WordSearchCard", "WordSearch"],
        ["MemoryCard", "Memory"]]) {
        await openCard(page, card);
        await step(page, "wait 1.3");
        await waitForScene(page, name);
        await page.evaluate(() => window.tovani.step("tap-text GOT IT!"));
        await step(page, "frames 30");
        await sleep(2500); // the board's entrance, in real time
        await screenshot(page, "standalone-" + name);
        await page.goBack();
        await step(page, "frames 10");
        assert.equal(await page.evaluate(() => window.tovani.scene), "CS_StartMenu");
      }
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
