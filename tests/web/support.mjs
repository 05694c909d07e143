// Shared pieces of the browser tests: a static server for build-web/site
// (gzip like a static host, so byte counts are what a player downloads),
// Debian's Chromium through playwright-core, and the page's automation steps.
import { createServer } from "node:http";
import { readFile, mkdtemp, mkdir, stat } from "node:fs/promises";
import { existsSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { tmpdir } from "node:os";
import { join, extname, normalize, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = dirname(fileURLToPath(import.meta.url));
export const root = join(here, "..", "..");
export const site = process.env.TOVANI_WEB_SITE || join(root, "build-web", "site");
export const shots = process.env.TOVANI_WEB_SHOTS || join(root, "build-web", "shots");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png", ".json": "application/json",
};

// Serves `folder` on 127.0.0.1 at a free port; counts the bytes sent.
export async function serve(folder = site) {
  const cache = new Map();
  const stats = { bytes: 0, requests: [], posts: [] };
  const server = createServer(async (req, res) => {
    // A form endpoint for the feedback form: POST /feedback is kept and
    // answered with stats.postStatus (200 unless a test changes it).
    if (req.method === "POST") {
      let body = "";
      for await (const chunk of req) body += chunk;
      stats.posts.push({ path: req.url, body, type: req.headers["content-type"] });
      res.writeHead(stats.postStatus || 200, { "Content-Type": "text/plain" }).end("ok");
      return;
    }
    const path = normalize(decodeURIComponent(new URL(req.url, "http://x").pathname));
    const file = join(folder, path.endsWith("/") ? path + "index.html" : path);
    if (!file.startsWith(folder)) { res.writeHead(403).end(); return; }
    try {
      // Compressed once per version of the file (a test may deploy anew).
      const { mtimeMs, size } = await stat(file);
      let body = cache.get(file);
      if (!body || body.mtimeMs !== mtimeMs || body.size !== size) {
        const raw = await readFile(file);
        body = { raw, gz: gzipSync(raw, { level: 9 }), mtimeMs, size };
        cache.set(file, body);
      }
      // Revalidation, as static hosts answer it.
      const etag = `"${size}-${Math.floor(mtimeMs)}"`;
      if (req.headers["if-none-match"] === etag) {
        res.writeHead(304, { ETag: etag }).end();
        stats.requests.push({ path, bytes: 0, at: Date.now() });
        return;
      }
      const gzip = /\bgzip\b/.test(req.headers["accept-encoding"] || "");
      const out = gzip ? body.gz : body.raw;
      res.writeHead(200, {
        "Content-Type": types[extname(file)] || "application/octet-stream",
        "Content-Length": out.length,
        "Cache-Control": "no-cache",
        ETag: etag,
        ...(gzip ? { "Content-Encoding": "gzip" } : {}),
      });
      res.end(out);
      stats.bytes += out.length;
      stats.requests.push({ path, bytes: out.length, at: Date.now() });
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return { url, stats, close: () => new Promise((ok) => server.close(ok)) };
}

// playwright adds --headless itself (headless: true).
export const chromiumFlags = [
  "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
  ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : []),
];

// A browser with its own profile folder; the same folder again is the same
// browser after a restart (its IndexedDB included).
export async function launch(profile, options = {}) {
  const dir = profile || (await mkdtemp(join(tmpdir(), "tovani-web-")));
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: chromiumFlags,
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    hasTouch: true,
    ...options,
  });
  const page = context.pages()[0] || (await context.newPage());
  const problems = [];
  page.on("pageerror", (e) => problems.push(String(e)));
  return { context, page, profile: dir, problems };
}

export async function open(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.tovani && window.tovani.ready, null, { timeout: 60000 });
}

// One automation step; fails the test when the step says it failed.
export async function step(page, line) {
  const answer = await page.evaluate((l) => window.tovani.step(l), line);
  if (answer && answer.ok === false) throw new Error(`step "${line}" failed: ${answer.error}`);
  return answer;
}

