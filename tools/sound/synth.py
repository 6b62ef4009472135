"""Tiny additive and plucked-string synthesis on plain Python lists.

Every voice is mixed into a buffer with `add`, which can wrap around the end
so that music loops without a seam.  Randomness comes from seeded generators
only, so a sound is the same every time it is made."""

import math
import random

from wavfile import RATE

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(name):
    """'A4' -> 440.0; sharps as 'F#4'."""
    semis = NOTE_INDEX[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12)


def buffer(seconds):
    return [0.0] * int(round(seconds * RATE))


def add(buf, start, samples, gain=1.0, wrap=False):
    n = len(buf)
    for i, v in enumerate(samples):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += v * gain


def envelope(n, attack, release, hold=None):
    """Linear attack, optional hold, then exponential-ish release to silence."""
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            t = (i - a) / RATE - (hold or 0.0)
            out.append(1.0 if t <= 0 else math.exp(-t / release))
    # Close to exact zero over the last 5 ms so nothing clicks.
    tail = min(n, int(0.005 * RATE))
    for k in range(tail):
        out[n - tail + k] *= (tail - k) / tail
    return out


def tone(f, seconds, partials=((1, 1.0),), attack=0.005, release=0.3, vibrato=0.0, sweep=None):
    """Sum of sine partials with an envelope; sweep=(f_end) glides the pitch."""
    n = int(seconds * RATE)
    env = envelope(n, attack, release)
    out = []
    phase = [0.0] * len(partials)
    for i in range(n):
        t = i / RATE
        f_now = f if sweep is None else f + (sweep - f) * (i / n)
        if vibrato:
            f_now *= 1 + vibrato * math.sin(2 * math.pi * 5.5 * t)
        v = 0.0
        for k, (mult, amp) in enumerate(partials):
            phase[k] += 2 * math.pi * f_now * mult / RATE
            v += amp * math.sin(phase[k])
        out.append(v * env[i])
    return out


def pluck(f, seconds, seed, brightness=0.5, decay=0.996):
    """Karplus-Strong plucked string: a zither-like note."""
    rng = random.Random(seed)
    period = max(2, int(round(RATE / f)))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    # Soften the excitation: a darker pluck for low brightness.
    for _ in range(int((1 - brightness) * 4)):
        line = [(line[i] + line[i - 1]) / 2 for i in range(period)]
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        k = i % period
        v = line[k]
        line[k] = decay * 0.5 * (v + line[(k + 1) % period])
        out.append(v)
    env = envelope(n, 0.002, seconds * 0.6, hold=seconds * 0.2)
    return [a * b for a, b in zip(out, env)]


def noise_burst(seconds, seed, release, lowpass=0.5, highpass=0.0):
    """Filtered noise with a fast attack: card slaps, shakers, shuffles."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, 0.001, release)
    out, lp, hp_prev, hp = [], 0.0, 0.0, 0.0
    for i in range(n):
        x = rng.uniform(-1, 1)
        lp += lowpass * (x - lp)
        hp = lp - hp_prev * highpass
        hp_prev = lp
        out.append(hp * env[i])
    return out


def echo(buf, taps, wrap=False):
    """Adds delayed copies: taps = [(seconds, gain)]; wraps round for loops."""
    n = len(buf)
    src = list(buf)
    for delay, gain in taps:
        d = int(delay * RATE)
        for i in range(n):
            j = i - d
            if j < 0:
                if not wrap:
                    continue
                j += n
            buf[i] += src[j] * gain
    return buf


def soften(buf, passes=2, wrap=False):
    """Gentle low-pass: [1/4, 1/2, 1/4] smoothing, wrapping round for loops."""
    n = len(buf)
    for _ in range(passes):
        src = list(buf)
        for i in range(n):
            prev = src[i - 1] if i > 0 or wrap else src[i]
            nxt = src[(i + 1) % n] if i + 1 < n or wrap else src[i]
            buf[i] = 0.25 * prev + 0.5 * src[i] + 0.25 * nxt
    return buf
