// Playing the game in a page as a player would: scripts by touch where the objects stand,
// and the canvas's own pixels read back.
"use strict";
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");

const repo = path.resolve(__dirname, "../..");
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

// Plays a script by touch, from `file` or from `text` (then `file` only names it in
// failures): each tap goes where the page says its object stands.
function play(page, file, text = fs.readFileSync(file, "utf8")) {
  return playLines(page, text.split("\n"), path.basename(file));
}

// Plays the lines of a script by touch. `name` and `first` (the number of the first line)
// say where a failing step is.
async function playLines(page, lines, name, first = 1) {
  for (const [i, raw] of lines.entries()) {
    const line = raw.replace(/#.*/, "").trim();
    if (!line) continue;
    const where = `${name}:${first + i}: ${line}`;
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

// The canvas's own pixels at fractions of its size.
function pixelsAt(page, points) {
  return page.evaluate((pts) => {
    const c = document.getElementById("game");
    const ctx = c.getContext("2d");
    return pts.map(([fx, fy]) => Array.from(ctx.getImageData(Math.floor(fx * c.width), Math.floor(fy * c.height), 1, 1).data));
  }, points);
}

module.exports = { play, playLines, pixelsAt, repo, sleep };
