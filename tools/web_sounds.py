#!/usr/bin/env python3
"""The browser's sounds: the WAV files encoded as MP3, with the music loops kept seamless.

    python3 tools/web_sounds.py check DIR_OF_WAV DIR_OF_MP3    # every loop join, decoded

MP3 is the one compressed format that Web Audio's decodeAudioData reads in every browser
the game runs in: Chrome and Chromium builds without proprietary codecs (no AAC there),
Firefox on every system (its own decoder), and Safari 18.2 (which reads neither Ogg Vorbis
nor Ogg Opus before 18.4). LAME (Debian's `lame`) encodes it and decodes it for the check.

An MP3 starts with the encoder's and decoder's delay, and browsers differ in how much of
it they cut. So each music loop is encoded with PAD samples of itself wrapped round on
either side: the page loops from PAD to PAD + length, and wherever a decoder leaves the
start, within the pad, the loop still runs from its last sample into its first. The check
decodes each loop and measures the join at every start a decoder's trimming can give.
"""
import os
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_sounds import is_music, percentile, read  # noqa: E402

PAD = 2048                 # samples of wrap-round on each side of a loop
ENCODER_DELAY = 576        # LAME's own delay; its decoder cuts only its 529
DECODER_DELAY = 529
MUSIC_KBPS = 48            # 22.05 kHz mono
EFFECT_KBPS = 64           # 44.1 kHz mono


def write_wav(path, rate, samples):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))


def encode(wav: Path, mp3: Path) -> dict:
    """Encodes one sound; for a loop, returns where it lies in the decoded file, in seconds."""
    rate, x = read(str(wav))
    loop = is_music(wav.name)
    with tempfile.TemporaryDirectory() as tmp:
        source = Path(tmp) / "in.wav"
        if loop:
            write_wav(source, rate, x[-PAD:] + x + x[:PAD])
        else:
            source = wav
        part = mp3.with_suffix(".part")
        subprocess.run(["lame", "--silent", "--cbr", "-b", str(MUSIC_KBPS if loop else EFFECT_KBPS), "-q", "0",
                        "--noreplaygain", str(source), str(part)], check=True)
        part.replace(mp3)
    return {"loop": [PAD / rate, (PAD + len(x)) / rate]} if loop else {}


def decode(mp3: Path):
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / "out.wav"
        subprocess.run(["lame", "--silent", "--decode", str(mp3), str(out)], check=True)
        return read(str(out))


def loop_faults(name, x, y):
    """Faults of one decoded loop y made from the samples x."""
    n = len(x)
    steps = [abs(y[i] - y[i - 1]) for i in range(1, len(y))]
    bends = [abs(y[i + 1] - 2 * y[i] + y[i - 1]) for i in range(1, len(y) - 1)]
    step_lim, bend_lim = percentile(steps, 0.999), percentile(bends, 0.999)
    # lame's decoder leaves ENCODER_DELAY in front; a browser may cut anything from none
    # of the delay to all of it, moving the page's loop start by that much.
    first = PAD - DECODER_DELAY
    last = PAD + ENCODER_DELAY
    worst = (0, 0)
    for s in range(first, last + 1):
        if s < 1 or s + n + 1 > len(y):
            return ["%s: the decoded loop is too short for its pad" % name]
        jump = abs(y[s] - y[s + n - 1])
        bend = abs(y[s] - 2 * y[s + n - 1] + y[s + n - 2])
        worst = max(worst, (jump - step_lim, bend - bend_lim))
        if jump > step_lim or bend > bend_lim:
            return ["%s: decoded, the join at %d is rougher than the music around it (jump %d, over %d; bend %d, over %d)"
                    % (name, s, jump, step_lim, bend, bend_lim)]
    print("%-16s joins from %d to %d: jump and bend within the music's own (99.9%% under %d, %d)"
          % (name, first, last, step_lim, bend_lim))
    return []


def check(wav_dir: Path, mp3_dir: Path) -> int:
    faults = []
    for wav in sorted(wav_dir.glob("bgm_*.wav")):
        mp3s = sorted(mp3_dir.glob(wav.stem + ".*mp3"))
        if not mp3s:
            faults.append("%s: no encoded file in %s" % (wav.name, mp3_dir))
            continue
        _, x = read(str(wav))
        _, y = decode(mp3s[0])
        faults += loop_faults(wav.name, x, y)
    for f in faults:
        print("FAULT " + f, file=sys.stderr)
    return 1 if faults else 0



if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] != "check":
        sys.exit(__doc__.split("\n\n")[1])
    sys.exit(check(Path(sys.argv[2]), Path(sys.argv[3])))
