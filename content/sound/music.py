"""The two loops: a tune for santur and drum, and the sounds of the countryside."""

import math
import random

from synth import RATE, knock, mix, noise, santur, sequence, voice

EIGHTH = 0.3
BAR = 6 * EIGHTH
# The degrees of the mode Mahur, in semitones.
SCALE = {"a": -5, "b": -3, "c": -1, "1": 0, "2": 2, "3": 4, "4": 5, "5": 7, "6": 9, "7": 10, "8": 12, "9": 14}
# Bars of six eighths, each with its bass note; a dash holds, and a wave rolls the note before it.
TUNE = """
    1-35-5:1 654 5~-:1 4-32-3:4 432 3~-:1 1-35-5:1 678 6-5:4 4-32-c:5 1~~ ---:1
    8-87-6:4 765 6~-:4 6-65-4:2 543 5~-:1 345 6-5:4 432 4-3:2 2-1c-2:5 1~~ ---:1
    5-- 3--:1 4-6 5~-:4 3-- 1--:1 2-4 3~-:5 b-1 4-3:4 2-3 2-b:2 a-c 2-c:5 1~~ ---:1
"""


def _bars():
    written = "".join(TUNE.split())
    return [(written[at : at + 6], written[at + 7]) for at in range(0, len(written), 8)]


def _melody(start, steps):
    note = 0
    for index, step in enumerate(steps):
        time = start + index * EIGHTH
        if step in SCALE:
            note = SCALE[step]
            yield time, santur(note), 1 if index % 3 == 0 else 0.75
        elif step == "~":
            yield from ((time + roll * EIGHTH / 3, santur(note), 0.32) for roll in range(3))


def theme():
    low, high = knock(92, 0.35), knock(410, 0.07)
    bars = _bars()
    events = []
    for number, (steps, bass) in enumerate(bars):
        start, root = number * BAR, SCALE[bass] - 12
        events += _melody(start, steps)
        events += [(start, santur(root, 2.4), 0.6), (start + 3 * EIGHTH, santur(root + 7, 2.4), 0.35)]
        events += [
            (start + beat * EIGHTH, drum, gain)
            for beat, drum, gain in ((0, low, 0.6), (2, high, 0.14), (3, low, 0.3), (5, high, 0.18))
        ]
    length = len(bars) * BAR
    dry = mix(*events, loop=length)
    return mix((0, dry, 1), (0.083, dry, 0.2), (0.211, dry, 0.12), loop=length)


def _birdsong(chance):
    tone = chance.uniform(2200, 3400)
    notes = (voice((tone, tone * chance.uniform(1.1, 1.35), tone * 0.95), 0.08) for _ in range(chance.randint(2, 5)))
    return sequence(chance.uniform(0.1, 0.15), *notes)


def ambient():
    length, gust_length = 24, 12
    gust = [
        sample * math.sin(math.pi * index / (gust_length * RATE))
        for index, sample in enumerate(noise(gust_length, 0.05))
    ]
    chance = random.Random(7)
    wind = [(start, gust, gain) for start, gain in ((0, 0.5), (6.5, 0.35), (12, 0.45), (17.5, 0.3))]
    birds = [
        (start + chance.uniform(0, 2), _birdsong(chance), chance.uniform(0.15, 0.5)) for start in range(0, length, 3)
    ]
    return mix(*wind, *birds, loop=length)
