"""Islands at Dusk, a slow waltz in D major: six sections of eight bars.

The celesta asks and answers the theme; the flute sings a middle in B minor and lifts it; the
answer returns over a counter-melody; and the marimba drifts back to the dominant, which the first
bar resolves.
"""

from score import BASS, CELESTA, FLUTE, HARP, MARIMBA, STRINGS, Clip, Line

BEAT = 60 / 90
SECTION = 8 * 3 * BEAT
LEAD_IN = 0.04  # Keeps the first attack clear of the seam, where it would hide a click.
QUESTION, ANSWER, MIDDLE, LIFT, RETURN, DRIFT = range(6)

# For each chord: the bass note, the harp's six quavers and the voicing of the strings.
CHORDS = {
    "D": ("D2", "D3 A3 E4 F#4 A4 F#4", "A3+D4+F#4"),
    "D/F#": ("F#2", "F#3 A3 D4 E4 A4 D4", "A3+D4+F#4"),
    "Em": ("E2", "E3 B3 D4 G4 B4 G4", "B3+D4+G4"),
    "F#m": ("F#2", "F#3 C#4 E4 F#4 A4 E4", "A3+C#4+E4"),
    "G": ("G2", "G3 B3 D4 F#4 B4 D4", "B3+D4+G4"),
    "Asus": ("A2", "E3 A3 D4 E4 A4 E4", "A3+D4+E4"),
    "A": ("A2", "E3 A3 C#4 E4 A4 E4", "A3+C#4+E4"),
    "Bm": ("B1", "B2 F#3 B3 D4 F#4 D4", "B3+D4+F#4"),
}

HARMONY = {
    QUESTION: "D G Bm G Em F#m G Asus",
    ANSWER: "D G Bm F#m G Em Asus D",
    MIDDLE: "Bm F#m G D/F# Em Bm G A",
    LIFT: "Bm F#m G D/F# Em F#m G A",
    RETURN: "D G Bm F#m G Em Asus D",
    DRIFT: "G D/F# Em Bm G D/F# Asus A",
}

THEME_QUESTION = """A5:1.5 F#5:.5 A5:1 | B5:2 D6:1 | C#6:1.5 B5:.5 F#5:1 | A5:3 |
                    G5:1.5 E5:.5 G5:1 | A5:2 C#6:1 | B5:1.5 A5:.5 F#5:1 | E5:3"""
THEME_ANSWER = """A5:1.5 F#5:.5 A5:1 | B5:2 D6:1 | F#6:1.5 E6:.5 D6:1 | C#6:2 A5:1 |
                  B5:1.5 D6:.5 B5:1 | G5 F#5 E5 | A5:2 E5:1 | D5:3"""

CELESTA_SECTIONS = {
    QUESTION: THEME_QUESTION,
    ANSWER: THEME_ANSWER,
    MIDDLE: "r:9 | r:1 A5:.5 D6 E6:1 | r:9 | r:1 A5:.5 C#6 E6:1",
    LIFT: "r:21 | r:1 C#5:.5 E5 F#5 G5",
    RETURN: THEME_ANSWER,
    DRIFT: "r:3 | r:1 A5 D6 | r:3 | r:1 F#5 B5 | r:3 | r:1 A5 E6 | D6:3 | C#6",
}

FLUTE_SECTIONS = {
    MIDDLE: """r:1 B4 D5 | C#5:2 A4:1 | B4 D5 G5 | F#5:3 |
               r:1 G5 F#5 | D5:2 B4:1 | D5 E5 F#5 | E5:3""",
    LIFT: """r:1 D5 F#5 | A5:2 F#5:1 | G5 A5 B5 | A5:2 F#5:1 |
             G5:1.5 F#5:.5 E5:1 | F#5:1.5 E5:.5 C#5:1 | D5 E5 G5 | E5:2 r:1""",
    RETURN: "D5:3 | D5:1 C#5 B4 | D5:3 | E5:2 r:1 | D5:3 | B4 | D5:2 A4:1 | F#4:2.5",
}

MARIMBA_SECTIONS = {
    ANSWER: """r:1 F#4+A4 F#4+A4 | r G4+B4 r | r F#4+B4 F#4+B4 | r F#4+A4 r |
               r G4+B4 G4+B4 | r G4+B4 r | r E4+A4 E4+A4 | r F#4:.5 A4 D5:1""",
    LIFT: """r:1 F#4+B4 F#4+B4 | r F#4+A4 r | r G4+B4 G4+B4 | r F#4+A4 r |
             r G4+B4 G4+B4 | r F#4+A4 r | r G4+B4 G4+B4 | r E4+A4 r""",
    DRIFT: """D5:1.5 B4:.5 D5:1 | F#5:3 | B4:1.5 G4:.5 B4:1 | D5:3 |
              D5:1.5 B4:.5 G5:1 | F#5:3 | E5:1.5 D5:.5 A4:1 | E5:3""",
}


def through(sections):
    """Joins the sections of one instrument, which rests in those that it lacks."""
    return " | ".join(sections.get(section, "r:24") for section in HARMONY)


def accompaniment(bar, sections=HARMONY):
    """Writes one bar for each chord of the given sections."""
    return through({section: " | ".join(bar(*CHORDS[name]) for name in HARMONY[section].split())
                    for section in sections})


def played(instrument, notes, velocity, pan, ring):
    return Line(instrument, notes, velocity, BEAT, LEAD_IN, ring, pan, looseness=6)


HARP_NOTES = accompaniment(lambda bass, quavers, voicing: quavers.replace(" ", ":.5 ", 1))
BASS_NOTES = accompaniment(lambda bass, quavers, voicing: f"{bass}:3")
STRING_NOTES = accompaniment(lambda bass, quavers, voicing: f"{voicing}:3",
                             (ANSWER, MIDDLE, LIFT, RETURN))

MUSIC = {
    "snd_background.mp3": Clip(len(HARMONY) * SECTION, -21, reverb=90, loops=True, layers=[
        played(CELESTA, through(CELESTA_SECTIONS), 80, pan=10, ring=0.4),
        played(FLUTE, through(FLUTE_SECTIONS), 51, pan=-8, ring=0),
        played(MARIMBA, through(MARIMBA_SECTIONS), 60, pan=28, ring=0.5),
        played(HARP, HARP_NOTES, 50, pan=-24, ring=0.6),
        played(STRINGS, STRING_NOTES, 34, pan=0, ring=0.05),
        played(BASS, BASS_NOTES, 56, pan=0, ring=-0.1),
    ]),
}
