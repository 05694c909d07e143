// The web page's fonts are cut down to the characters listed in
// app/Web.cmake: every character our content and our code show must be
// among them, or the page draws it as a box where the desktop draws it.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile, readdir } from "node:fs/promises";
import { join, extname } from "node:path";
import { root } from "./support.mjs";

async function* files(dir, exts) {
  for (const e of await readdir(dir, { withFileTypes: true })) {
    const p = join(dir, e.name);
    if (e.isDirectory()) yield* files(p, exts);
    else if (exts.includes(extname(e.name)) || (exts.includes("") && !extname(e.name))) yield p;
  }
}

async function fontRanges() {
  const cmake = await readFile(join(root, "app", "Web.cmake"), "utf8");
  const m = cmake.match(/set\(TOVANI_WEB_FONT_RANGES\s+"([^"]+)"/);
  assert.ok(m, "app/Web.cmake names the fonts' characters");
  return m[1].split(",").map((r) => {
    const [a, b] = r.replace(/^U\+/, "").split("-");
    return [parseInt(a, 16), parseInt(b || a, 16)];
  });
}

test("every character the content and the code show is in the web page's fonts", async () => {
  const ranges = await fontRanges();
  const kept = (c) => ranges.some(([a, b]) => c >= a && c <= b);
  const missing = new Map();
  const look = async (file, literalsOnly = false) => {
    let text = await readFile(file, "utf8");
    // In code only what is quoted can be shown, not what a comment says.
    if (literalsOnly) text = (text.match(/"(?:[^"\\\n]|\\.)*"/g) || []).join("");
    for (const ch of text) {
      const c = ch.codePointAt(0);
      if (c > 0x7e && !kept(c) && !missing.has(ch)) missing.set(ch, file.slice(root.length + 1));
    }
  };
  for await (const f of files(join(root, "content"), [".txt", ".json", ".xml", ".tsv", ""])) await look(f);
  for (const dir of ["games", "hub", "kit", "uifw", "engine", "app"]) {
    for await (const f of files(join(root, dir), [".cpp", ".h"])) await look(f, true);
  }
  // A character outside the set, for the check itself.
  assert.equal(kept(0x2605), false, "a star sign is outside the cut fonts");
  assert.deepEqual([...missing].map(([ch, f]) => `U+${ch.codePointAt(0).toString(16)} in ${f}`), []);
});
