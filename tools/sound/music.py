"""The background loop: a relaxed pentatonic tune on a plucked zither over
soft chords, 12 bars at 90 beats a minute (exactly 32 seconds).

Every note is mixed into a ring buffer, so tails that run past the end come
in again at the start and the loop has no seam."""

import math

import synth
from wavfile import RATE

BPM = 90
BEAT = 60 / BPM
BARS = 12

CHORDS = ["C", "Am", "F", "G", "C", "Em", "F", "G", "Am", "F", "Dm", "G"]
CHORD_NOTES = {"C": ("C3", "E3", "G3"), "Am": ("A2", "C3", "E3"), "F": ("F2", "A2", "C3"),
               "G": ("G2", "B2", "D3"), "Em": ("E2", "G2", "B2"), "Dm": ("D2", "F2", "A2")}

# (note, beats); None is a rest.  Mostly the C pentatonic scale.
MELODY = [
    [("E5", 1), ("G5", .5), ("A5", .5), ("G5", 1), ("E5", 1)],
    [("C5", 1), ("D5", .5), ("E5", .5), ("A4", 2)],
    [("C5", 1), ("A4", .5), ("C5", .5), ("D5", 1), ("E5", 1)],
    [("D5", 1.5), ("E5", .5), ("D5", 1), ("G4", 1)],
    [("E5", 1), ("G5", .5), ("A5", .5), ("C6", 1), ("A5", 1)],
    [("G5", 1.5), ("A5", .5), ("G5", 1), ("E5", 1)],
    [("A5", 1), ("G5", .5), ("E5", .5), ("D5", 1), ("C5", 1)],
    [("D5", 1), ("E5", .5), ("D5", .5), ("G4", 2)],
    [("A4", .5), ("C5", .5), ("E5", 1), ("A5", 1), ("G5", 1)],
    [("A5", .5), ("G5", .5), ("E5", 1), ("C5", 1), ("D5", 1)],
    [("D5", 1), ("E5", .5), ("D5", .5), ("C5", 1), ("A4", 1)],
    [("D5", 2), ("G4", 1), (None, 1)],
]


def _at(beats):
    return int(round(beats * BEAT * RATE))


def _melody(buf):
    seed = 100
    for bar, notes in enumerate(MELODY):
        beat = bar * 4
        for note, length in notes:
            if note:
                seed += 1
                s = synth.pluck(synth.freq(note), max(1.2, length * BEAT * 1.6), seed, brightness=0.5,
                                decay=0.997)
                synth.add(buf, _at(beat), s, gain=0.55, wrap=True)
            beat += length


def _arpeggio(buf):
    """Soft broken chords in eighths, an octave below the tune."""
    seed = 500
    pattern = [0, 1, 2, 1, 0, 2, 1, 2]
    for bar, chord in enumerate(CHORDS):
        notes = CHORD_NOTES[chord]
        for k, idx in enumerate(pattern):
            seed += 1
            name = notes[idx]
            octave_up = name[:-1] + str(int(name[-1]) + 1)
            s = synth.pluck(synth.freq(octave_up), 0.9, seed, brightness=0.3, decay=0.995)
            synth.add(buf, _at(bar * 4 + k * 0.5), s, gain=0.22 if k % 2 else 0.3, wrap=True)


def _bass_and_pad(buf):
    for bar, chord in enumerate(CHORDS):
        root = CHORD_NOTES[chord][0]
        for beat in (0, 2):
            s = synth.tone(synth.freq(root), 1.6, partials=((1, 1.0), (2, 0.25)), attack=0.01,
                           release=0.45)
            synth.add(buf, _at(bar * 4 + beat), s, gain=0.35, wrap=True)
        pad_len = 4 * BEAT + 0.6
        for name in CHORD_NOTES[chord]:
            f = synth.freq(name) * 2
            s = synth.tone(f, pad_len, partials=((1, 1.0), (2, 0.3), (3, 0.1)), attack=0.6,
                           release=0.5, vibrato=0.002)
            # A slow swell and fade across the bar keeps the pad breathing.
            n = len(s)
            s = [v * math.sin(math.pi * i / n) for i, v in enumerate(s)]
            synth.add(buf, _at(bar * 4), s, gain=0.07, wrap=True)


def _shaker(buf):
    for beat in range(BARS * 4):
        s = synth.noise_burst(0.09, 900 + beat, 0.025, lowpass=0.9, highpass=0.95)
        synth.add(buf, _at(beat + 0.5), s, gain=0.05, wrap=True)


def background():
    buf = synth.buffer(BARS * 4 * BEAT)
    _bass_and_pad(buf)
    _arpeggio(buf)
    _melody(buf)
    _shaker(buf)
    synth.echo(buf, [(BEAT * 0.75, 0.22), (BEAT * 1.5, 0.12), (0.043, 0.15)], wrap=True)
    # Round off the plucks' attacks so the loop sits softly behind the game.
    return synth.soften(buf, passes=3, wrap=True)
