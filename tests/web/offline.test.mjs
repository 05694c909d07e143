// The page as an installed app: its manifest and icons, the service worker
// that keeps it for play without a network, and a new build replacing the
// old one with the player's progress kept.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { cp, mkdtemp, readFile, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  serve, launch, open, step, prefs, site, siteBuilt, openCard, waitForScene, touchAt, mouseDrag,
  score2048, screenshot,
} from "./support.mjs";

// Polls an asynchronous check in the page until it holds.
async function until(page, check, timeout = 60000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (await page.evaluate(check)) return;
    await new Promise((ok) => setTimeout(ok, 250));
  }
  throw new Error("timed out: " + check);
}

let deployed, server;
before(async () => {
  assert.ok(siteBuilt(), "build the page first: scripts/web.sh");
  // A folder of our own, so a "deploy" can change it.
  deployed = await mkdtemp(join(tmpdir(), "tovani-site-"));
  await cp(site, deployed, { recursive: true });
  server = await serve(deployed);
});
after(async () => server && server.close());

test("the manifest parses and names icons that exist in the sizes it says", async () => {
  const manifest = JSON.parse(await readFile(join(deployed, "manifest.webmanifest"), "utf8"));
  assert.equal(manifest.display, "standalone");
  assert.equal(manifest.orientation, "portrait");
  assert.equal(manifest.background_color, "#141b31");
  const purposes = new Set();
  for (const icon of manifest.icons) {
    const png = await readFile(join(deployed, icon.src));
    assert.equal(png.subarray(1, 4).toString(), "PNG", icon.src);
    const [w, h] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    assert.equal(`${w}x${h}`, icon.sizes, icon.src);
    purposes.add(icon.purpose);
  }
  assert.ok(manifest.icons.some((i) => i.sizes === "192x192"));
  assert.ok(manifest.icons.some((i) => i.sizes === "512x512"));
  assert.ok(purposes.has("maskable"));
});

async function kept(page) {
  // This build's worker is active (it lists its version once activated)
  // and has every file of the build.
  await until(page, async () => {
    if (!navigator.serviceWorker.controller) return false;
    const v = window.tovani.version;
    const order = await (await caches.open("tovani-order")).match("order");
    if (!order || !JSON.parse(await order.text()).includes(v)) return false;
    return (await (await caches.open("tovani-" + v)).keys()).length >= 10;
  });
}

test("after one visit every game plays offline, and a new build replaces the old with progress kept",
  { timeout: 300000 }, async () => {
    const { context, page, problems } = await launch();
    try {
      await open(page, server.url);
      const first = await page.evaluate(() => window.tovani.version);
      // Registered once the start menu is up.
      await until(page, async () => !!(await navigator.serviceWorker.getRegistration()));
      await step(page, "frames 10");
      await step(page, "tap-text ACCEPT");
      await step(page, "frames 5");
      const best = await score2048(page);
      assert.ok(best > 0);
      await step(page, "key Escape");
      await step(page, "frames 5");
      await kept(page);

      // No network: the page, its code and the games' pictures come from the cache.
      await context.setOffline(true);
      await page.reload();
      await open(page, server.url);
      await step(page, "frames 10");
      for (const [card, scene] of [["SlidingPuzzleCard", "SlidingPuzzle"], ["MemoryCard", "Memory"],
        ["SudokuCard", "Sudoku"]]) {
        await openCard(page, card);
        await step(page, "wait 1.3");
        assert.equal(await waitForScene(page, scene), scene, `${scene} opens offline`);
        await page.evaluate(() => window.tovani.step("tap-text GOT IT!"));
        await step(page, "frames 20");
        await touchAt(page, 540, 1000);
        await mouseDrag(page, 300, 1000, 780, 1000);
        await step(page, "frames 20");
        await screenshot(page, "offline-" + scene);
        await page.goBack();
        await step(page, "frames 5");
        assert.equal(await waitForScene(page, "CS_StartMenu"), "CS_StartMenu");
      }
      const pictures = await page.evaluate(() =>
        window.Module.FS.readdir("/content/SlidingPuzzle").length);
      assert.ok(pictures > 2, "the sliding puzzle's pictures arrived offline");

      // A deploy: a new build in the served folder (here the same files
      // under a new version, as a build with any change gets).
      await context.setOffline(false);
      const next = first.slice(0, 8) + "00000000";
      for (const f of ["index.html", "sw.js"]) {
        const text = await readFile(join(deployed, f), "utf8");
        await writeFile(join(deployed, f), text.replaceAll(first, next));
      }
      await page.reload();
      await open(page, server.url);
      assert.equal(await page.evaluate(() => window.tovani.version), next, "the new build runs");
      const p = await prefs(page);
      assert.equal(p.HighScore.value, best, "the best score survived the update");
      assert.equal(p.TovaniConsent.value, 1);
      // The new worker takes over and keeps the new build for offline play.
      await kept(page);
      await context.setOffline(true);
      await page.reload();
      await open(page, server.url);
      assert.equal(await page.evaluate(() => window.tovani.version), next,
        "offline after the update: the new build, not the old one");
      assert.equal((await prefs(page)).HighScore.value, best);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
