"""Instruments. A sound is a list of samples; times are seconds and pitches hertz."""

import functools
import math
import random

RATE = 32000


def pitch(semitones):
    """Counted from the D above middle C, on which all the game's music rests."""
    return 293.66 * 2 ** (semitones / 12)


def _times(seconds):
    return (index / RATE for index in range(int(seconds * RATE)))


def faded(sound, attack=0.004, release=0.03):
    last = len(sound) - 1
    return [
        sample * min(1, index / (attack * RATE), (last - index) / (release * RATE))
        for index, sample in enumerate(sound)
    ]


def struck(frequency, seconds, partials):
    """Each partial is `(ratio, level)`; the higher ones die away sooner."""
    modes = [
        (math.tau * frequency * ratio, level, 5 * ratio**0.6 / seconds)
        for ratio, level in partials
        if frequency * ratio < RATE / 2
    ]
    return faded(
        [
            sum(level * math.exp(-decay * t) * math.sin(speed * t) for speed, level, decay in modes)
            for t in _times(seconds)
        ],
        0.002,
    )


@functools.cache
def santur(semitones, seconds=1.6):
    """Each course has strings that are not quite in tune with each other."""
    return struck(
        pitch(semitones), seconds, ((1, 0.7), (1.003, 0.4), (2, 0.4), (3.004, 0.24), (4.01, 0.12), (6.02, 0.05))
    )


def bell(semitones, seconds=0.7):
    return struck(pitch(semitones), seconds, ((1, 1), (2.76, 0.22), (5.4, 0.06)))


def knock(frequency, seconds=0.11):
    return struck(frequency, seconds, ((1, 1), (2.3, 0.45), (3.9, 0.2)))


def voice(contour, seconds, formants=(), tremolo=0):
    """A tone that glides through the pitches of `contour`. Harmonics near the `formants` give it a vowel."""
    middle = sum(contour) / len(contour)
    levels = [
        sum(1 / (1 + ((middle * n - formant) / 170) ** 2) for formant in formants) / n**0.5 + (n == 1) * 0.5
        for n in range(1, 15 if formants else 2)
    ]
    sound, phase = [], 0
    for t in _times(seconds):
        step, share = divmod(t / seconds * (len(contour) - 1), 1)
        phase += math.tau * (contour[int(step)] * (1 - share) + contour[int(step) + 1] * share) / RATE
        wobble = 0.65 + 0.35 * math.cos(math.tau * tremolo * t)
        sound.append(wobble * sum(level * math.sin(phase * n) for n, level in enumerate(levels, 1)))
    return faded(sound, seconds * 0.15, seconds * 0.4)


def noise(seconds, brightness):
    """`brightness` runs from a rumble near 0 to a hiss at 1."""
    chance = random.Random(seconds)
    sound, first, second = [], 0, 0
    for _ in _times(seconds):
        first += (chance.uniform(-1, 1) - first) * brightness
        second += (first - second) * brightness
        sound.append(second / math.sqrt(brightness))
    return sound


def rustle(seconds, brightness):
    return faded(noise(seconds, brightness), seconds * 0.35, seconds * 0.6)


def mix(*events, loop=None):
    """Each event is `(start, sound, gain)`. In a `loop` of that length, what rings past the end comes back in."""
    length = int(loop * RATE) if loop else max(int(start * RATE) + len(sound) for start, sound, _ in events)
    mixed = [0] * length
    for start, sound, gain in events:
        for index, sample in enumerate(sound, int(start * RATE)):
            mixed[index % length] += sample * gain
    return mixed


def sequence(gap, *sounds):
    return mix(*((index * gap, sound, 1) for index, sound in enumerate(sounds)))


def levelled(sound, decibels):
    """Brings the loudest tenth of a second to that level, without letting a peak clip."""
    window = RATE // 10
    loudest = max(
        sum(sample * sample for sample in sound[at : at + window]) for at in range(0, len(sound), window // 4)
    )
    gain = min(10 ** (decibels / 20) / math.sqrt(loudest / window), 0.8 / max(map(abs, sound)))
    return [sample * gain for sample in sound]
