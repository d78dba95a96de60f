#!/usr/bin/env python3
"""Lays out the browser build's site.

stage:  the scenes and settings (packed into escape.data at link time) with the list of
        files the game may ask for; the pictures and the sounds (as MP3) written into
        the site.
finish: after the link, the game's own files and its font (cut down to the characters
        of its texts, as WOFF2, in a Latin and a Japanese part), the page with the list of every file and the offline
        worker, and a brotli and a gzip copy beside each file that shrinks.

Every file but the page, its manifest, its icons and the worker is named by its content
(`name.<12 hex>.ext`), so a host may let a phone keep it for good: a new build has new
names. The page is small and is asked for again on every visit.
"""
import argparse
import gzip
import hashlib
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

import brotli

sys.path.insert(0, str(Path(__file__).resolve().parent))
import web_font  # noqa: E402
import web_sounds  # noqa: E402
from web_server import VERSIONED  # noqa: E402
# What shrinks when compressed; pictures here are SVG, sounds and the font already are.
COMPRESSIBLE = {".html", ".js", ".wasm", ".data", ".svg", ".json", ".webmanifest", ".txt"}
# The page's files that keep their names: the address, and what a home screen links to.
FIXED = ["index.html", "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png",
         "icon-maskable-512.png", "apple-touch-icon.png"]
ICONS = {"icon-192.png": ("icon.svg", 192), "icon-512.png": ("icon.svg", 512),
         "icon-maskable-512.png": ("icon-maskable.svg", 512), "apple-touch-icon.png": ("icon-maskable.svg", 180)}


def content_hash(data: bytes) -> str:
    return hashlib.sha256(data).hexdigest()[:12]


def versioned(name: str, data: bytes) -> str:
    stem, dot, ext = name.rpartition(".")
    return f"{stem}.{content_hash(data)}.{ext}"


def write_if_changed(dst: Path, data: bytes) -> None:
    if dst.exists() and dst.stat().st_size == len(data) and dst.read_bytes() == data:
        return
    dst.parent.mkdir(parents=True, exist_ok=True)
    tmp = dst.with_name(dst.name + ".part")
    tmp.write_bytes(data)
    tmp.replace(dst)


def mirror(src: Path, dst: Path) -> list:
    """Copies the files under src to dst, removes what src no longer has; relative paths."""
    names = sorted(p.relative_to(src).as_posix() for p in src.rglob("*") if p.is_file())
    for name in names:
        write_if_changed(dst / name, (src / name).read_bytes())
    if dst.exists():
        for p in sorted(dst.rglob("*"), reverse=True):
            if p.is_file() and p.relative_to(dst).as_posix() not in names:
                p.unlink()
    return names


def font_file(assets: Path) -> Path:
    settings = json.loads((assets / "settings.json").read_text(encoding="utf-8"))
    font = Path(settings.get("font", ""))
    return font if font.is_absolute() else assets / font


def encoded_sound(wav: Path, cache: Path) -> tuple:
    """The MP3 of one WAV and its loop points, encoded once per content of the WAV."""
    key = cache / (wav.stem + "." + content_hash(wav.read_bytes()))
    mp3, meta = key.with_suffix(".mp3"), key.with_suffix(".json")
    if not (mp3.exists() and meta.exists()):
        for old in cache.glob(wav.stem + ".*"):
            old.unlink()
        cache.mkdir(parents=True, exist_ok=True)
        meta.write_text(json.dumps(web_sounds.encode(wav, mp3)), encoding="utf-8")
    return mp3.read_bytes(), json.loads(meta.read_text(encoding="utf-8"))


def stage(args) -> None:
    assets, page, stage_dir, site = Path(args.assets), Path(args.page), Path(args.stage), Path(args.site)
    for tool, package in (("lame", "lame"), ("rsvg-convert", "librsvg2-bin")):
        if not shutil.which(tool):
            sys.exit(f"web_site.py: {tool} is missing (Debian package {package}): run tools/install-deps.sh --web")
    packed = stage_dir / "assets"
    mirror(assets / "scenes", packed / "scenes")
    write_if_changed(packed / "settings.json", (assets / "settings.json").read_bytes())
    listing = {"art": {}, "sounds": {}}
    served = []
    for svg in sorted((assets / "art").rglob("*.svg")):
        rel = svg.relative_to(assets / "art").as_posix()
        data = svg.read_bytes()
        listing["art"][rel] = versioned("assets/art/" + rel, data)
        served.append("art/" + rel)
    for wav in sorted((assets / "sounds").glob("*.wav")):
        data, meta = encoded_sound(wav, stage_dir / "sounds")
        url = versioned("assets/sounds/" + wav.stem + ".mp3", data)
        listing["sounds"][wav.name] = dict(url=url, **meta)
        served.append("sounds/" + wav.name)
        write_if_changed(site / url, data)
    # The pages the title's links open, beside the game's page under their own names: the
    # game opens them by address.
    listing["pages"] = ["assets/pages/" + n for n in mirror(assets / "pages", site / "assets" / "pages")]
    for rel, url in listing["art"].items():
        write_if_changed(site / url, (assets / "art" / rel).read_bytes())

    # The Title's pictures: fetched beside the game itself, so its first frame is whole.
    title = (assets / "scenes" / "Title.json").read_text(encoding="utf-8")
    listing["title"] = sorted(set(re.findall(r'"([^"]+\.svg)"', title)) & set(listing["art"]))

    for name, (source, size) in ICONS.items():
        png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(page / source)],
                             check=True, capture_output=True).stdout
        write_if_changed(site / name, png)
    for name in ("manifest.webmanifest", "icon.svg"):  # icon-maskable.svg is a source only
        write_if_changed(site / name, (page / name).read_bytes())
    write_if_changed(stage_dir / "listing.json", json.dumps(listing, indent=1, sort_keys=True).encode())
    (packed / "files.txt").write_text("".join(n + "\n" for n in served), encoding="utf-8")


