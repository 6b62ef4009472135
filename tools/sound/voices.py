"""The players' spoken lines, in Mandarin, one voice per seat and gender.

File v3zop{seat}0{male}{kind}0{take}.wav.  Kind 03 is heard for a bid of 10
or 20 and for declining to bid, so its lines fit either; kind 04 for a bid
of 30 and when a player is named landlord; kind 06 when a player is down to
one or two cards."""

import os
import subprocess
import tempfile

import wavfile

LINES = {
    "03": ("我想好了", "就这么定了"),
    "04": ("地主我当了", "这个地主我来当"),
    "06": ("我快出完了", "小心，我要赢了"),
}

# (seat, male) -> espeak-ng voice variant, pitch (0..99), words per minute,
# and a sox pitch shift in cents so the three seats of a gender differ clearly.
VOICES = {
    (1, 1): ("m1", 40, 185, 0),
    (2, 1): ("m3", 28, 200, -150),
    (3, 1): ("m7", 55, 170, 120),
    (1, 0): ("f2", 62, 190, 0),
    (2, 0): ("f4", 78, 205, 150),
    (3, 0): ("f5", 55, 175, -100),
}


def file_name(seat, male, kind, take):
    return f"v3zop{seat}0{male}{kind}0{take}.wav"


def speak(text, seat, male, out_path):
    variant, pitch, speed, cents = VOICES[(seat, male)]
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        shaped = os.path.join(tmp, "shaped.wav")
        subprocess.run(["espeak-ng", "-v", f"cmn+{variant}", "-p", str(pitch), "-s", str(speed),
                        "-a", "100", "-w", raw, text], check=True)
        # Trim the silence espeak leaves around the words, colour the voice a
        # little and give it some room; -R keeps sox repeatable, -D undithered.
        # Each end is trimmed and then faded in (the end while reversed), so
        # the cut makes no click.
        effects = ["gain", "-8", "silence", "1", "0.01", "0.5%", "fade", "t", "0.005", "reverse",
                   "silence", "1", "0.01", "0.5%", "fade", "t", "0.03", "reverse",
                   "highpass", "90", "lowpass", "7500", "equalizer", "2800", "1q", "+3",
                   "compand", "0.02,0.20", "-60,-60,-30,-18,-20,-12,0,-6", "-2", "-90", "0.05"]
        if cents:
            effects += ["pitch", str(cents)]
        # Pad before the reverb so its tail rings out instead of being cut off.
        effects += ["pad", "0.04", "0.2", "reverb", "12", "50", "40", "rate", "-v", str(wavfile.RATE)]
        subprocess.run(["sox", "-R", "-D", raw, "-b", "16", "-c", "1", shaped] + effects, check=True)
        samples, _ = wavfile.read(shaped)
    wavfile.write(out_path, wavfile.normalise(samples, 0.89))


def all_voices():
    for seat in (1, 2, 3):
        for male in (0, 1):
            for kind, takes in LINES.items():
                for take, text in enumerate(takes, start=1):
                    yield seat, male, kind, take, text
