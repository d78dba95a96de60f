#!/usr/bin/env python3
"""Synthesises every sound the game plays into assets/sounds/.

Nothing here is sampled: each sound is built from oscillators and seeded noise, so a rerun
gives the same files byte for byte and anyone can tweak a sound by editing its recipe.
Standard library only, so it runs on any machine that has Python 3.

    python3 tools/make_sounds.py               # every sound
    python3 tools/make_sounds.py door wrong    # just these
    python3 tools/make_sounds.py --out DIR     # somewhere else
    python3 tools/make_sounds.py --list
"""

import argparse
import math
import os
import random
import sys
import wave
from array import array

FX_RATE = 44100       # effects keep their crisp transients
MUSIC_RATE = 22050    # music is soft and long, so half the rate keeps the files small
FX_PEAK_DB = -3.0
MUSIC_PEAK_DB = -8.0  # music sits under the effects
TAU = 2.0 * math.pi


# ---------------------------------------------------------------------------------------
# Building blocks. Signals are plain lists of floats around +-1.
# ---------------------------------------------------------------------------------------

def ns(seconds, rate=FX_RATE):
    return int(round(seconds * rate))


def zeros(seconds, rate=FX_RATE):
    return [0.0] * ns(seconds, rate)


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def add_at(dst, src, t, gain=1.0, rate=FX_RATE):
    """Mixes src into dst starting at t seconds; whatever runs past the end is dropped."""
    start = ns(t, rate)
    end = min(len(dst), start + len(src))
    for i in range(max(0, start), end):
        dst[i] += gain * src[i - start]
    return dst


def mul(x, env):
    return [a * b for a, b in zip(x, env)]


def partials(n, rate, freq, parts):
    """Sum of sine partials (ratio, amplitude, decay time constant or None for steady,
    optionally a starting phase).

    freq is a number or a function of time for glides; partials at or above Nyquist are
    left out rather than allowed to fold back as odd tones."""
    out = [0.0] * n
    nyq = rate / 2.0
    if callable(freq):
        phase = [0.0] * n
        p = 0.0
        top = 0.0
        for i in range(n):
            phase[i] = p
            f = freq(i / rate)
            top = max(top, f)
            p += TAU * f / rate
        for part in parts:
            ratio, amp, tau = part[:3]
            ph0 = part[3] if len(part) > 3 else 0.0
            if ratio * top >= nyq * 0.95:
                continue
            k = math.exp(-1.0 / (tau * rate)) if tau else 1.0
            a = amp
            for i in range(n):
                out[i] += a * math.sin(ratio * phase[i] + ph0)
                a *= k
    else:
        for part in parts:
            ratio, amp, tau = part[:3]
            ph0 = part[3] if len(part) > 3 else 0.0
            if ratio * freq >= nyq * 0.95:
                continue
            w = TAU * freq * ratio / rate
            k = math.exp(-1.0 / (tau * rate)) if tau else 1.0
            a = amp
            for i in range(n):
                out[i] += a * math.sin(w * i + ph0)
                a *= k
    return out


def smooth(u):
    """0..1 -> 0..1 with zero slope at both ends, so ramps never start with a kink."""
    if u <= 0.0:
        return 0.0
    if u >= 1.0:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * u)


def env_hit(n, rate, attack, tau):
    """Quick smooth rise, then exponential decay: the shape of anything struck."""
    a = max(1, int(attack * rate))
    out = [0.0] * n
    k = math.exp(-1.0 / (tau * rate))
    level = 1.0
    for i in range(n):
        if i < a:
            out[i] = smooth(i / a)
        else:
            out[i] = level
            level *= k
    return out


def env_points(n, rate, points):
    """Level through (time, level) points with eased segments; flat outside them."""
    out = [0.0] * n
    j = 0
    for i in range(n):
        t = i / rate
        while j < len(points) - 2 and t >= points[j + 1][0]:
            j += 1
        t0, v0 = points[j]
        t1, v1 = points[j + 1]
        if t <= t0:
            out[i] = v0
        elif t >= t1:
            out[i] = v1
        else:
            out[i] = v0 + (v1 - v0) * smooth((t - t0) / (t1 - t0))
    return out


def fade_edges(x, rate, fade_in=0.0015, fade_out=0.012):
    n = len(x)
    a = max(1, int(fade_in * rate))
    b = max(1, int(fade_out * rate))
    for i in range(min(a, n)):
        x[i] *= smooth(i / a)
    for i in range(min(b, n)):
        x[n - 1 - i] *= smooth(i / b)
    return x


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def lowpass1(x, rate, fc):
    a = math.exp(-TAU * fc / rate)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y = (1.0 - a) * v + a * y
        out[i] = y
    return out


def highpass1(x, rate, fc):
    low = lowpass1(x, rate, fc)
    return [a - b for a, b in zip(x, low)]


