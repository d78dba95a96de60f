// The browser build's own checks: the font it serves has every character of every text
// (and the check names the scene, object and character when one is missing), and each
// music loop, encoded, still runs from its last sample into its first (and the check
// finds a join that does not).
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { spawnSync } = require("node:child_process");
const { root, repo } = require("./site.js");

// Debian's Python, where fontTools is.
const python = fs.existsSync("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
const run = (...args) => spawnSync(python, args, { cwd: repo, encoding: "utf8" });
const tmp = (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "escape-check-"));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  return dir;
};

test("the served font has every character the game draws", () => {
  const fonts = fs.readdirSync(root).filter((f) => /^font(-ja)?\.[0-9a-f]{12}\.woff2$/.test(f));
  assert.strictEqual(fonts.length, 2, "build/web has no font in two parts: cmake --build --preset web");
  const r = run("tools/web_font.py", "check", "--font", fonts.map((f) => path.join(root, f)).join(","), "--assets", "assets", "--page", "platform/web/page");
  assert.strictEqual(r.status, 0, r.stderr);
});

test("a text with a character the font lacks is named by scene, object and character", (t) => {
  const assets = tmp(t);
  fs.mkdirSync(path.join(assets, "scenes"));
  const scene = { objects: [{ name: "Hall", children: [{ name: "sign", components: [{ type: "Text", text: "出口 ☃" }] }] }] };
  fs.writeFileSync(path.join(assets, "scenes", "Lobby.json"), JSON.stringify(scene));
  const fonts = fs.readdirSync(root).filter((f) => /^font(-ja)?\.[0-9a-f]{12}\.woff2$/.test(f)).map((f) => path.join(root, f));
  const r = run("tools/web_font.py", "check", "--font", fonts.join(","), "--assets", assets, "--page", "platform/web/page");
  assert.strictEqual(r.status, 1);
  assert.match(r.stderr, /Lobby, \/Hall\/sign: no glyph for '☃' \(U\+2603\) in '出口 ☃'/);
});

test("the encoded music loops join seamlessly, and a rough join is found", (t) => {
  const stage = path.join(repo, "build/web-cmake/stage/sounds");
  const good = run("tools/web_sounds.py", "check", "assets/sounds", stage);
  assert.strictEqual(good.status, 0, good.stderr);
  assert.match(good.stdout, /bgm_title\.wav +joins/);

  // The same loop with silence where its wrap-round should be: its ends no longer meet.
  const dir = tmp(t);
  const script = `
import sys, wave
sys.path.insert(0, "tools")
import web_sounds
from check_sounds import read
from pathlib import Path
rate, x = read("assets/sounds/bgm_title.wav")
web_sounds.write_wav(Path(sys.argv[1]) / "in.wav", rate, [0] * web_sounds.PAD + x + [0] * web_sounds.PAD)
`;
  assert.strictEqual(run("-c", script, dir).status, 0);
  fs.mkdirSync(path.join(dir, "wav"));
  fs.copyFileSync(path.join(repo, "assets/sounds/bgm_title.wav"), path.join(dir, "wav/bgm_title.wav"));
  const lame = spawnSync("lame", ["--silent", "--cbr", "-b", "48", path.join(dir, "in.wav"), path.join(dir, "bgm_title.mp3")]);
  assert.strictEqual(lame.status, 0);
  const bad = run("tools/web_sounds.py", "check", path.join(dir, "wav"), dir);
  assert.strictEqual(bad.status, 1);
  assert.match(bad.stderr, /bgm_title\.wav: decoded, the join at \d+ is rougher than the music around it/);
});
