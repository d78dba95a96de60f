#!/usr/bin/env python3
"""Checks the sounds in assets/sounds/ the way the game needs them, and exits 1 on a fault.

    python3 tools/check_sounds.py                # levels, lengths, edges, loop joins
    python3 tools/check_sounds.py --fresh        # also: the generator still makes these files
    python3 tools/check_sounds.py --png DIR      # also: a waveform picture of each, to look at

Effects must start and end in silence (a cut-off edge clicks on every play) and peak at
-3 dBFS or a few dB under it; music loops must peak near -8 dBFS and run from their last
sample into their first as smoothly as anywhere inside the loop.
"""

import argparse
import filecmp
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FULL = 32767.0
BUDGET_BYTES = 6 * 1024 * 1024


def read(path):
    with wave.open(path, "rb") as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2:
            raise ValueError("not 16-bit mono")
        rate = w.getframerate()
        raw = w.readframes(w.getnframes())
    return rate, list(struct.unpack("<%dh" % (len(raw) // 2), raw))


def db(v):
    return 20.0 * math.log10(v / FULL) if v > 0 else -999.0


def percentile(values, p):
    s = sorted(values)
    return s[min(len(s) - 1, int(p * len(s)))]


def is_music(name):
    """Music loops; every other sound is an effect, played once."""
    return name.startswith("bgm_")


def check(path):
    """Returns (summary line, list of faults)."""
    name = os.path.basename(path)
    faults = []
    try:
        rate, x = read(path)
    except (ValueError, wave.Error, EOFError) as e:
        return name, ["%s: unreadable (%s)" % (name, e)]
    n = len(x)
    secs = n / rate
    pk = max(abs(v) for v in x) if x else 0
    clipped = sum(1 for v in x if abs(v) >= 32767)
    music = is_music(name)
    line = "%-16s %6.3f s  %5d Hz  peak %6.2f dBFS" % (name, secs, rate, db(pk))
    if clipped:
        faults.append("%s: %d samples at full scale" % (name, clipped))
    if music:
        lo, hi = 16.0, 30.0
        quietest, loudest = -8.5, -7.5
        steps = [abs(x[i] - x[i - 1]) for i in range(1, n)]
        bends = [abs(x[i + 1] - 2 * x[i] + x[i - 1]) for i in range(1, n - 1)]
        jump = abs(x[0] - x[-1])
        bend = abs(x[0] - 2 * x[-1] + x[-2])
        step_lim = percentile(steps, 0.999)
        bend_lim = percentile(bends, 0.999)
        line += "  loop jump %d (inside: 99.9%% under %d), bend %d (under %d)" % (
            jump, step_lim, bend, bend_lim)
        if jump > step_lim or bend > bend_lim:
            faults.append("%s: the loop point is rougher than the music around it" % name)
    else:
        lo, hi = 0.05, 1.5
        quietest, loudest = -6.5, -2.5
        edge = max(abs(x[0]), abs(x[-1])) if x else 0
        line += "  edges %d" % edge
        if edge > 0.001 * FULL:
            faults.append("%s: does not start and end in silence" % name)
    if not lo <= secs <= hi:
        faults.append("%s: %.3f s, outside %.2f..%.2f s" % (name, secs, lo, hi))
    if not quietest <= db(pk) <= loudest:
        faults.append("%s: peak %.2f dBFS, wanted %.1f..%.1f" % (name, db(pk), quietest, loudest))
    return line, faults


def png(path, rate, x, width=1200, height=240):
    """Min/max waveform per pixel column on a dark ground, with -3 and -8 dBFS guides."""
    bg, mid, guide, wavec = (24, 26, 32), (70, 70, 80), (110, 60, 60), (120, 200, 255)
    rows = [[bg] * width for _ in range(height)]
    half = height / 2.0

    def y_of(v):
        return max(0, min(height - 1, int(half - v / FULL * (half - 1))))

    for level in (0.7079, 0.3981):  # -3 and -8 dBFS
        for yy in (y_of(level * FULL), y_of(-level * FULL)):
            for c in range(0, width, 4):
                rows[yy][c] = guide
    for c in range(width):
        rows[int(half)][c] = mid
    n = len(x)
    for c in range(width):
        a = c * n // width
        b = max(a + 1, (c + 1) * n // width)
        seg = x[a:b]
        if not seg:
            continue
        for yy in range(y_of(max(seg)), y_of(min(seg)) + 1):
            rows[yy][c] = wavec
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    ap = argparse.ArgumentParser(description="Check the game's sounds.")
    ap.add_argument("dir", nargs="?", default=os.path.join(HERE, "..", "assets", "sounds"))
    ap.add_argument("--fresh", action="store_true",
                    help="regenerate into a temporary folder and require identical files")
    ap.add_argument("--png", metavar="DIR", help="write a waveform PNG of each sound here")
    args = ap.parse_args()

    files = sorted(f for f in os.listdir(args.dir) if f.endswith(".wav"))
    faults = []
    if not files:
        faults.append("no .wav files in %s" % args.dir)
    total = 0
    for f in files:
        path = os.path.join(args.dir, f)
        total += os.path.getsize(path)
        line, bad = check(path)
        print(line)
        faults += bad
        if args.png:
            os.makedirs(args.png, exist_ok=True)
            rate, x = read(path)
            png(os.path.join(args.png, f[:-4] + ".png"), rate, x)
    print("total %.2f MB" % (total / 1048576.0))
    if total > BUDGET_BYTES:
        faults.append("sounds take %.2f MB, over the %.0f MB budget" % (total / 1048576.0,
                                                                       BUDGET_BYTES / 1048576.0))
    if args.fresh:
        with tempfile.TemporaryDirectory() as tmp:
            subprocess.run([sys.executable, os.path.join(HERE, "make_sounds.py"), "--out", tmp],
                           check=True, stdout=subprocess.DEVNULL)
            made = sorted(f for f in os.listdir(tmp) if f.endswith(".wav"))
            for f in sorted(set(made) | set(files)):
                if f not in files:
                    faults.append("%s: made by the generator but missing here" % f)
                elif f not in made:
                    faults.append("%s: here but no longer made by the generator" % f)
                elif not filecmp.cmp(os.path.join(tmp, f), os.path.join(args.dir, f), shallow=False):
                    faults.append("%s: differs from what the generator makes now" % f)
    for msg in faults:
        print("FAULT " + msg, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
