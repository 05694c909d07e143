// Figures of the web page in headless Chromium from a local server that
// compresses like a static host (tests/web/support.mjs): bytes until the
// start menu is drawn and per game when first opened, time to the first
// painted frame and to the start menu, CPU of the page at rest per screen
// (Chromium's own TaskDuration metric), the longest engine frame while each
// game is played, and the page's memory after every game was opened.
// Prints one table; medians over --runs cold loads for the load figures.
//
//   node bench/web/measure.mjs [--runs N] [--rest-seconds S]
import { serve, launch, open, step, toPage, openCard, waitForScene } from "../../tests/web/support.mjs";

const args = process.argv.slice(2);
const arg = (name, def) => {
  const i = args.indexOf(name);
  return i >= 0 ? Number(args[i + 1]) : def;
};
const runs = arg("--runs", 5);
const restSeconds = arg("--rest-seconds", 3);
// --games-only: just the visit through every game (the rest and frame figures).
const gamesOnly = args.includes("--games-only");

const games = [
  ["WordScrambleCard", "WordScramble"], ["CrosswordCard", "Crossword"],
  ["TriviaQuizCard", "CS_Game"], ["MinesweeperCard", "MSGame"], ["SudokuCard", "Sudoku"],
  ["ColorBlocksCard", "ColorBlocks"], ["WordSearchCard", "WordSearch"], ["MemoryCard", "Memory"],
  ["SlidingPuzzleCard", "SlidingPuzzle"], ["HangmanCard", "Hangman"],
  ["EnergyLinkCard", "MainMenu"], ["ChimpTestCard", "ChimpTest"], ["TileRecallCard", "TileRecall"],
  ["MoreTwoOFourEightGames/Classic2048Card", "Quorvel/Scenes/2048Classic"],
  ["MoreTwoOFourEightGames/Falling2048Card", "2048Falling"],
];

const median = (xs) => {
  const s = xs.filter((x) => x != null).sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : null;
};
const kb = (n) => (n / 1024).toFixed(0) + " KiB";
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

async function cpuAtRest(page, cdp) {
  await sleep(500); // let the last change settle into rest
  const metric = async () => {
    const { metrics } = await cdp.send("Performance.getMetrics");
    const m = Object.fromEntries(metrics.map((x) => [x.name, x.value]));
    return { task: m.TaskDuration, at: m.Timestamp };
  };
  const a = await metric();
  await sleep(restSeconds * 1000);
  const b = await metric();
  return (100 * (b.task - a.task)) / (b.at - a.at);
}

async function frameCounter(page) {
  // Animation frames the page asks for while at rest: counted by wrapping
  // requestAnimationFrame before the program starts.
  await page.addInitScript(() => {
    const raf = window.requestAnimationFrame.bind(window);
    window.__rafCount = 0;
    window.__rafTimes = [];
    window.requestAnimationFrame = (cb) => {
      window.__rafCount++;
      return raf((t) => { window.__rafTimes.push(t); cb(t); });
    };
    // Timers that fire, of the page's own and the runtime's.
    window.__timerCount = 0;
    const timeout = window.setTimeout.bind(window);
    window.setTimeout = (cb, ms, ...rest) =>
      timeout((...a) => { window.__timerCount++; if (typeof cb === "function") cb(...a); }, ms, ...rest);
    const every = window.setInterval.bind(window);
    window.setInterval = (cb, ms, ...rest) =>
      every((...a) => { window.__timerCount++; if (typeof cb === "function") cb(...a); }, ms, ...rest);
  });
}

