"""The effects and voices. All are in D major, so that they agree with the music at any moment."""

from score import (CELESTA, GLOCKENSPIEL, HARP, KALIMBA, MARIMBA, STRINGS, VIBRAPHONE, WOODBLOCK,
                   Clip, Line, Noise, Word)


def clear(run, chord, loudness):
    """A quick run upwards over a chord. Each step of a combo starts one chord note higher."""
    return Clip(1.1, loudness, [
        Line(CELESTA, run, 92, beat=0.05),
        Line(MARIMBA, run, 66, beat=0.05),
        Line(HARP, chord, 66),
        Noise(0.45, "highpass 3000 lowpass 7000 fade q 0.08 0.45 0.37", gain=-20),
    ])


def voice(text, lift, chime, seconds):
    """A word over a chime that stays above the speech and well below it in level."""
    return Clip(seconds, -17, [Word(text, lift), Line(CELESTA, chime, 56, beat=0.08)], reverb=70)


def firework(start, sparks):
    return [
        Noise(0.6, "lowpass 320 fade l 0.004 0.6 0.59", start, gain=2),
        Noise(0.9, "highpass 2500 lowpass 8000 tremolo 23 90 fade t 0.08 0.9 0.8", start, gain=-17),
        Line(GLOCKENSPIEL, sparks, 44, beat=0.07, start=start + 0.08),
    ]


CLICK = Clip(0.16, -26, [Line(MARIMBA, "A5", 90), Line(KALIMBA, "D5", 60)], reverb=10)

PLAY = {
    "sound_tap.wav": Clip(0.18, -26, [Line(MARIMBA, "A4 D5", 80, beat=0.03)], reverb=10),
    "sound_set.wav": Clip(0.28, -22, reverb=15, layers=[
        Line(MARIMBA, "D3+D4+A4", 100),
        Noise(0.05, "lowpass 900 fade l 0.001 0.05 0.048", gain=0),
    ]),
    "sound_clear_0.wav": clear("D5 F#5 A5", "D4+A4", -19),
    "sound_clear_1.wav": clear("F#5 A5 B5 D6", "F#4+D5", -18.5),
    "sound_clear_2.wav": clear("A5 B5 D6 E6 F#6", "A4+F#5", -18),
    "sound_clear_3.wav": clear("D6 E6 F#6 A6 B6 D7", "D4+D5+A5", -17.5),
    # Every gem of a cleared line plays these two in the same frame, so each alone is quiet.
    "sound_ui_item_appear.mp3": Clip(0.5, -30, [Line(VIBRAPHONE, "A5 D6 E6", 80, beat=0.05)]),
    "sound_collect.wav": Clip(0.5, -29, [Line(CELESTA, "A6 D7", 80, beat=0.06)]),
    # The harp follows the board's flash: up the nine rows, and down again a second later.
    "sound_begin.wav": Clip(2.4, -19, [
        Line(HARP, "D4 E4 F#4 A4 B4 D5 E5 F#5 A5", 84),
        Line(CELESTA, "D5+A5+D6", 80, start=0.9),
        Line(HARP, "D6 B5 A5 F#5 E5 D5", 54, start=1.2, beat=0.13),
    ]),
    # The banner of targets first lands after about 0.45 s.
    "sound_level_appear.wav": Clip(1.8, -19, [
        Line(HARP, "A3 D4 E4 A4 D5 E5", 76, beat=0.075),
        Line(MARIMBA, "D4+A4:2.5 A4:1.5 D5", 84, start=0.45),
        Line(CELESTA, "F#5:2.5 A5:1.5 A5+D6", 84, start=0.45),
    ]),
    "sound_new_record.wav": Clip(1.8, -17, [
        Line(CELESTA, "A5 A5 D6:2 A5:1 D6 D6+F#6", 92, beat=0.09),
        Line(MARIMBA, "A4 A4 D5:2 A4:1 D5 D4+F#5", 80, beat=0.09),
        Line(GLOCKENSPIEL, "A6 D7", 54, start=0.72),
    ]),
    "sound_nomorespace.wav": Clip(2.0, -20, [
        Line(VIBRAPHONE, "F#5 D5 C#5 F#4+B4", 76, beat=0.2, ring=0.5),
        Line(MARIMBA, "B3:3 B2+F#3", 72, beat=0.2),
    ]),
    "sound_time.wav": Clip(0.35, -23, [Line(MARIMBA, "A5+A4", 90), Line(WOODBLOCK, "A4", 50)], 25),
}