def compressed_copies(site: Path, names) -> None:
    """A .br and a .gz beside each file that shrinks; a versioned one is made only once."""
    for name in names:
        path = site / name
        if path.suffix not in COMPRESSIBLE:
            continue
        data = path.read_bytes()
        for ext, pack in ((".br", lambda d: brotli.compress(d, quality=11)),
                          (".gz", lambda d: gzip.compress(d, 9, mtime=0))):
            copy = path.with_name(path.name + ext)
            if VERSIONED.search(name) and copy.exists():
                continue
            packed = pack(data)
            if len(packed) < len(data):
                write_if_changed(copy, packed)
            elif copy.exists():
                copy.unlink()


def steady_loader(js: bytes, package: bytes) -> bytes:
    """escape.js with the data package's id made from its content, not drawn at random at
    each link: the same build then has the same name, and phones keep their copy."""
    return re.sub(rb'"package_uuid":"[0-9a-f-]+"', b'"package_uuid":"' + content_hash(package).encode() + b'"', js)


def finish(args) -> None:
    page, site, stage_dir, built = Path(args.page), Path(args.site), Path(args.stage), Path(args.built)
    listing = json.loads((stage_dir / "listing.json").read_text(encoding="utf-8"))
    # Here, after the link, as the game's code has texts of its own.
    font = font_file(Path(args.assets))
    if not font.is_file():
        sys.exit(f"web_site.py: the font {font} named in settings.json is missing")
    web_font.subset(argparse.Namespace(font=str(font), assets=args.assets, page=str(page),
                                       out=str(stage_dir / "font.woff2"), out_ja=str(stage_dir / "font-ja.woff2")))
    core = {}
    for name, source in (("escape.js", built / "escape.js"), ("escape.wasm", built / "escape.wasm"),
                         ("escape.data", built / "escape.data"), ("game.js", page / "game.js"),
                         ("font", stage_dir / "font.woff2"), ("font-ja", stage_dir / "font-ja.woff2")):
        data = source.read_bytes()
        if name == "escape.js":
            data = steady_loader(data, (built / "escape.data").read_bytes())
        url = versioned(name + ".woff2" if name.startswith("font") else name, data)
        write_if_changed(site / url, data)
        core[name] = [url, len(data)]
    listing["core"] = core

    versioned_files = [url for url, _ in core.values()]
    versioned_files += list(listing["art"].values()) + [s["url"] for s in listing["sounds"].values()]
    # Named by address, not content, like the page; cached for offline with the rooms.
    pages = listing["pages"]
    loader = (page / "loader.js").read_text(encoding="utf-8")
    loader = loader.replace("__SITE__", json.dumps({k: listing[k] for k in ("core", "art", "sounds", "title")},
                                                   separators=(",", ":")))
    html = (page / "index.html").read_text(encoding="utf-8")
    if "<script>__LOADER__</script>" not in html:
        sys.exit("web_site.py: index.html has no <script>__LOADER__</script> for the loader")
    html = html.replace("<script>__LOADER__</script>", "<script>\n" + loader + "</script>")
    write_if_changed(site / "index.html", html.encode())

    digest = hashlib.sha256()
    for name in sorted(FIXED + pages + versioned_files):
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    # Before the Title: the page and the game; the rest is cached once the Title is up.
    first = FIXED + [url for url, _ in core.values()] + [listing["art"][p] for p in listing["title"]]
    rest = sorted(set(versioned_files + pages) - set(first))
    worker = (page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("__VERSION__", digest.hexdigest()[:16])
    worker = worker.replace("__CORE__", json.dumps(first)).replace("__REST__", json.dumps(rest))
    write_if_changed(site / "sw.js", worker.encode())

    # The site holds this build's files and their compressed copies, nothing older.
    keep = set(FIXED + pages + versioned_files + ["sw.js"])
    compressed_copies(site, sorted(keep))
    keep |= {n + ext for n in keep for ext in (".br", ".gz")}
    for p in sorted(site.rglob("*"), reverse=True):
        rel = p.relative_to(site).as_posix()
        if p.is_file() and rel not in keep:
            p.unlink()
        elif p.is_dir() and not any(p.iterdir()):
            p.rmdir()


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("step", choices=["stage", "finish"])
    parser.add_argument("--assets")
    parser.add_argument("--page", required=True)
    parser.add_argument("--stage", required=True)
    parser.add_argument("--site", required=True)
    parser.add_argument("--built", help="where the link wrote escape.js, escape.wasm and escape.data")
    args = parser.parse_args()
    stage(args) if args.step == "stage" else finish(args)


if __name__ == "__main__":
    main()
