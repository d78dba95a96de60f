#!/usr/bin/env python3
"""The browser's font: the game's font cut down to the characters its texts use, as WOFF2.

    python3 tools/web_font.py subset --font FONT --assets DIR --page DIR --out FILE.woff2 --out-ja FILE.woff2
    python3 tools/web_font.py check --font FONT.woff2[,FONT.woff2] --assets DIR --page DIR

A phone on a slow network should not fetch thousands of glyphs for a game that draws a few
hundred. The texts are every string of every scene (both languages, hints and notes are
strings of their objects), the strings the game's code draws, the page's own texts, and
the printable ASCII range (digits, Latin letters and punctuation, for anything put
together at run time) with the Japanese punctuation beside it.

Both steps fail, naming the scene, object and character, when a text uses a character the
font has no glyph for: a text that shows a box on a phone is caught at build time.
"""
import argparse
import json
import re
import sys
from pathlib import Path

from fontTools import subset as ft_subset
from fontTools.ttLib import TTFont

# Where the Japanese part of the font begins: CJK punctuation, kana, kanji, full-width forms.
JAPANESE = 0x3000
ALWAYS = "".join(chr(c) for c in range(0x20, 0x7F)) + "、。・ー「」『』！？（）：…〜　"
# The folders of the game's code whose string literals can reach the screen.
CODE_FOLDERS = ("app", "framework", "platform", "rooms", "shell")
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def scene_texts(scenes: Path):
    """(scene, object path, text) for every string in every scene file."""
    for file in sorted(scenes.glob("*.json")):
        scene = file.stem

        def walk(node, where):
            if isinstance(node, dict):
                here = where + "/" + node["name"] if isinstance(node.get("name"), str) else where
                for key, value in node.items():
                    yield from walk(value, here if key != "name" else where)
            elif isinstance(node, list):
                for item in node:
                    yield from walk(item, where)
            elif isinstance(node, str):
                yield scene, where or "/", node

        yield from walk(json.loads(file.read_text(encoding="utf-8")), "")


def code_texts(root: Path):
    """(file, line, text) for every non-ASCII string literal of the game's code."""
    for folder in CODE_FOLDERS:
        for file in sorted((root / folder).rglob("*")):
            if file.suffix not in (".cpp", ".h"):
                continue
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                for m in STRING.finditer(line):
                    if not m.group(1).isascii():
                        yield file.relative_to(root).as_posix(), "line %d" % number, m.group(1)


def page_texts(page: Path):
    """(file, line, text) for every non-ASCII line of the page's own files."""
    for file in sorted(page.iterdir()):
        if file.suffix in (".html", ".js", ".webmanifest"):
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                if not line.isascii():
                    yield file.name, "line %d" % number, line


def all_texts(assets: Path, page: Path):
    yield "(always)", "-", ALWAYS
    yield from scene_texts(assets / "scenes")
    yield from code_texts(Path(__file__).resolve().parent.parent)
    yield from page_texts(page)


def drawable(ch: str) -> bool:
    # Line breaks and other controls are layout, not glyphs.
    return ch >= " " and ch not in "\u200b\u200c\u200d\ufeff"


def missing(texts, cmap) -> list:
    """One line per text that uses a character outside cmap: where, which, and what."""
    faults = []
    for where, what, text in texts:
        lacking = sorted({c for c in text if drawable(c) and ord(c) not in cmap})
        if lacking:
            shown = ", ".join("'%s' (U+%04X)" % (c, ord(c)) for c in lacking)
            faults.append("%s, %s: no glyph for %s in %r" % (where, what, shown, text[:60]))
    return faults


def write_subset(source: str, chars, out: Path) -> None:
    # The source's own date, not the time of the build: the same texts make the same file.
    font = TTFont(source, recalcTimestamp=False)
    options = ft_subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False  # the browser rasterises at phone densities, where hints do not show
    sub = ft_subset.Subsetter(options)
    sub.populate(unicodes=chars)
    sub.subset(font)
    out.parent.mkdir(parents=True, exist_ok=True)
    tmp = out.with_suffix(".part")
    ft_subset.save_font(font, str(tmp), options)
    tmp.replace(out)


def subset(args) -> None:
    """Two files: the characters below JAPANESE, which every player's texts use, and the
    Japanese ones, which a player in English need not wait for."""
    texts = list(all_texts(Path(args.assets), Path(args.page)))
    faults = missing(texts, TTFont(args.font).getBestCmap())
    if faults:
        sys.exit("web_font.py: the font %s lacks characters the game draws:\n  %s" % (args.font, "\n  ".join(faults)))
    chars = {ord(c) for _, _, t in texts for c in t if drawable(c)}
    write_subset(args.font, sorted(c for c in chars if c < JAPANESE), Path(args.out))
    write_subset(args.font, sorted(c for c in chars if c >= JAPANESE), Path(args.out_ja))


def check(args) -> None:
    cmap = {}
    for font in args.font.split(","):
        cmap.update(TTFont(font).getBestCmap())
    faults = missing(all_texts(Path(args.assets), Path(args.page)), cmap)
    if faults:
        sys.exit("web_font.py: %s lacks characters the game draws:\n  %s" % (args.font, "\n  ".join(faults)))
    print("web_font.py: %s has every character the game draws" % args.font)


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("step", choices=["subset", "check"])
    parser.add_argument("--font", required=True, help="the source font; for check, the served files, comma-separated")
    parser.add_argument("--assets", required=True)
    parser.add_argument("--page", required=True)
    parser.add_argument("--out", help="the part below U+3000")
    parser.add_argument("--out-ja", help="the Japanese part")
    args = parser.parse_args()
    if args.step == "subset" and not (args.out and args.out_ja):
        parser.error("subset needs --out and --out-ja")
    subset(args) if args.step == "subset" else check(args)


if __name__ == "__main__":
    main()