const server = await serve();
const out = { loads: [] };
try {
  // Cold loads: a fresh profile each time.
  for (let i = 0; i < (gamesOnly ? 0 : runs); ++i) {
    const { context, page } = await launch();
    const before = server.stats.bytes;
    const t0 = Date.now();
    await page.goto(server.url);
    await page.waitForFunction(() => window.Module && window.Module.tovaniSceneDrawnAt, null,
      { timeout: 60000 });
    const t = await page.evaluate(() => ({
      fcp: (performance.getEntriesByName("first-contentful-paint")[0] || {}).startTime,
      canvas: window.Module.tovaniFirstPaintAt,
      menu: window.Module.tovaniSceneDrawnAt,
    }));
    out.loads.push({ ...t, bytes: server.stats.bytes - before, wall: Date.now() - t0 });
    await context.close();
  }

  // Warm loads: the same profile again, from the service worker's cache.
  if (!gamesOnly) {
    const { context, page } = await launch();
    await open(page, server.url);
    for (let i = 0; i < 240; ++i) {
      const ready = await page.evaluate(async () => {
        const order = await (await caches.open("tovani-order")).match("order");
        return !!order && !!navigator.serviceWorker.controller;
      });
      if (ready) break;
      await sleep(250);
    }
    out.warm = [];
    // Each warm load is a new launch, as from the home screen: a fresh tab
    // of the same browser (a reload would also count the old page's unload).
    await page.goto("about:blank");
    for (let i = 0; i < runs; ++i) {
      const before = server.stats.bytes;
      const tab = await context.newPage();
      await tab.goto(server.url);
      await tab.waitForFunction(() => window.Module && window.Module.tovaniSceneDrawnAt, null,
        { timeout: 60000 });
      const t = await tab.evaluate(() => ({
        canvas: window.Module.tovaniFirstPaintAt, menu: window.Module.tovaniSceneDrawnAt,
        fromWorker: !!navigator.serviceWorker.controller,
      }));
      if (!t.fromWorker) throw new Error("a warm load was not answered by the service worker");
      out.warm.push({ ...t, bytes: server.stats.bytes - before });
      await tab.close();
    }
    await context.close();
  }

  // One visit through every game.
  const { context, page } = await launch();
  await frameCounter(page);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  await open(page, server.url);
  await step(page, "frames 10");
  await step(page, "tap-text ACCEPT");
  await step(page, "frames 10");
  const counts = () => page.evaluate(() => [window.__rafCount, window.__timerCount]);
  const [rafBefore, timersBefore] = await counts();
  out.menuRest = await cpuAtRest(page, cdp);
  const [rafAfter, timersAfter] = await counts();
  out.menuRaf = (rafAfter - rafBefore) / restSeconds;
  out.menuTimers = (timersAfter - timersBefore) / restSeconds;
  out.games = [];
  for (const [cards, scene] of games) {
    const bytes0 = server.stats.bytes;
    for (const card of cards.split("/")) {
      await openCard(page, card);
      await step(page, "frames 10");
    }
    await step(page, "wait 1.3");
    await waitForScene(page, scene);
    const help = await page.evaluate(() => window.tovani.step("tap-text GOT IT!"));
    if (help.ok) await step(page, "frames 30");
    await page.evaluate(() => { window.Module._tovani_longest_frame_ms(); window.__rafTimes = []; });
    // Played in real time: taps and drags from the driver, frames from the browser.
    for (let k = 0; k < 4; ++k) {
      const a = await toPage(page, 300 + k * 100, 900);
      const b = await toPage(page, 780 - k * 100, 1200);
      await page.mouse.move(a.x, a.y);
      await page.mouse.down();
      await page.mouse.move(b.x, b.y, { steps: 10 });
      await page.mouse.up();
      await page.touchscreen.tap(a.x, b.y);
      await sleep(150);
    }
    const p95cost = await page.evaluate(() => window.Module._tovani_frame_p95_ms());
    // Over the display's frames: those the page slept through cost nothing.
    const p95display = await page.evaluate(() => window.Module._tovani_display_frame_p95_ms());
    const longest = await page.evaluate(() => window.Module._tovani_longest_frame_ms());
    // The 95th percentile of the engine's frame costs while played.
    const p95 = p95cost;
    const [raf0, timers0] = await counts();
    const rest = await cpuAtRest(page, cdp);
    const [raf1, timers1] = await counts();
    out.games.push({ scene, bytes: server.stats.bytes - bytes0, longest, p95, p95display, rest,
      raf: (raf1 - raf0) / restSeconds, timers: (timers1 - timers0) / restSeconds });
    // Back to the start menu with the browser's back button, as the tests do.
    await page.goBack();
    await step(page, "frames 5");
    for (let i = 0; i < 3 && (await step(page, "scene")).scene !== "CS_StartMenu"; ++i) {
      await step(page, "key Escape");
      await step(page, "frames 5");
    }
  }
  const { metrics } = await cdp.send("Performance.getMetrics");
  const m = Object.fromEntries(metrics.map((x) => [x.name, x.value]));
  out.jsHeapMiB = m.JSHeapUsedSize / 2 ** 20;
  out.wasmMiB = await page.evaluate(() => window.Module.HEAPU8.length / 2 ** 20);
  await context.close();
} finally {
  await server.close();
}

const l = out.loads;
if (!gamesOnly) {
console.log(`web page, ${runs} cold loads from a local server (gzip), headless Chromium:`);
console.log(`  bytes until the start menu is drawn   ${kb(median(l.map((x) => x.bytes)))}`);
console.log(`  first contentful paint (launch page)  ${median(l.map((x) => x.fcp)).toFixed(0)} ms`);
console.log(`  first painted frame of the canvas     ${median(l.map((x) => x.canvas)).toFixed(0)} ms`);
console.log(`  start menu complete                   ${median(l.map((x) => x.menu)).toFixed(0)} ms`);
const w = out.warm;
console.log(`  from the service worker's cache: first painted frame ${median(w.map((x) => x.canvas)).toFixed(0)} ms, ` +
  `start menu ${median(w.map((x) => x.menu)).toFixed(0)} ms, ${kb(median(w.map((x) => x.bytes)))} from the network`);
}
console.log(`  start menu at rest: CPU ${out.menuRest.toFixed(2)} %, ${out.menuRaf.toFixed(1)} animation frames/s, ` +
  `${out.menuTimers.toFixed(1)} timers/s`);
console.log(`  after every game: JS heap ${out.jsHeapMiB.toFixed(1)} MiB, WebAssembly memory ${out.wasmMiB.toFixed(0)} MiB`);
console.log("  p95 frame: the engine's frames while played; p95 shown: the display's frames (60 Hz), those slept through cost nothing");
console.log("  game                          first-open bytes  longest frame    p95 frame   p95 shown  CPU at rest  frames/s  timers/s at rest");
for (const g of out.games) {
  console.log(`  ${g.scene.padEnd(30)}${kb(g.bytes).padStart(16)}${(g.longest.toFixed(1) + " ms").padStart(15)}` +
    `${(g.p95.toFixed(1) + " ms").padStart(15)}${(g.p95display.toFixed(1) + " ms").padStart(12)}` +
    `${(g.rest.toFixed(2) + " %").padStart(13)}${g.raf.toFixed(1).padStart(10)}${g.timers.toFixed(1).padStart(10)}`);
}
if (process.env.TOVANI_BENCH_JSON) console.log(JSON.stringify(out));