export async function prefs(page) {
  return (await step(page, "prefs")).prefs;
}

// Finds an object in the scene dump by name.
export function findObject(dump, name) {
  let found = null;
  const visit = (o) => {
    if (found || !o) return;
    if (o.name === name) { found = o; return; }
    for (const c of o.children || []) visit(c);
  };
  for (const r of dump.objects || dump.roots || []) visit(r);
  return found;
}

// Canvas coordinates (1080 x 1920, origin top left) to page coordinates:
// the 9:16 canvas is centred in the viewport with bars.
export async function toPage(page, x, y) {
  const v = page.viewportSize();
  const scale = Math.min(v.width / 1080, v.height / 1920);
  const left = (v.width - 1080 * scale) / 2;
  const top = (v.height - 1920 * scale) / 2;
  return { x: left + x * scale, y: top + y * scale };
}

export async function screenshot(page, name) {
  await mkdir(shots, { recursive: true });
  const file = join(shots, name + ".png");
  await page.screenshot({ path: file });
  return file;
}

export function siteBuilt() {
  return existsSync(join(site, "index.html")) && existsSync(join(site, "app.wasm"));
}

// Real input from the browser driver, not automation taps.
export async function touchAt(page, x, y) {
  const p = await toPage(page, x, y);
  await page.touchscreen.tap(p.x, p.y);
}
// The drag's events are spread over frames, as a hand's are.
export async function mouseDrag(page, x1, y1, x2, y2, steps = 8) {
  const a = await toPage(page, x1, y1);
  const b = await toPage(page, x2, y2);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await step(page, "frames 1");
  for (let k = 1; k <= steps; ++k) {
    await page.mouse.move(a.x + ((b.x - a.x) * k) / steps, a.y + ((b.y - a.y) * k) / steps);
    await step(page, "frames 1");
  }
  await page.mouse.up();
  await step(page, "frames 1");
}

// Scrolls the games panel with real drags until the card is on screen, then
// taps it with a real touch.
export async function openCard(page, card) {
  for (let i = 0; i < 10; ++i) {
    const o = findObject(await step(page, "dump"), card);
    if (!o) throw new Error(`no card ${card} on the start menu`);
    const [x, y, w, h] = o.rect;
    const cy = y + h / 2;
    if (cy >= 350 && cy <= 1650) {
      await touchAt(page, x + w / 2, cy);
      return;
    }
    const up = cy > 1650;
    await mouseDrag(page, 540, up ? 1300 : 900, 540, up ? 1000 : 1200);
    await step(page, "frames 40");
  }
  throw new Error(`could not scroll ${card} into view`);
}


// Waits for the page to show a scene: a switch may wait for the game's
// pictures to arrive over the network.
export async function waitForScene(page, name, timeout = 30000) {
  await page.waitForFunction((n) => window.tovani.scene === n, name, { timeout });
  return (await step(page, "scene")).scene;
}

// Classic 2048 from the start menu, played with the keyboard until a merge
// scores; returns the best score stored.
export async function score2048(page) {
  await step(page, "tap-name MoreTwoOFourEightGames");
  await step(page, "frames 10");
  await step(page, "tap-name Classic2048Card");
  await step(page, "wait 1.3");
  await waitForScene(page, "Quorvel/Scenes/2048Classic");
  await page.evaluate(() => window.tovani.step("tap-name CloseSlidingtutorial"));
  await step(page, "frames 5");
  await page.locator("#canvas").focus();
  for (let i = 0; i < 40; ++i) {
    for (const key of ["ArrowLeft", "ArrowDown", "ArrowRight", "ArrowUp"]) {
      await page.keyboard.press(key);
      await step(page, "frames 12");
    }
    const p = await prefs(page);
    if (p.HighScore && p.HighScore.value > 0) return p.HighScore.value;
  }
  return 0;
}
