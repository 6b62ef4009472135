"""Plain 16-bit PCM wave files: read, scale to a peak level, write.

Written through the standard `wave` module, so a file is the 44-byte header
and the samples and nothing else: no dates, no tool names."""

import array
import wave

RATE = 22050


def read(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise ValueError(f"{path}: expected 16-bit mono")
        data = array.array("h", w.readframes(w.getnframes()))
        return [v / 32768.0 for v in data], w.getframerate()


def normalise(samples, peak=0.89):
    """Scales so the loudest sample sits at `peak` (about -1 dBFS)."""
    top = max((abs(v) for v in samples), default=0.0)
    if top == 0:
        return list(samples)
    g = peak / top
    return [v * g for v in samples]


def write(path, samples, rate=RATE):
    data = array.array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())