VOICES = {
    "sound_voice_good.wav": voice("Good!", 250, "A5 D6", 0.9),
    "sound_voice_great.wav": voice("Great!", 300, "A5 D6 F#6", 1.0),
    "sound_voice_awesome.wav": voice("Awesome!", 340, "D6 F#6 A6", 1.1),
    "sound_voice_excellent.wav": voice("Excellent!", 380, "D6 F#6 A6 D7", 1.2),
    "sound_voice_unbelievable.wav": voice("Unbelievable!", 400, "A5 D6 F#6 A6 B6 D7:4 A6+D7", 1.7),
}

SCREENS = {
    "snd_ui_click.mp3": CLICK,
    "sound_ui_click.mp3": CLICK,
    "sound_ui_button_appear.wav": Clip(0.45, -23, [Line(MARIMBA, "A4 D5 A5", 84, beat=0.045)], 30),
    # The marimba counts while the score rolls up, for 0.4 s.
    "sound_ui_score.wav": Clip(1.7, -20, [
        Line(MARIMBA, "D4 E4 F#4 A4 B4 D5 E5 F#5", 72, beat=0.05),
        Line(CELESTA, "D5+A5", 80, start=0.4),
        Line(HARP, "D3 A3 F#4", 72, start=0.4, beat=0.03),
    ]),
    # The last chord meets the confetti, 0.7 s after the window opens.
    "sound_ui_new_score.mp3": Clip(2.8, -16.5, [
        Line(CELESTA, "D5 F#5 A5 B5:2 C#6 F#5+A5+D6", 96),
        Line(MARIMBA, "D4 F#4 A4 G4+B4:2 A4+C#5 D4+D5", 84),
        Line(HARP, "D3 A3 D4 F#4 A4 D5 F#5 A5 D6", 76, start=0.7, beat=0.045),
        Line(STRINGS, "D3+A3+F#4+D5", 62, start=0.55),
        Line(GLOCKENSPIEL, "D6 F#6 A6 D7 A6 D7", 52, start=0.9, beat=0.12),
    ]),
    # The opening of the music's theme, brought to a cadence before the button appears.
    "sound_level_win.wav": Clip(2.6, -16.5, [
        Line(CELESTA, "A5:1.5 F#5:.5 A5:1 B5 C#6 F#5+D6", 96, beat=0.16),
        Line(MARIMBA, "D4+F#4:3 G4+B4:1 A4+E5 D4+A4+D5", 84, beat=0.16),
        Line(HARP, "D3 A3 D4 F#4 A4 D5 F#5 A5", 76, start=0.8, beat=0.04),
        Line(STRINGS, "D3+A3+F#4", 60, start=0.65, ring=0.9),
    ]),
    # A sigh that ends on the subdominant, which invites another try.
    "sound_level_lose.wav": Clip(2.2, -20, [
        Line(CELESTA, "A5 F#5 E5 D5", 76, beat=0.24),
        Line(HARP, "B2+F#3+D4:3 G2+D3+B3", 72, beat=0.24),
    ]),
    # One burst for each of the two volleys.
    "sound_fireworks.wav": Clip(1.9, -21, reverb=80, layers=(
        firework(0, "A6 F#6 E6 D6") + firework(0.5, "D7 B6 A6 F#6 E6"))),
    "sound_get_cup.wav": Clip(2.4, -16.5, reverb=80, layers=[
        Line(HARP, "D3 A3 D4 F#4 A4 D5 F#5 A5 D6", 84, beat=0.04),
        Line(CELESTA, "D5+A5:2 F#5+D6:2 A5+D6+F#6", 92),
        Line(STRINGS, "D3+A3+F#4+D5", 64, ring=1.1),
        Line(GLOCKENSPIEL, "A6 D7", 54, start=0.55, beat=0.15),
    ]),
}

EFFECTS = PLAY | VOICES | SCREENS