def _biquad_coeffs(kind, f, q, rate):
    f = min(max(f, 10.0), rate * 0.45)
    w = TAU * f / rate
    cw = math.cos(w)
    al = math.sin(w) / (2.0 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    else:  # band-pass with unity gain at the centre, so Q changes width, not level
        b0, b1, b2 = al, 0.0, -al
    a0 = 1 + al
    return b0 / a0, b1 / a0, b2 / a0, (-2 * cw) / a0, (1 - al) / a0


def biquad(x, rate, kind, f, q=0.707):
    """RBJ filter; f may be a function of time for sweeps (re-tuned every 16 samples)."""
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    sweep = callable(f)
    b0, b1, b2, a1, a2 = _biquad_coeffs(kind, f(0.0) if sweep else f, q, rate)
    for i, v in enumerate(x):
        if sweep and i % 16 == 0:
            b0, b1, b2, a1, a2 = _biquad_coeffs(kind, f(i / rate), q, rate)
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        y2, y1 = y1, y
        out[i] = y
    return out


def unit(x):
    """Scales to a peak of 1, so the gains a recipe mixes its layers with mean what they say
    whatever a filter did to the level."""
    p = peak(x)
    return [v / p for v in x] if p > 0 else x


def tail_off(x, rate, longest=0.01):
    """Eases the last few ms of a layer to zero: a layer cut off mid-ring clicks even when
    its level is far down."""
    n = len(x)
    b = max(1, min(int(longest * rate), n // 4))
    for i in range(b):
        x[n - 1 - i] *= smooth(i / b)
    return x


def burst(seconds, rng, kind, f, q, attack, tau, rate=FX_RATE):
    """A filtered noise transient at unit peak: clicks, ticks, knocks."""
    n = ns(seconds, rate)
    x = mul(biquad(noise(n, rng), rate, kind, f, q), env_hit(n, rate, attack, tau))
    return tail_off(unit(x), rate)


def ring(seconds, freq, parts, attack=0.0008, rate=FX_RATE):
    """Struck modes of a body: partials with their own decays under a soft onset."""
    n = ns(seconds, rate)
    return tail_off(mul(partials(n, rate, freq, parts), env_hit(n, rate, attack, 1e9)), rate)


def peak(x):
    return max(abs(v) for v in x) if x else 0.0


def normalize(x, db):
    p = peak(x)
    g = (10.0 ** (db / 20.0)) / p if p > 0 else 1.0
    return [v * g for v in x]


def finish_fx(x, rate=FX_RATE, fade_in=0.0015, fade_out=0.012, trim_db=0.0):
    """DC out, edges eased to silence, peak set: every effect leaves through here.

    trim_db lowers the few sustained, tonal effects that would sound much louder than a
    click at the same peak; it is kept to a few dB so every effect still peaks near -3."""
    x = highpass1(x, rate, 20.0)
    x = fade_edges(x, rate, fade_in, fade_out)
    return normalize(x, FX_PEAK_DB + trim_db)


def write_wav(path, x, rate):
    pcm = array("h", (max(-32767, min(32767, int(math.floor(v * 32767.0 + 0.5)))) for v in x))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


# ---------------------------------------------------------------------------------------
# Effects
# ---------------------------------------------------------------------------------------

def fx_press(rng):
    # A soft rubbery key: a short falling "tock" with only a hint of click on top.
    r = FX_RATE
    n = ns(0.075)
    body = partials(n, r, lambda t: 650.0 + 650.0 * math.exp(-t / 0.006),
                    [(1, 1.0, 0.013), (2.1, 0.22, 0.006)])
    body = mul(body, env_hit(n, r, 0.0008, 1e9))
    click = burst(0.075, rng, "lp", 5000, 0.7, 0.0003, 0.0018)
    out = [a + 0.35 * b for a, b in zip(body, click)]
    return finish_fx(lowpass1(out, r, 7000))


def fx_select(rng):
    # Picking an item in the bag: a round little blip that lifts slightly.
    r = FX_RATE
    n = ns(0.11)
    x = partials(n, r, lambda t: 1180.0 + 140.0 * smooth(t / 0.03),
                 [(1, 1.0, None), (2, 0.12, None)])
    return finish_fx(mul(x, env_hit(n, r, 0.004, 0.028)))


def fx_beep(rng):
    # A terminal key: a hollow squarish beep, kept mellow by few harmonics. It dies away
    # rather than holding, since a held tone near 1 kHz is the loudest thing an ear hears.
    r = FX_RATE
    n = ns(0.085)
    x = partials(n, r, 988.0, [(1, 1.0, None), (3, 0.22, None), (5, 0.08, None), (7, 0.03, None)])
    env = mul(env_hit(n, r, 0.003, 0.028), env_points(n, r, [(0, 1), (0.06, 1), (0.085, 0)]))
    return finish_fx(mul(x, env), fade_out=0.004, trim_db=-2.0)


def fx_dial(rng):
    # One detent of a knob: a tiny bright tick with a glint of metal.
    t = burst(0.05, rng, "bp", 3600, 3.0, 0.0002, 0.0022)
    g = ring(0.05, 2450, [(1, 0.3, 0.006), (1.63, 0.12, 0.004)])
    return finish_fx([a + b for a, b in zip(t, g)], fade_out=0.01)


def fx_switch(rng):
    # A toggle: the lever loads a spring (small click), then snaps over (solid click).
    out = zeros(0.15)
    add_at(out, burst(0.03, rng, "bp", 2600, 2.0, 0.0003, 0.003), 0.0, 0.35)
    add_at(out, burst(0.1, rng, "bp", 1800, 1.4, 0.0002, 0.004), 0.018, 1.0)
    add_at(out, ring(0.12, 850, [(1, 0.4, 0.015), (2.3, 0.15, 0.008)]), 0.018)
    add_at(out, ring(0.12, 220, [(1, 0.35, 0.02)]), 0.018)
    return finish_fx(out)


def fx_unlock(rng):
    # Key turns: a little scrape, the tumbler clicks, then the bolt clacks back.
    out = zeros(0.46)
    scrape = burst(0.09, rng, "bp", 3200, 2.0, 0.0, 1e9)
    scrape = mul(scrape, env_points(len(scrape), FX_RATE, [(0, 0), (0.04, 1), (0.09, 0)]))
    add_at(out, scrape, 0.0, 0.15)
    add_at(out, burst(0.05, rng, "bp", 4200, 5.0, 0.0002, 0.004), 0.075, 0.8)
    add_at(out, ring(0.1, 3100, [(1, 0.22, 0.025), (1.52, 0.12, 0.018)]), 0.075)
    add_at(out, burst(0.08, rng, "bp", 1600, 2.0, 0.0002, 0.006), 0.2, 1.0)
    add_at(out, ring(0.25, 1250, [(1, 0.3, 0.04), (2.32, 0.15, 0.025)]), 0.2)
    add_at(out, ring(0.2, 160, [(1, 0.5, 0.03), (2.7, 0.15, 0.012)]), 0.2)
    return finish_fx(out, fade_out=0.02)


def fx_locked(rng):
    # Tugging at something shut: a few dull knocks that lose energy, each slightly different.
    out = zeros(0.46)
    hits = [(0.0, 1.0), (0.058, 0.75), (0.11, 0.9), (0.178, 0.55), (0.26, 0.35)]
    for t, amp in hits:
        d = 1.0 + rng.uniform(-0.05, 0.05)
        add_at(out, burst(0.06, rng, "lp", 1200, 0.7, 0.0004, 0.005), t, 0.6 * amp)
        add_at(out, burst(0.06, rng, "bp", 1100, 3.0, 0.0004, 0.007), t, 0.35 * amp)
        add_at(out, ring(0.16, 190 * d, [(1, 1.0, 0.028), (1.74, 0.55, 0.02), (2.75, 0.3, 0.012)],
                         attack=0.0012), t, 0.6 * amp)
    return finish_fx(lowpass1(out, FX_RATE, 3500), fade_out=0.03)


def fx_door(rng):
    # A hinge creaks through stick-slip: it grabs and lets go at a rate that wanders as the
    # door gathers speed and slows. Each release rings the wood's own resonances.
    r = FX_RATE
    d = 1.15
    n = ns(d)
    exc = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / r
        # from separate crackles at the start up to a squeal mid-swing, then back down
        rate_hz = 28.0 + 190.0 * math.sin(math.pi * min(t / 1.05, 1.0)) ** 1.5 \
            + 18.0 * math.sin(TAU * 2.3 * t)
        ph += rate_hz * (1.0 + rng.uniform(-0.08, 0.08)) / r
        if ph >= 1.0:
            ph -= 1.0
            exc[i] = 0.6 + 0.4 * rng.random()
    exc = biquad(exc, r, "lp", 2500)  # a slip is a quick push, not an infinitely sharp one
    creak = [0.0] * n
    for f, q, g in [(520, 9, 1.0), (1240, 12, 0.7), (2650, 14, 0.35), (3900, 16, 0.15)]:
        band = biquad(exc, r, "bp", f, q)
        for i in range(n):
            creak[i] += g * band[i]
    creak = mul(unit(creak), env_points(n, r, [(0, 0), (0.1, 0.7), (0.28, 1.0), (0.5, 0.75),
                                         (0.72, 0.95), (0.98, 0.35), (1.13, 0)]))
    air = biquad(noise(n, rng), r, "lp", lambda t: 300 + 700 * smooth(t / 0.6), 0.8)
    air = mul(unit(air), env_points(n, r, [(0, 0), (0.6, 1), (1.13, 0)]))
    out = [c + 0.2 * a for c, a in zip(creak, air)]
    return finish_fx(lowpass1(out, r, 6000), fade_out=0.03)


def fx_wrong(rng):
    # "Uh-uh": two soft buzzes falling a fourth. A sawtooth rounded off so it grumbles
    # rather than rasps.
    r = FX_RATE
    out = zeros(0.5)
    saw = [(k, (1.0 / k) * math.exp(-k / 4.0), None) for k in range(1, 15)]
    for t, dur, f0 in [(0.0, 0.17, 233.0), (0.215, 0.25, 175.0)]:
        n = ns(dur)
        tone = partials(n, r, lambda s, f0=f0: f0 * (1.0 - 0.05 * s / dur)
                        * (1.0 + 0.004 * math.sin(TAU * 7.0 * s)), saw)
        env = env_points(n, r, [(0, 0), (0.012, 1), (0.07, 0.55), (dur - 0.05, 0.45), (dur, 0)])
        add_at(out, mul(tone, env), t)
    return finish_fx(lowpass1(out, r, 2500), trim_db=-2.0)


def fx_step(rng):
    # Moving to another view: a soft airy whoosh with the faintest footfall under it.
    r = FX_RATE
    d = 0.42
    n = ns(d)
    air = biquad(noise(n, rng), r, "bp",
                 lambda t: 350 + 1100 * math.sin(math.pi * min(t / d, 1.0)) ** 2, 1.0)
    air = mul(air, env_points(n, r, [(0, 0), (0.17, 1.0), (0.42, 0)]))
    out = unit(lowpass1(air, r, 3000))
    add_at(out, ring(0.12, 110, [(1, 0.35, 0.03), (2.2, 0.1, 0.015)], attack=0.004), 0.04)
    return finish_fx(out, fade_out=0.02)


def glock(seconds, freq, tau, rate=FX_RATE):
    # Bar partials sit at 1, 2.76 and 5.4: that inharmonic ring is what says "chime".
    return ring(seconds, freq, [(1, 1.0, tau), (2.76, 0.3, tau * 0.25), (5.4, 0.1, tau * 0.1)],
                attack=0.0015, rate=rate)


def fx_pickup(rng):
    # Something goes in the bag: a quick rising A major arpeggio of small bells.
    out = zeros(0.78)
    notes = [(0.0, 880.0, 0.16), (0.055, 1108.73, 0.16), (0.11, 1318.51, 0.2), (0.165, 1760.0, 0.4)]
    for t, f, tau in notes:
        add_at(out, glock(0.78 - t, f, tau), t, 0.7)
    add_at(out, ring(0.5, 3520.0, [(1, 0.08, 0.15)], attack=0.003), 0.17)
    return finish_fx(out, fade_out=0.05)


def vibes(seconds, freq, tau, tremolo=0.0, rate=FX_RATE):
    n = ns(seconds, rate)
    x = ring(seconds, freq, [(1, 1.0, tau), (4.0, 0.2, tau * 0.2), (10.0, 0.03, 0.03)],
             attack=0.002, rate=rate)
    if tremolo:
        x = [v * (1.0 - tremolo * (0.5 - 0.5 * math.cos(TAU * 5.5 * i / rate))) for i, v in enumerate(x)]
    return x[:n]


def fx_success(rng):
    # Solved: C E G C up the vibes, landing on a chord that shimmers and fades.
    out = zeros(1.4)
    for k, m in enumerate([72, 76, 79, 84]):
        add_at(out, vibes(1.0, midi_hz(m), 0.22), 0.09 * k, 0.55)
    for m, g in [(79, 0.35), (84, 0.4), (88, 0.45)]:
        add_at(out, vibes(1.0, midi_hz(m), 0.36, tremolo=0.25), 0.40, g)
    return finish_fx(out, fade_out=0.15)


def fx_lamp(rng):
    # A lamp comes on: a light switch click, then the ballast hum flickers in and settles.
    r = FX_RATE
    out = zeros(0.8)
    add_at(out, burst(0.04, rng, "bp", 3000, 2.0, 0.0002, 0.002), 0.0, 0.6)
    add_at(out, ring(0.05, 1900, [(1, 0.25, 0.008)]), 0.0)
    d = 0.77
    n = ns(d)
    amps = [0.5, 0.7, 0.45, 0.35, 0.25, 0.18, 0.12, 0.08, 0.05, 0.04]
    # Spread phases keep the hum a hum; lined up, the harmonics pile into a sharp buzz.
    hum = partials(n, r, 100.0, [(k + 1, a, None, 1.7 * k * k) for k, a in enumerate(amps)])
    flicker = [1.0 - 0.45 * (1.0 - smooth(i / r / 0.16)) * math.cos(TAU * 11.0 * i / r) ** 2
               for i in range(n)]
    env = env_points(n, r, [(0, 0), (0.05, 0.7), (0.16, 1.0), (0.5, 0.9), (0.77, 0)])
    hum = [h * e * f for h, e, f in zip(hum, env, flicker)]
    add_at(out, hum, 0.03, 0.17)
    return finish_fx(out, fade_out=0.03)


def fx_paper(rng):
    # Paper handled in two gestures: a hiss shaped by many tiny crinkles.
    r = FX_RATE
    d = 0.65
    n = ns(d)
    grains = [0.12] * n
    t = 0.0
    while t < d:
        t += rng.expovariate(95.0)
        a = rng.uniform(0.3, 1.0)
        tau = rng.uniform(0.003, 0.009)
        s = ns(t)
        for i in range(s, min(n, s + ns(tau * 5))):
            u = (i - s) / r
            grains[i] += a * (1.0 - math.exp(-u / 0.0003)) * math.exp(-u / tau)
    hiss = unit(biquad(biquad(noise(n, rng), r, "hp", 1200, 0.7), r, "bp", 4500, 0.6))
    body = unit(biquad(noise(n, rng), r, "bp", 1200, 0.8))
    gesture = env_points(n, r, [(0, 0), (0.05, 1.0), (0.24, 0.7), (0.3, 0.3), (0.38, 0.9),
                                (0.5, 0.7), (0.64, 0)])
    out = [(h + 0.3 * b) * g * gr for h, b, g, gr in zip(hiss, body, gesture, grains)]
    return finish_fx(lowpass1(out, r, 10000), fade_out=0.02)


def fx_join(rng):
    # Two parts meet: a short slide, a firm snap, the body of the piece ringing briefly.
    out = zeros(0.32)
    slide = burst(0.09, rng, "bp", 2200, 1.0, 0.0, 1e9)
    slide = mul(slide, env_points(len(slide), FX_RATE, [(0, 0), (0.07, 1), (0.09, 0)]))
    add_at(out, slide, 0.0, 0.25)
    add_at(out, burst(0.05, rng, "bp", 3000, 1.5, 0.0002, 0.002), 0.09, 1.0)
    add_at(out, ring(0.2, 620, [(1, 0.5, 0.03), (2.39, 0.25, 0.015)]), 0.09)
    add_at(out, ring(0.2, 180, [(1, 0.4, 0.025)]), 0.09)
    return finish_fx(out, fade_out=0.02)


def fx_place(rng):
    # Setting something on a wooden table: a low hollow thunk and a small settle after it.
    out = zeros(0.36)
    modes = [(1, 1.0, 0.045), (2.07, 0.6, 0.03), (3.73, 0.4, 0.018), (7.67, 0.2, 0.008)]

    def thunk(g):
        add = ring(0.3, lambda t: 180.0 * (1.0 + 0.06 * math.exp(-t / 0.01)), modes, attack=0.0015)
        knock = burst(0.3, rng, "lp", 1200, 0.7, 0.0005, 0.006)
        return [g * (a + 0.7 * k) for a, k in zip(add, knock)]

    add_at(out, thunk(1.0), 0.0)
    add_at(out, thunk(0.25), 0.068)
    return finish_fx(out, fade_out=0.03)


def fx_radio(rng):
    # Tuning in: static with crackle, a whistle gliding down onto a steady tone.
    r = FX_RATE
    d = 0.95
    n = ns(d)
    hiss = unit(biquad(noise(n, rng), r, "bp", 2000, 0.6))
    crackle = [0.0] * n
    t = 0.0
    while t < d:
        t += rng.expovariate(45.0)
        i = ns(t)
        if i < n:
            crackle[i] = rng.uniform(-1.0, 1.0) * 3.0
    crackle = unit(biquad(crackle, r, "hp", 1000, 0.7))
    static = [0.6 * h + 0.5 * c for h, c in zip(hiss, crackle)]
    static = mul(static, env_points(n, r, [(0, 0), (0.02, 1.0), (0.3, 0.9), (0.55, 0.45),
                                           (0.8, 0.4), (0.94, 0)]))

    def f(s):
        glide = 880.0 + 1020.0 * (1.0 - smooth((s - 0.05) / 0.3))
        return glide + 3.0 * math.sin(TAU * 5.0 * s)

    tone = partials(n, r, f, [(1, 1.0, None), (2, 0.15, None)])
    tone = mul(tone, env_points(n, r, [(0, 0), (0.05, 0), (0.15, 0.35), (0.4, 0.6),
                                       (0.8, 0.55), (0.93, 0)]))
    out = [0.45 * s + 0.8 * t for s, t in zip(static, tone)]
    # squeezed into a small speaker's band, which is half of what makes it read as radio
    out = biquad(biquad(out, r, "hp", 300), r, "lp", 4000)
    return finish_fx(out, fade_out=0.02, trim_db=-2.5)


def fx_printer(rng):
    # The carriage runs across and back. A stepper steps faster as it gets going, its
    # steps ringing the case; a small clunk as the head reverses and as it parks.
    r = FX_RATE
    d = 1.3
    n = ns(d)
    passes = [(0.05, 0.5), (0.66, 0.5)]
    ramp = 0.08

    def pass_at(t):
        """(step rate, level) of the carriage at time t."""
        for t0, length in passes:
            if t0 <= t <= t0 + length:
                u = t - t0
                speed = smooth(u / ramp) * smooth((length - u) / ramp)
                level = smooth(u / 0.03) * smooth((length - u) / 0.03)
                return 150.0 + 750.0 * speed, level
        return 0.0, 0.0

    steps = [0.0] * n
    whine = [0.0] * n
    level = [0.0] * n
    ph = 0.0
    p = 0.0
    for i in range(n):
        f, lv = pass_at(i / r)
        level[i] = lv
        if f > 0:
            ph += f / r
            if ph >= 1.0:
                ph -= 1.0
                steps[i] = 1.0
            p += TAU * f / r
            whine[i] = math.sin(p) + 0.3 * math.sin(2 * p)
    steps = biquad(steps, r, "lp", 3000)  # a step is a nudge, not a spike
    clatter = [0.0] * n
    for f, q, g in [(1300, 6, 1.0), (2900, 8, 0.5)]:
        band = biquad(steps, r, "bp", f, q)
        for i in range(n):
            clatter[i] += g * band[i]
    clatter = unit(clatter)
    whine = unit(whine)
    feed = unit(biquad(noise(n, rng), r, "bp", 2500, 0.8))
    motor = unit(partials(n, r, 120.0, [(1, 0.4, None), (2, 0.3, None), (3, 0.2, None), (5, 0.1, None)]))
    body = env_points(n, r, [(0, 0), (0.04, 1), (1.22, 1), (1.29, 0)])
    out = [(0.45 * c + 0.35 * w + 0.12 * fd) * lv + 0.1 * m * b
           for c, w, fd, m, lv, b in zip(clatter, whine, feed, motor, level, body)]
    for t in (0.565, 1.175):
        add_at(out, burst(0.08, rng, "bp", 900, 4.0, 0.0005, 0.005), t, 0.5)
        add_at(out, ring(0.1, 420, [(1, 0.3, 0.02), (2.6, 0.1, 0.01)]), t)
    return finish_fx(lowpass1(out, r, 7000), fade_out=0.02)


def fx_coffee(rng):
    # Pouring a cup: the stream's hollow note rises as the cup fills, with bubbles popping.
    # A bubble's pitch climbs as it collapses, which is what makes it read as liquid.
    r = FX_RATE
    d = 1.3
    n = ns(d)
    centre = lambda t: 450.0 + 600.0 * min(t / 1.2, 1.0)
    stream = unit(biquad(noise(n, rng), r, "bp", centre, 2.5))
    upper = unit(biquad(noise(n, rng), r, "bp", lambda t: 2.0 * centre(t), 4.0))
    wobble = lowpass1(noise(n, rng), r, 12.0)
    wp = peak(wobble) or 1.0
    flow = env_points(n, r, [(0, 0), (0.06, 1.0), (1.05, 1.0), (1.27, 0)])
    out = [0.35 * (s + 0.4 * u) * (0.7 + 0.3 * w / wp) * f
           for s, u, w, f in zip(stream, upper, wobble, flow)]
    for _ in range(30):
        t = rng.uniform(0.1, 1.15)
        f0 = rng.uniform(500.0, 1100.0) + 500.0 * t
        tau = rng.uniform(0.006, 0.02)
        bub = ring(tau * 5, lambda s, f0=f0, tau=tau: f0 * (1.0 + 0.5 * s / tau),
                   [(1, rng.uniform(0.15, 0.5), tau)], attack=0.0005)
        add_at(out, bub, t)
    return finish_fx(out, fade_out=0.03)


# ---------------------------------------------------------------------------------------
# Music. A song is rendered into a buffer exactly as long as its bars; anything that rings
# past the end (note tails, echoes, reverb) wraps round to the start, so the loop point is
# just another moment in the music and cannot click.
# ---------------------------------------------------------------------------------------

MR = MUSIC_RATE


def adsr(n, rate, attack, decay, sustain, dur, release):
    out = [0.0] * n
    for i in range(n):
        t = i / rate
        e = smooth(t / attack) if t < attack else sustain + (1.0 - sustain) * math.exp(-(t - attack) / decay)
        if t > dur:
            e *= 1.0 - smooth((t - dur) / release)
        out[i] = e
    return out


def v_pad(freq, dur, rng):
    # Two copies a hair apart in pitch beat slowly against each other, so a held chord
    # breathes instead of sitting dead still.
    rel = 1.2
    n = ns(dur + rel, MR)
    parts = [(1, 1.0, None), (2, 0.25, None), (3, 0.1, None), (4, 0.04, None)]
    a = partials(n, MR, freq * 1.0012, parts)
    b = partials(n, MR, freq * 0.9988, parts)
    env = adsr(n, MR, min(0.6, dur * 0.5), 1.5, 0.85, dur, rel)
    return [(p + q) * 0.5 * e for p, q, e in zip(a, b, env)]


def v_bass(freq, dur, rng):
    # Overtones carry the line on small speakers that cannot play the fundamental. The
    # fundamental is kept modest: on headphones it would otherwise set the peak and push
    # everything else down when the song is normalised.
    rel = 0.25
    n = ns(dur + rel, MR)
    x = partials(n, MR, freq, [(1, 0.7, None), (2, 0.35, None), (3, 0.14, None), (4, 0.1, 0.05)])
    return mul(x, adsr(n, MR, 0.012, 0.3, 0.7, dur, rel))


def v_keys(freq, dur, rng):
    rel = 0.3
    n = ns(dur + rel, MR)
    x = partials(n, MR, freq, [(1, 1.0, 1.5), (2, 0.3, 0.5), (3, 0.1, 0.25), (4, 0.04, 0.12)])
    return mul(x, adsr(n, MR, 0.004, 1e9, 1.0, dur, rel))


def v_pluck(freq, dur, rng):
    rel = 0.15
    n = ns(dur + rel, MR)
    x = partials(n, MR, freq, [(1, 1.0, 0.45), (2, 0.25, 0.22), (3, 0.12, 0.12), (4, 0.05, 0.07)])
    return mul(x, adsr(n, MR, 0.003, 1e9, 1.0, dur, rel))


def v_bell(freq, dur, rng):
    # Music-box tine: mostly harmonic, with one slightly stretched overtone for sparkle.
    rel = 0.5
    n = ns(dur + rel, MR)
    x = partials(n, MR, freq, [(1, 1.0, 1.1), (2, 0.2, 0.45), (3, 0.08, 0.2), (4.2, 0.05, 0.08)])
    return mul(x, adsr(n, MR, 0.002, 1e9, 1.0, dur, rel))


def v_lead(freq, dur, rng):
    # A soft flute-like line; the vibrato only creeps in on held notes.
    rel = 0.3
    n = ns(dur + rel, MR)
    f = lambda t: freq * (1.0 + 0.004 * math.sin(TAU * 5.0 * t) * smooth((t - 0.25) / 0.4))
    x = partials(n, MR, f, [(1, 1.0, None), (2, 0.12, None), (3, 0.04, None)])
    return mul(x, adsr(n, MR, 0.07, 0.3, 0.8, dur, rel))


def v_tick(freq, dur, rng):
    return burst(0.05, rng, "bp", freq, 1.2, 0.0005, 0.007, rate=MR)


def v_kick(freq, dur, rng):
    return ring(0.3, lambda t: 50.0 + 60.0 * math.exp(-t / 0.02), [(1, 1.0, 0.12), (2, 0.2, 0.05)],
                attack=0.002, rate=MR)


def circular(process, x, laps=2):
    """Runs a filter with memory over the loop several times and keeps the last lap, which
    is then the steady state of the filter on an endlessly repeating loop."""
    return process(x * laps)[-len(x):]


def _reverb(x):
    combs = [557, 593, 641, 677]
    out = [0.0] * len(x)
    fb, damp = 0.82, 0.3
    for d in combs:
        buf = [0.0] * d
        idx = 0
        filt = 0.0
        for i, v in enumerate(x):
            y = buf[idx]
            filt = y * (1.0 - damp) + filt * damp
            buf[idx] = v + filt * fb
            idx += 1
            if idx == d:
                idx = 0
            out[i] += y
    for d in (277, 211):
        buf = [0.0] * d
        idx = 0
        for i, v in enumerate(out):
            b = buf[idx]
            out[i] = b - v
            buf[idx] = v + b * 0.5
            idx += 1
            if idx == d:
                idx = 0
    return [v * 0.25 for v in out]


def _echo(delay, fb):
    def process(x):
        y = [0.0] * len(x)
        lp = 0.0
        for i, v in enumerate(x):
            back = y[i - delay] if i >= delay else 0.0
            lp = 0.6 * back + 0.4 * lp  # each repeat a little duller, like tape
            y[i] = v + fb * lp
        return [a - b for a, b in zip(y, x)]
    return process


class Song:
    def __init__(self, name, bpm, bars, beats_per_bar=4):
        beat = MR * 60.0 / bpm
        assert beat == int(beat), "the beat must be a whole number of samples for exact bars"
        self.beat = int(beat)
        self.bpb = beats_per_bar
        self.n = bars * beats_per_bar * self.beat
        self.dry = [0.0] * self.n
        self.wet = [0.0] * self.n
        self.echo_send = [0.0] * self.n
        self.rng = random.Random(name)

    def _put(self, buf, x, start, gain):
        n = self.n
        for i, v in enumerate(x):
            j = start + i
            if j >= n:
                j -= n
            buf[j] += gain * v

    def note(self, voice, bar, beat, beats, midi, vel, reverb=0.25, echo=0.0):
        secs = beats * self.beat / MR
        x = voice(midi_hz(midi) if midi > 0 else 0.0, secs, self.rng)
        start = int(round((bar * self.bpb + beat) * self.beat)) % self.n
        self._put(self.dry, x, start, vel)
        if reverb:
            self._put(self.wet, x, start, vel * reverb)
        if echo:
            self._put(self.echo_send, x, start, vel * echo)

    def tick(self, bar, beat, freq, vel, reverb=0.15):
        x = v_tick(freq, 0.0, self.rng)
        start = int(round((bar * self.bpb + beat) * self.beat)) % self.n
        self._put(self.dry, x, start, vel)
        self._put(self.wet, x, start, vel * reverb)

    def render(self, echo_beats=0.75, echo_fb=0.38):
        echoes = circular(_echo(int(echo_beats * self.beat), echo_fb), self.echo_send)
        wet_in = [w + 0.5 * e for w, e in zip(self.wet, echoes)]
        verb = circular(_reverb, wet_in)
        mix = [d + e + v for d, e, v in zip(self.dry, echoes, verb)]
        return normalize(mix, MUSIC_PEAK_DB)


def lilt(beat):
    """Notes on the strong beats a touch louder than those between: a line played by
    hand, not stamped out."""
    return 1.0 if beat % 2 == 0 else 0.85


def bgm_title(rng):
    # Warm and welcoming: F major, the bass stepping down and then climbing back home,
    # a singing line over soft broken chords.
    s = Song("bgm_title", 84, 8)
    bars = [  # bass, voicing
        (41, [53, 57, 60, 64]),  # Fmaj7
        (40, [52, 55, 60, 64]),  # C/E
        (38, [53, 57, 60, 62]),  # Dm7
        (34, [53, 57, 58, 62]),  # Bbmaj7
        (43, [53, 55, 58, 62]),  # Gm7
        (45, [52, 55, 57, 60]),  # Am7
        (46, [53, 57, 58, 62]),  # Bbmaj7
        (48, [52, 55, 58, 60]),  # C7, leaning back to F
    ]
    for b, (root, chord) in enumerate(bars):
        for m in chord:
            s.note(v_pad, b, 0, 4, m, 0.10, reverb=0.4)
        s.note(v_bass, b, 0, 2, root, 0.42, reverb=0.05)
        s.note(v_bass, b, 2, 1, root + 7, 0.32, reverb=0.05)
        s.note(v_bass, b, 3, 1, root, 0.28, reverb=0.05)
        for k, idx in enumerate([0, 1, 2, 3, 2, 1, 2, 3]):
            s.note(v_pluck, b, k * 0.5, 0.5, chord[idx] + 12, 0.12 if k % 2 else 0.16, reverb=0.3)
        s.tick(b, 1, 6000, 0.05)
        s.tick(b, 3, 6000, 0.05)
    melody = [
        (0, 0, 1, 69), (0, 1, 1, 72), (0, 2, 1.5, 77), (0, 3.5, 0.5, 76),
        (1, 0, 2, 76), (1, 2, 1, 74), (1, 3, 1, 72),
        (2, 0, 1, 74), (2, 1, 1, 77), (2, 2, 1.5, 81), (2, 3.5, 0.5, 79),
        (3, 0, 3, 77),
        (4, 0, 1, 74), (4, 1, 1, 77), (4, 2, 1.5, 79), (4, 3.5, 0.5, 77),
        (5, 0, 2, 76), (5, 2, 1, 72), (5, 3, 1, 76),
        (6, 0, 1.5, 74), (6, 1.5, 0.5, 72), (6, 2, 1, 74), (6, 3, 1, 77),
        (7, 0, 1, 76), (7, 1, 0.5, 77), (7, 1.5, 1.5, 79),
    ]
    for bar, beat, length, m in melody:
        s.note(v_lead, bar, beat, length * 0.95, m, 0.26 * lilt(beat), reverb=0.35, echo=0.25)
    return s.render(echo_beats=0.75, echo_fb=0.3)


def bgm_select(rng):
    # Light and a little expectant: C major plucks in eighths, suspended chords that hold
    # off resolving, a gentle pulse underneath.
    s = Song("bgm_select", 100, 8)
    bars = [
        (48, [60, 67, 74, 76], None),   # Cadd9
        (45, [57, 64, 67, 72], None),   # Am7
        (41, [53, 60, 64, 69], None),   # Fmaj7
        (43, [55, 62, 65, 72], None),   # Gsus4
        (48, [60, 67, 74, 76], None),   # Cadd9
        (40, [59, 64, 67, 74], None),   # Em7
        (41, [57, 64, 65, 72], None),   # Fmaj7
        (43, [55, 62, 67, 72], [55, 62, 67, 71]),  # Gsus4 -> G
    ]
    for b, (root, chord, second) in enumerate(bars):
        halves = [(0, chord), (2, second)] if second else [(0, chord)]
        for at, ch in halves:
            for m in ch:
                s.note(v_pad, b, at, 4 - at if not second else 2, m, 0.06, reverb=0.4)
        for k, idx in enumerate([0, 1, 2, 3, 1, 2, 3, 2]):
            ch = second if (second and k >= 4) else chord
            s.note(v_pluck, b, k * 0.5, 0.5, ch[idx], 0.2 if k % 2 == 0 else 0.15, reverb=0.3)
        for beat, length, m, vel in [(0, 1, root, 0.42), (1.5, 0.5, root, 0.3),
                                     (2.5, 1, root, 0.36), (3.5, 0.5, root + 7, 0.28)]:
            s.note(v_bass, b, beat, length * 0.9, m, vel, reverb=0.05)
        s.note(v_kick, b, 0, 0.5, 0, 0.3, reverb=0.0)
        s.note(v_kick, b, 2, 0.5, 0, 0.22, reverb=0.0)
        for k in range(8):
            s.tick(b, k * 0.5, 7000 if k % 2 else 5500, 0.06 if k % 2 else 0.035)
    melody = [
        (0, 0, 1, 79), (0, 1, 0.5, 76), (0, 1.5, 0.5, 74), (0, 2, 2, 76),
        (1, 1, 0.5, 72), (1, 1.5, 0.5, 74), (1, 2, 1, 76), (1, 3, 1, 79),
        (2, 0, 1.5, 81), (2, 1.5, 0.5, 79), (2, 2, 1, 77), (2, 3, 1, 76),
        (3, 0, 2, 74), (3, 3, 1, 67),
        (4, 0, 1, 79), (4, 1, 0.5, 76), (4, 1.5, 0.5, 74), (4, 2, 1, 76), (4, 3, 1, 79),
        (5, 0, 1.5, 83), (5, 1.5, 0.5, 81), (5, 2, 2, 79),
        (6, 0, 1, 81), (6, 1, 1, 84), (6, 2, 0.5, 81), (6, 2.5, 0.5, 79), (6, 3, 1, 77),
        (7, 0, 2, 74), (7, 3, 0.5, 71), (7, 3.5, 0.5, 74),
    ]
    for bar, beat, length, m in melody:
        s.note(v_bell, bar, beat, length, m, 0.3 * lilt(beat), reverb=0.3, echo=0.3)
    return s.render(echo_beats=0.75, echo_fb=0.3)


def bgm_room(rng):
    # For thinking: A minor, slow, sparse. Long pads, a bass that barely moves, a few
    # music-box notes echoing. Nothing that asks for attention.
    s = Song("bgm_room", 72, 8)
    bars = [
        (45, [55, 59, 60, 64], None),   # Am9
        (41, [53, 57, 60, 64], None),   # Fmaj7
        (48, [55, 59, 60, 64], None),   # Cmaj7
        (43, [55, 57, 59, 62], None),   # Gadd9
        (45, [55, 59, 60, 64], None),   # Am9
        (41, [53, 57, 60, 64], None),   # Fmaj7
        (38, [53, 57, 60, 64], None),   # Dm9
        (40, [52, 57, 59, 62], [52, 56, 59, 62]),  # E7sus4 -> E7
    ]
    for b, (root, chord, second) in enumerate(bars):
        if second:
            for m in chord:
                s.note(v_pad, b, 0, 2, m, 0.09, reverb=0.5)
            for m in second:
                s.note(v_pad, b, 2, 2, m, 0.09, reverb=0.5)
        else:
            for m in chord:
                s.note(v_pad, b, 0, 4, m, 0.09, reverb=0.5)
        s.note(v_bass, b, 0, 3, root, 0.4, reverb=0.1)
        s.note(v_bass, b, 3, 1, root + 7, 0.22, reverb=0.1)
    melody = [
        (0, 0, 2, 76), (0, 2, 1, 72), (0, 3, 1, 71),
        (1, 0, 1.5, 69), (1, 1.5, 0.5, 72), (1, 2, 2, 76),
        (2, 0, 1.5, 79), (2, 1.5, 0.5, 76), (2, 2, 1, 74), (2, 3, 1, 72),
        (3, 0, 3, 71), (3, 3, 1, 74),
        (4, 0, 1.5, 76), (4, 1.5, 0.5, 77), (4, 2, 1, 76), (4, 3, 1, 72),
        (5, 0, 2, 69), (5, 2, 1, 72), (5, 3, 1, 77),
        (6, 0, 2, 76), (6, 2, 1, 74), (6, 3, 1, 72),
        (7, 0, 1.5, 71), (7, 1.5, 0.5, 69), (7, 2, 2, 68),
    ]
    for bar, beat, length, m in melody:
        s.note(v_bell, bar, beat, length, m, 0.22 * lilt(beat), reverb=0.45, echo=0.35)
    return s.render(echo_beats=1.5, echo_fb=0.35)


def bgm_room2(rng):
    # A room with secrets: E minor with a raised fourth over C and a dark F, a clock
    # ticking somewhere, bells that answer themselves.
    s = Song("bgm_room2", 75, 8)
    bars = [
        (40, [54, 55, 59, 62], None),   # Em9
        (36, [54, 55, 59, 64], None),   # Cmaj7#11
        (40, [54, 55, 59, 62], None),   # Em9
        (36, [54, 55, 59, 64], None),   # Cmaj7#11
        (45, [55, 59, 60, 64], None),   # Am9
        (41, [53, 57, 59, 64], None),   # Fmaj7#11
        (40, [54, 55, 59, 62], None),   # Em9
        (35, [52, 54, 57, 59], [51, 54, 57, 60]),  # B7sus4 -> B7b9
    ]
    for b, (root, chord, second) in enumerate(bars):
        if second:
            for m in chord:
                s.note(v_pad, b, 0, 2, m, 0.09, reverb=0.5)
            for m in second:
                s.note(v_pad, b, 2, 2, m, 0.09, reverb=0.5)
        else:
            for m in chord:
                s.note(v_pad, b, 0, 4, m, 0.09, reverb=0.5)
        s.note(v_bass, b, 0, 2.5, root, 0.42, reverb=0.1)
        s.note(v_bass, b, 2.5, 1.5, root + 12, 0.2, reverb=0.1)
        for k in range(4):
            s.tick(b, k, 3400 if k % 2 == 0 else 2500, 0.045, reverb=0.3)
    melody = [
        (0, 0, 1.5, 71), (0, 1.5, 0.5, 78), (0, 2, 1, 79), (0, 3, 1, 74),
        (1, 0, 2, 78), (1, 2, 1, 76), (1, 3, 1, 71),
        (2, 0, 1.5, 71), (2, 1.5, 0.5, 78), (2, 2, 1, 79), (2, 3, 1, 81),
        (3, 0, 2, 83), (3, 2, 2, 78),
        (4, 0, 1.5, 76), (4, 1.5, 0.5, 79), (4, 2, 1, 83), (4, 3, 1, 81),
        (5, 0, 1.5, 81), (5, 1.5, 0.5, 83), (5, 2, 2, 76),
        (6, 0, 1.5, 79), (6, 1.5, 0.5, 78), (6, 2, 1, 74), (6, 3, 1, 71),
        (7, 0, 1, 76), (7, 1, 1, 78), (7, 2, 1, 75), (7, 3, 1, 72),
    ]
    for bar, beat, length, m in melody:
        s.note(v_bell, bar, beat, length, m, 0.24 * lilt(beat), reverb=0.5, echo=0.4)
    return s.render(echo_beats=0.75, echo_fb=0.4)


# ---------------------------------------------------------------------------------------

SOUNDS = {
    "press": (fx_press, FX_RATE),
    "pickup": (fx_pickup, FX_RATE),
    "unlock": (fx_unlock, FX_RATE),
    "locked": (fx_locked, FX_RATE),
    "door": (fx_door, FX_RATE),
    "wrong": (fx_wrong, FX_RATE),
    "step": (fx_step, FX_RATE),
    "success": (fx_success, FX_RATE),
    "dial": (fx_dial, FX_RATE),
    "switch": (fx_switch, FX_RATE),
    "lamp": (fx_lamp, FX_RATE),
    "paper": (fx_paper, FX_RATE),
    "select": (fx_select, FX_RATE),
    "join": (fx_join, FX_RATE),
    "place": (fx_place, FX_RATE),
    "radio": (fx_radio, FX_RATE),
    "printer": (fx_printer, FX_RATE),
    "coffee": (fx_coffee, FX_RATE),
    "beep": (fx_beep, FX_RATE),
    "bgm_title": (bgm_title, MUSIC_RATE),
    "bgm_select": (bgm_select, MUSIC_RATE),
    "bgm_room": (bgm_room, MUSIC_RATE),
    "bgm_room2": (bgm_room2, MUSIC_RATE),
}


def render(name, out_dir):
    make, rate = SOUNDS[name]
    # Each sound draws from its own seeded stream, so editing one leaves the rest identical.
    samples = make(random.Random(name))
    path = os.path.join(out_dir, name + ".wav")
    write_wav(path, samples, rate)
    return path, len(samples) / rate


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description="Synthesise the game's sounds.")
    ap.add_argument("names", nargs="*", help="sounds to make (default: all)")
    ap.add_argument("--out", default=os.path.join(here, "..", "assets", "sounds"))
    ap.add_argument("--list", action="store_true", help="list the sound names and stop")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                    help="sounds rendered at once (the output does not depend on it)")
    args = ap.parse_args()
    if args.list:
        print("\n".join(SOUNDS))
        return 0
    unknown = [n for n in args.names if n not in SOUNDS]
    if unknown:
        ap.error("unknown sound(s): " + ", ".join(unknown))
    names = args.names or list(SOUNDS)
    os.makedirs(args.out, exist_ok=True)
    if args.jobs > 1 and len(names) > 1:
        from concurrent.futures import ProcessPoolExecutor
        with ProcessPoolExecutor(max_workers=min(args.jobs, len(names))) as pool:
            results = list(pool.map(render, names, [args.out] * len(names)))
    else:
        results = [render(n, args.out) for n in names]
    for path, secs in results:
        print("%-22s %6.3f s" % (os.path.basename(path), secs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
