"""The short table sounds, each a small recipe of tones and noise."""

import synth


def _mix(seconds, parts):
    """parts: [(start seconds, samples, gain)]"""
    buf = synth.buffer(seconds)
    for start, samples, gain in parts:
        synth.add(buf, int(start * synth.RATE), samples, gain)
    return buf


def deal():
    """A riffle of cards: a quick run of paper flicks, then a soft settle."""
    parts = []
    for i in range(18):
        t = 0.02 + i * 0.028 + (i % 3) * 0.003
        parts.append((t, synth.noise_burst(0.05, 10 + i, 0.008, lowpass=0.7, highpass=0.9), 0.6))
    parts.append((0.56, synth.noise_burst(0.2, 99, 0.05, lowpass=0.25), 0.8))
    parts.append((0.56, synth.tone(140, 0.2, release=0.05), 0.4))
    return _mix(0.8, parts)


def raise_card():
    return _mix(0.12, [(0, synth.tone(900, 0.09, ((1, 1), (2, .3)), release=0.03, sweep=1500), 0.7),
                       (0, synth.noise_burst(0.02, 3, 0.004, lowpass=0.8, highpass=0.9), 0.3)])


def lower_card():
    return _mix(0.12, [(0, synth.tone(1300, 0.09, ((1, 1), (2, .3)), release=0.03, sweep=750), 0.7),
                       (0, synth.noise_burst(0.02, 4, 0.004, lowpass=0.8, highpass=0.9), 0.3)])


def play():
    """Cards slapped on the cloth: a bright crack over a short thump."""
    return _mix(0.3, [(0, synth.noise_burst(0.2, 7, 0.03, lowpass=0.6, highpass=0.6), 0.9),
                      (0, synth.tone(110, 0.2, ((1, 1), (2, .4)), release=0.04, sweep=70), 0.8),
                      (0.012, synth.noise_burst(0.1, 8, 0.015, lowpass=0.3), 0.5)])


def _knock(seed):
    return [a + b for a, b in zip(synth.tone(220, 0.12, ((1, 1), (2.7, .35)), release=0.025),
                                  synth.noise_burst(0.12, seed, 0.01, lowpass=0.35))]


def pass_turn():
    """Two soft knocks on the table edge."""
    return _mix(0.35, [(0, _knock(11), 0.8), (0.14, _knock(12), 0.65)])


def _bell(note, seconds, release):
    return synth.tone(synth.freq(note), seconds, ((1, 1), (2, .5), (3.01, .25), (4.2, .12)),
                      attack=0.003, release=release)


def hint():
    return _mix(0.55, [(0, _bell("E6", 0.4, 0.12), 0.5), (0.09, _bell("B6", 0.45, 0.15), 0.45)])


def win():
    notes = ["C5", "E5", "G5", "C6"]
    parts = [(i * 0.12, _bell(n, 0.8, 0.25), 0.45) for i, n in enumerate(notes)]
    parts += [(0.48, _bell(n, 1.1, 0.45), 0.3) for n in ("C6", "E6", "G6")]
    return _mix(1.6, parts)


def lose():
    notes = [("G4", 0), ("Eb4", 0.28), ("C4", 0.56)]
    parts = [(t, synth.tone(synth.freq(n), 0.9, ((1, 1), (2, .3), (3, .1)), attack=0.02, release=0.3,
                            vibrato=0.004), 0.5) for n, t in notes]
    parts.append((0.56, synth.tone(synth.freq("C3"), 1.0, ((1, 1), (2, .2)), attack=0.02, release=0.4), 0.35))
    return _mix(1.6, parts)


def countdown():
    """One second of the last five: a beep and a tick. The table starts it
    again at every second and stops it when the turn ends, so it must be
    over before the next second begins."""
    return _mix(0.6, [(0, synth.tone(880, 0.14, ((1, 1), (2, .2)), release=0.05), 0.5),
                      (0.02, synth.noise_burst(0.03, 50, 0.005, lowpass=0.9, highpass=0.95), 0.5)])


# (folder, file, recipe)
EFFECTS = [
    ("pk", "sys010.wav", deal),
    ("pk", "sys020.wav", raise_card),
    ("pk", "sys030.wav", lower_card),
    ("pk", "sys070.wav", play),
    ("pk", "sys080.wav", pass_turn),
    ("pk", "sys110.wav", hint),
    ("pk", "sys121.wav", win),
    ("pk", "sys150.wav", lose),
    ("music", "tishi.wav", countdown),
]
