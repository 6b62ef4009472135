"""Makes every sound of the table into RESOURCES_DIR/common/{music,pk,zop}/.

usage: main.py RESOURCES_DIR"""

import os
import sys
from multiprocessing import Pool

import effects
import music
import voices
import wavfile


def _effect(job):
    path, recipe = job
    wavfile.write(path, wavfile.normalise(recipe(), 0.89))


def _voice(job):
    path, text, seat, male = job
    voices.speak(text, seat, male, path)


def _music(path):
    wavfile.write(path, wavfile.normalise(music.background(), 0.8))


def main(out_dir):
    common = os.path.join(out_dir, "common")
    for folder in ("music", "pk", "zop"):
        os.makedirs(os.path.join(common, folder), exist_ok=True)
    effect_jobs = [(os.path.join(common, folder, name), recipe) for folder, name, recipe in effects.EFFECTS]
    voice_jobs = [(os.path.join(common, "zop", voices.file_name(seat, male, kind, take)), text, seat, male)
                  for seat, male, kind, take, text in voices.all_voices()]
    with Pool(os.cpu_count() or 2) as pool:
        waiting = pool.map_async(_music, [os.path.join(common, "music", "majiang.wav")])
        pool.map(_effect, effect_jobs)
        pool.map(_voice, voice_jobs)
        waiting.get()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
