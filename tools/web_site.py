#!/usr/bin/env python3
"""Lays out the browser build's site.

stage:  the scenes and settings (packed into escape.data at link time) with the list of
        files the server holds; the pictures, sounds, font and page copied into the site.
finish: after the link, the offline worker with every file of the site and a version
        made from their contents, so that a new build replaces the old one's cache whole.
"""
import argparse
import hashlib
import json
import shutil
import sys
from pathlib import Path

CORE = ["index.html", "game.js", "escape.js", "escape.wasm", "escape.data", "font.ttf",
        "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png"]


def copy_if_changed(src: Path, dst: Path) -> None:
    if dst.exists() and dst.stat().st_size == src.stat().st_size and dst.read_bytes() == src.read_bytes():
        return
    dst.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(src, dst)


def mirror(src: Path, dst: Path) -> list:
    """Copies the files under src to dst, removes what src no longer has; relative paths."""
    names = sorted(p.relative_to(src).as_posix() for p in src.rglob("*") if p.is_file())
    for name in names:
        copy_if_changed(src / name, dst / name)
    if dst.exists():
        for p in sorted(dst.rglob("*"), reverse=True):
            rel = p.relative_to(dst).as_posix()
            if p.is_file() and rel not in names:
                p.unlink()
    return names


def font_file(assets: Path) -> Path:
    settings = json.loads((assets / "settings.json").read_text(encoding="utf-8"))
    font = Path(settings.get("font", ""))
    return font if font.is_absolute() else assets / font


def stage(args) -> None:
    assets, page, stage_dir, site = Path(args.assets), Path(args.page), Path(args.stage), Path(args.site)
    packed = stage_dir / "assets"
    mirror(assets / "scenes", packed / "scenes")
    copy_if_changed(assets / "settings.json", packed / "settings.json")
    served = []
    for folder in ("art", "sounds"):
        served += [folder + "/" + n for n in mirror(assets / folder, site / "assets" / folder)]
    # The pages the title's links open, beside the game's page (the game opens them by address).
    mirror(assets / "pages", site / "assets" / "pages")
    font = font_file(assets)
    if not font.is_file():
        sys.exit(f"web_site.py: the font {font} named in settings.json is missing")
    copy_if_changed(font, site / "font.ttf")
    for p in page.iterdir():
        if p.is_file() and p.name != "sw.js":
            copy_if_changed(p, site / p.name)
    (packed / "files.txt").write_text("".join(n + "\n" for n in served), encoding="utf-8")


def finish(args) -> None:
    page, site = Path(args.page), Path(args.site)
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*") if p.is_file() and p.name != "sw.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    core = [n for n in CORE if n in files]
    rest = [n for n in files if n not in core]
    worker = (page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("__VERSION__", digest.hexdigest()[:16])
    worker = worker.replace("__CORE__", json.dumps(core)).replace("__REST__", json.dumps(rest))
    (site / "sw.js").write_text(worker, encoding="utf-8")


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("step", choices=["stage", "finish"])
    parser.add_argument("--assets")
    parser.add_argument("--page", required=True)
    parser.add_argument("--stage")
    parser.add_argument("--site", required=True)
    args = parser.parse_args()
    stage(args) if args.step == "stage" else finish(args)


if __name__ == "__main__":
    main()
