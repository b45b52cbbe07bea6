"""The short sounds, by the folder that the game looks for them in."""

from synth import bell, knock, mix, rustle, santur, sequence, voice


def _run(gap, *semitones, instrument=santur):
    return sequence(gap, *(instrument(note, 0.9) for note in semitones))


def _knocks(gap, *frequencies):
    return sequence(gap, *map(knock, frequencies))


def _bubbles(*frequencies):
    return sequence(0.09, *(voice((frequency, frequency * 1.9), 0.07) for frequency in frequencies))


def _strokes(count, gap, brightness):
    return sequence(gap, *(rustle(gap * 0.9, brightness * (1 + index % 2 * 0.5)) for index in range(count)))


def _horn(frequency):
    return sequence(
        0.6, *(voice((frequency * 0.96, frequency, frequency, frequency), length, (420,)) for length in (0.5, 1.1))
    )


def _greeting(frequency):
    rising = voice((frequency * 1.1, frequency * 1.45, frequency * 1.25), 0.26, (650, 1050))
    return sequence(0.15, voice((frequency, frequency), 0.13, (500, 1700)), rising)


def others():
    return {
        "tap": knock(620, 0.08),
        "coin": _run(0.07, 24, 31, instrument=bell),
        "order-done": _run(0.09, 7, 12, 16, 19),
        "reward": _run(0.06, 12, 16, 19, 24, 28, instrument=bell),
        "level-up": mix(
            (0, _run(0.11, 0, 4, 7, 12, 7, 12, 16), 1), (0.8, _run(0.02, 0, 12, 19, 24), 0.8), (0.8, bell(31, 1.4), 0.5)
        ),
        "like": _run(0.08, 12, 19),
        "unlike": _run(0.08, 12, 7),
        "log-info": bell(14, 0.5),
        "log-error": sequence(0.13, knock(262, 0.25), knock(208, 0.3)),
    }


def map_elements():
    return {
        "snap": knock(880, 0.05),
        "placement": mix((0, knock(150, 0.2), 1), (0, rustle(0.14, 0.15), 0.4)),
        "construction": _knocks(0.17, 420, 440, 400),
        "select": _bubbles(380),
        "produce": mix((0, rustle(0.22, 0.3), 0.6), (0.06, santur(7, 0.5), 0.7)),
        "collect": mix((0, _bubbles(420, 560), 1), (0.14, bell(19, 0.4), 0.5)),
        "ship-horn-high-pitch": _horn(196),
        "ship-horn-low-pitch": _horn(131),
        **_factories(),
    }


def _factories():
    """What each factory answers to a tap with."""
    return {
        "farm": _strokes(2, 0.14, 0.4),
        "garden": sequence(0.11, *(voice((2300, 3100, 2600), 0.08) for _ in range(3))),
        "cow": voice((118, 150, 146, 138, 108), 0.9, (330, 720)),
        "goat": voice((310, 340, 325, 295), 0.6, (750, 1750), tremolo=11),
        "hen": sequence(0.15, *(voice((tone, tone * 1.3, tone), 0.09, (900, 1500)) for tone in (380, 370, 390, 520))),
        "mine": _run(0.24, 27, 26, instrument=bell),
        "mill": mix((0, rustle(0.7, 0.06), 1), (0.1, _knocks(0.2, 190, 170, 190), 0.6)),
        "bakery": mix((0, rustle(0.6, 0.1), 1), (0.25, bell(19), 0.5)),
        "grocery": _run(0.09, 22, 26, 22, instrument=bell),
        "dairy": _bubbles(300, 360, 280, 400),
        "woolWorks": _knocks(0.06, 500, 540, 580, 620, 580, 540),
        "sawmill": _strokes(4, 0.17, 0.35),
        "vendorWheels": _run(0.1, 28, 28, 24, instrument=bell),
        "pottery": _knocks(0.14, 760, 960),
        "woodcraft": _knocks(0.12, 340, 340, 460),
        "textile": _strokes(3, 0.13, 0.2),
        "blacksmith": _run(0.26, 19, 19, instrument=bell),
        "coppersmith": _run(0.13, 10, 10, 12, instrument=bell),
        "glassWorks": _run(0.08, 31, 35, 38, instrument=bell),
        "carpetWorks": _knocks(0.15, 210, 210, 260),
    }


def characters():
    return {"voice-man": _greeting(135), "voice-woman": _greeting(245)}
