// Plays a game script in the browser by touch, as the browser tests do.
"use strict";
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

// Plays a script by touch: each tap goes where the page says its object stands.
async function play(page, file) {
  const lines = fs.readFileSync(file, "utf8").split("\n");
  for (const [i, raw] of lines.entries()) {
    const line = raw.replace(/#.*/, "").trim();
    if (!line) continue;
    const where = `${path.basename(file)}:${i + 1}: ${line}`;
    const [verb, ...rest] = line.split(/\s+/);
    if (verb === "tap" && rest.length === 1) {
      const at = await page.evaluate((p) => Module.page.where(p), rest[0]);
      assert.ok(at, `${where}: not on screen, or another object would take the tap`);
      await page.touchscreen.tap(at.x, at.y);
    } else if (verb === "tap") {
      const vp = page.viewport();
      await page.touchscreen.tap(Number(rest[0]) * vp.width, Number(rest[1]) * vp.height);
    } else if (verb === "wait") {
      await sleep(Number(rest[0]) * 1000 + 40);
    } else if (verb === "expect") {
      const why = await page.evaluate((l) => Module.page.check(l), line);
      assert.strictEqual(why, "", `${where}: ${why}`);
    }
  }
}

module.exports = { play };
