// The built web page in headless Chromium, as a player meets it on a phone
// (390 x 844 at a pixel ratio of 3, touch): the privacy notice, every game
// opened from its card, a few real touches and drags in each, the browser's
// back button back to the start menu; and progress still there after a
// reload and after the browser is closed and opened again.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { cp, mkdtemp, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  serve, launch, open, step, prefs, findObject, screenshot, site, siteBuilt, touchAt, mouseDrag, openCard, waitForScene,
} from "./support.mjs";

// Card name, the scene it opens; the 2048 card opens a sub-panel first.
const games = [
  ["WordScrambleCard", "WordScramble"],
  ["CrosswordCard", "Crossword"],
  ["TriviaQuizCard", "CS_Game"],
  ["MinesweeperCard", "MSGame"],
  ["SudokuCard", "Sudoku"],
  ["ColorBlocksCard", "ColorBlocks"],
  ["WordSearchCard", "WordSearch"],
  ["MemoryCard", "Memory"],
  ["SlidingPuzzleCard", "SlidingPuzzle"],
  ["HangmanCard", "Hangman"],
  ["EnergyLinkCard", "MainMenu"],
  ["ChimpTestCard", "ChimpTest"],
  ["TileRecallCard", "TileRecall"],
  ["MoreTwoOFourEightGames/Classic2048Card", "Quorvel/Scenes/2048Classic"],
  ["MoreTwoOFourEightGames/Falling2048Card", "2048Falling"],
];

// A copy of the site, served on its own, whose settings.json names a
// feedback endpoint on that server.
async function siteWithFeedbackEndpoint() {
  const own = await mkdtemp(join(tmpdir(), "tovani-site-"));
  await cp(site, own, { recursive: true });
  const endpoint = await serve(own);
  await writeFile(join(own, "settings.json"),
    JSON.stringify({ feedbackUrl: endpoint.url + "feedback" }));
  return endpoint;
}

let server;
before(async () => {
  assert.ok(siteBuilt(), "build the page first: scripts/web.sh");
  server = await serve();
});
after(async () => server && server.close());

async function scene(page) {
  return (await step(page, "scene")).scene;
}

test("every game opens from its card, takes touches and drags, and Back returns to the start menu",
  { timeout: 300000 }, async () => {
    const { context, page, problems } = await launch();
    try {
      await open(page, server.url);
      await step(page, "frames 10");
      await screenshot(page, "privacy-notice");
      // The notice's ACCEPT with a real touch.
      const accept = findObject(await step(page, "dump"), "AlertPositive");
      assert.ok(accept && accept.active, "the privacy notice's ACCEPT button");
      await touchAt(page, accept.rect[0] + accept.rect[2] / 2, accept.rect[1] + accept.rect[3] / 2);
      await step(page, "frames 10");
      assert.equal((await prefs(page)).TovaniConsent.value, 1);
      await screenshot(page, "start-menu");

      for (const [cards, want] of games) {
        const shot = want.split("/").pop();
        for (const card of cards.split("/")) {
          await openCard(page, card);
          await step(page, "frames 10");
        }
        await step(page, "wait 1.3");
        assert.equal(await waitForScene(page, want), want, `${cards} opens ${want}`);
        await step(page, "frames 30");
        await screenshot(page, shot + "-help");
        // The first-launch help closes with its button; then the game itself.
        const help = await page.evaluate(() => window.tovani.step("tap-text GOT IT!"));
        if (help.ok) await step(page, "frames 30");
        await screenshot(page, shot);
        // A few moves: a touch in the middle, a drag across the board, a swipe.
        await touchAt(page, 540, 1000);
        await step(page, "frames 5");
        await mouseDrag(page, 300, 900, 780, 900);
        await step(page, "frames 5");
        await mouseDrag(page, 540, 1200, 540, 700);
        await step(page, "frames 20");
        // The browser's back button is the back key.
        await page.goBack();
        await step(page, "frames 5");
        let now = await scene(page);
        // A game with screens of its own (the energy link's menus) may take
        // the back key once per screen.
        for (let i = 0; i < 3 && now !== "CS_StartMenu"; ++i) {
          await step(page, "key Escape");
          await step(page, "frames 5");
          now = await scene(page);
        }
        assert.equal(now, "CS_StartMenu", `back from ${want} lands on the start menu`);
        await step(page, "frames 10");
      }
      // What the canvas shows after all those partial redraws is what a
      // whole redraw shows (a change of the window's size draws anew).
      const pixels = () => page.evaluate(() => {
        const ctx = window.Module.SDL2.ctx;
        return Array.from(ctx.getImageData(0, 0, ctx.canvas.width, ctx.canvas.height).data
          .filter((_, i) => i % 4 === 0 && (i / 4) % 7 === 0));
      });
      await step(page, "frames 30");
      const before = await pixels();
      for (const height of [800, 844]) {
        await page.setViewportSize({ width: 390, height });
        await page.waitForTimeout(300);
        await step(page, "frames 2");
      }
      const after = await pixels();
      const differ = before.filter((v, i) => Math.abs(v - after[i]) > 8).length;
      assert.ok(differ < before.length / 100, `${differ} of ${before.length} samples differ`);

      // Escape on the start menu is the back key there: the page goes back
      // to the one before it, as leaving the app.
      await page.keyboard.press("Escape");
      await page.waitForURL("about:blank", { timeout: 10000 });
      assert.deepEqual(problems, [], "no unhandled error reached the page");
    } finally {
      await context.close();
    }
  });

async function flushed(page) {
  await page.waitForFunction(() => !window.Module.tovaniFlushing, null, { timeout: 10000 });
}

test("a best score and a word-game save survive a reload and a browser restart",
  { timeout: 180000 }, async () => {
    let { context, page, profile, problems } = await launch();
    let best, save;
    try {
      await open(page, server.url);
      await step(page, "frames 10");
      await step(page, "tap-text ACCEPT");
      await step(page, "frames 5");
      // Classic 2048 with the keyboard until a merge scores.
      await step(page, "tap-name MoreTwoOFourEightGames");
      await step(page, "frames 10");
      await step(page, "tap-name Classic2048Card");
      await step(page, "wait 1.3");
      assert.equal(await scene(page), "Quorvel/Scenes/2048Classic");
      await step(page, "tap-name CloseSlidingtutorial");
      await step(page, "frames 5");
      await page.locator("#canvas").focus();
      for (let i = 0; i < 40 && !best; ++i) {
        for (const key of ["ArrowLeft", "ArrowDown", "ArrowRight", "ArrowUp"]) {
          await page.keyboard.press(key);
          await step(page, "frames 12");
        }
        const p = await prefs(page);
        if (p.HighScore && p.HighScore.value > 0) best = p.HighScore.value;
      }
      assert.ok(best > 0, "keyboard moves scored in 2048");
      await step(page, "key Escape");
      await step(page, "frames 5");
      // The word game writes its save when a level starts.
      await step(page, "tap-name WordScrambleCard");
      await step(page, "wait 1.3");
      assert.equal(await scene(page), "WordScramble");
      await step(page, "tap-name CloseSlidingtutorial");
      await step(page, "frames 20");
      await step(page, "tap-name OnContinueButtonClicked");
      await step(page, "wait 0.6");
      save = await page.evaluate(() => window.Module.FS.readFile("/data/save.dat", { encoding: "utf8" }));
      assert.match(save, /Fruit_0/);
      await flushed(page);

      await page.reload();
      await open(page, server.url);
      await step(page, "frames 10");
      assert.equal((await prefs(page)).HighScore.value, best, "best score after a reload");
      assert.equal(await scene(page), "CS_StartMenu");
      const notice = findObject(await step(page, "dump"), "AlertPanel");
      assert.ok(!notice || !notice.active, "the accepted privacy notice stays away");
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }

    ({ context, page, problems } = await launch(profile));
    try {
      await open(page, server.url);
      await step(page, "frames 10");
      const p = await prefs(page);
      assert.equal(p.HighScore.value, best, "best score after a browser restart");
      assert.equal(p.TovaniConsent.value, 1);
      const again = await page.evaluate(() => window.Module.FS.readFile("/data/save.dat", { encoding: "utf8" }));
      assert.equal(again, save, "the word-game save after a browser restart");
      // Clear scores empties the store, and that too is kept.
      await step(page, "tap-name SettingsMenuTovani");
      await step(page, "frames 30");
      await step(page, "tap-name DeleteAllScores");
      await step(page, "frames 10");
      await step(page, "tap-text OK");
      await step(page, "frames 5");
      assert.deepEqual(await prefs(page), {});
      await flushed(page);
      await page.reload();
      await open(page, server.url);
      // (The rating prompt counts this launch afresh.)
      const left = await prefs(page);
      assert.equal(left.HighScore, undefined, "cleared scores stay cleared");
      assert.equal(left.TovaniConsent, undefined);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

test("a browser that refuses storage gets one message and a game that still plays",
  { timeout: 120000 }, async () => {
    const { context, page, problems } = await launch();
    try {
      // As in a private window that has no IndexedDB.
      await page.addInitScript(() => {
        Object.defineProperty(window, "indexedDB", { value: undefined });
      });
      await open(page, server.url);
      await step(page, "frames 10");
      const dump = await step(page, "dump");
      const title = findObject(dump, "AlertTitle");
      assert.ok(title && title.active, "an alert is shown");
      assert.match(title.text, /Progress not kept/);
      await step(page, "tap-text OK");
      await step(page, "frames 10");
      // Then the privacy notice, and a game that plays and keeps its score
      // for as long as the page is open.
      await step(page, "tap-text ACCEPT");
      await step(page, "frames 5");
      await step(page, "tap-name MoreTwoOFourEightGames");
      await step(page, "frames 10");
      await step(page, "tap-name Classic2048Card");
      await step(page, "wait 1.3");
      assert.equal((await step(page, "scene")).scene, "Quorvel/Scenes/2048Classic");
      assert.equal((await prefs(page)).TovaniConsent.value, 1);
      const again = findObject(await step(page, "dump"), "AlertTitle");
      assert.ok(!again || !again.active || !/Progress not kept/.test(again.text),
        "the message is shown once");
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

test("the feedback form posts to the site's endpoint and says whether it was sent",
  { timeout: 120000 }, async () => {
    // A site of its own with a settings.json that names an endpoint on it.
    const endpoint = await siteWithFeedbackEndpoint();
    const { context, page, problems } = await launch();
    try {
      await open(page, endpoint.url);
      await step(page, "frames 10");
      await step(page, "tap-text ACCEPT");
      await step(page, "frames 5");
      const send = async (name) => {
        await step(page, "tap-name SettingsMenuTovani");
        await step(page, "frames 30");
        await step(page, "tap-name openFeedbackPanel");
        await step(page, "frames 30");
        await step(page, "tap-name username");
        await step(page, "type " + name);
        await step(page, "tap-name email");
        await step(page, "type ada@example.com");
        await step(page, "tap-name Send");
        // The post runs in the browser between frames.
        await page.waitForFunction(() => {
          const t = window.tovani.step("dump").objects.find((o) => o.name === "AlertMessage");
          return t && t.active && t.text;
        }, null, { timeout: 20000, polling: 200 });
        const message = findObject(await step(page, "dump"), "AlertMessage").text;
        await step(page, "tap-name AlertPositive");
        await step(page, "frames 10");
        return message;
      };
      assert.equal(await send("Ada"), "Your message has been sent.  Thank you.");
      assert.equal(endpoint.stats.posts.length, 1);
      assert.equal(endpoint.stats.posts[0].path, "/feedback");
      assert.match(endpoint.stats.posts[0].type, /application\/x-www-form-urlencoded/);
      assert.match(endpoint.stats.posts[0].body, /=Ada&/);
      endpoint.stats.postStatus = 500;
      assert.doesNotMatch(await send("Bob"), /has been sent/, "a failed post is not reported as sent");
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
      await endpoint.close();
    }
  });

test("a page hidden (another app, a locked phone) pauses the game and writes what it keeps",
  { timeout: 120000 }, async () => {
    const { context, page, problems } = await launch();
    try {
      // As a hidden page does, this one gets no animation frames while
      // hidden; timers still fire.
      await page.addInitScript(() => {
        const raf = window.requestAnimationFrame.bind(window);
        window.requestAnimationFrame = (cb) => (window.__hidden ? 0 : raf(cb));
      });
      await open(page, server.url);
      await step(page, "frames 10");
      await step(page, "tap-text ACCEPT");
      await step(page, "frames 5");
      await openCard(page, "CrosswordCard");
      await step(page, "wait 1.3");
      assert.equal(await waitForScene(page, "Crossword"), "Crossword");
      const exists = () => page.evaluate(() =>
        window.Module.FS.analyzePath("/data/save_data.json").exists);
      assert.equal(await exists(), false, "nothing saved before the pause");
      // Resting first: the crossword waits for the player.
      await page.waitForTimeout(1500);
      await page.evaluate(() => {
        window.__hidden = true;
        Object.defineProperty(document, "hidden", { value: true, configurable: true });
        Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
      });
      // (Polled on a timer: the hidden page has no animation frames to poll on.)
      await page.waitForFunction(() =>
        window.Module.FS.analyzePath("/data/save_data.json").exists, null,
        { timeout: 10000, polling: 100 });
      // Written through to the browser's storage too.
      await page.waitForFunction(() => !window.Module.tovaniFlushing, null,
        { timeout: 10000, polling: 100 });
      await page.reload();
      await open(page, server.url);
      assert.equal(await exists(), true, "the crossword's save survived a reload");
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

test("a text field brings up the phone's keyboard, whose typing reaches the field",
  { timeout: 120000 }, async () => {
    // The form shows its fields only where the settings name an endpoint.
    const endpoint = await siteWithFeedbackEndpoint();
    const { context, page, problems } = await launch();
    try {
      await open(page, endpoint.url);
      await step(page, "frames 10");
      await step(page, "tap-text ACCEPT");
      await step(page, "frames 5");
      await step(page, "tap-name SettingsMenuTovani");
      await step(page, "frames 30");
      await step(page, "tap-name openFeedbackPanel");
      await step(page, "frames 30");
      const field = findObject(await step(page, "dump"), "username");
      await touchAt(page, field.rect[0] + field.rect[2] / 2, field.rect[1] + field.rect[3] / 2);
      await page.waitForFunction(() => document.activeElement.id === "keys", null, { timeout: 5000 });
      // A phone's keyboard sends text, not key presses.
      await page.keyboard.insertText("Zoë 7");
      await step(page, "frames 5");
      const typed = await page.evaluate(() => window.tovani.step("dump").objects
        .filter((o) => o.path.includes("username") && o.text).map((o) => o.text.replace(/\|$/, "")));
      assert.ok(typed.includes("Zoë 7"), `typed: ${JSON.stringify(typed)}`);
      // A physical key types once, not twice.
      await page.keyboard.press("x");
      await step(page, "frames 5");
      const again = await page.evaluate(() => window.tovani.step("dump").objects
        .filter((o) => o.path.includes("username") && o.text).map((o) => o.text.replace(/\|$/, "")));
      assert.ok(again.includes("Zoë 7x"), `typed: ${JSON.stringify(again)}`);
      // (The caret blinks after the text.)
      // Closing the form puts the keyboard away.
      const close = findObject(await step(page, "dump"), "closeFeedbackPanel");
      await touchAt(page, close.rect[0] + close.rect[2] / 2, close.rect[1] + close.rect[3] / 2);
      await page.waitForFunction(() => document.activeElement.id !== "keys", null, { timeout: 5000 });
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
      await endpoint.close();
    }
  });
