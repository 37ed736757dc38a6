"""The notation that the clips are written in, and its translation to MIDI.

A line of notes reads "A5:1.5 F#5:.5 r:1 | D4+A4:3". A length follows the colon, counts in beats
and holds until the next one; "r" is a rest, "+" makes a chord, and bar lines are for the eye.
"""

import random
import struct
from dataclasses import dataclass

# General MIDI programs, counted from zero.
CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA = 8, 9, 11, 12
BASS, HARP, STRINGS, FLUTE, KALIMBA, WOODBLOCK = 32, 46, 49, 73, 108, 115

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
MELODIC_CHANNELS = [channel for channel in range(16) if channel != 9]
TICKS_PER_SECOND = 1000


@dataclass
class Line:
    """What one instrument plays. Times are in seconds."""

    instrument: int
    notes: str
    velocity: int = 80
    beat: float = 0.1
    start: float = 0
    ring: float = 1  # How long a note is held beyond its written length.
    pan: int = 0  # From -64 (left) to 63 (right).
    looseness: int = 0  # How far a note may stray, in velocity steps and in milliseconds.


@dataclass
class Word:
    """A spoken word, raised by some cents."""

    text: str
    lift: int
    start: float = 0.03
    gain: float = -12


@dataclass
class Noise:
    """Pink noise, shaped by a chain of SoX effects."""

    seconds: float
    shape: str
    start: float = 0
    gain: float = -20


@dataclass
class Clip:
    """Layers mixed, cut to a length and brought to a loudness in LUFS."""

    seconds: float
    loudness: float
    layers: list
    reverb: int = 50  # From 0 (dry) to 127.
    loops: bool = False


def key_of(name):
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + name.count("#")


def notes_of(line):
    """Yields the start, end, key and velocity of each note."""
    player = random.Random(line.notes)
    time, beats = line.start, 1.0
    for token in line.notes.replace("|", " ").split():
        chord, _, length = token.partition(":")
        beats = float(length or beats)
        end = time + beats * line.beat
        for name in chord.split("+") if chord != "r" else []:
            late = player.random() * line.looseness / 1000
            accent = round((2 * player.random() - 1) * line.looseness)
            yield time + late, end + line.ring, key_of(name), line.velocity + accent
        time = end


def events_of(line, channel, reverb):
    yield 0, bytes([0xC0 | channel, line.instrument])
    yield 0, bytes([0xB0 | channel, 10, 64 + line.pan])
    yield 0, bytes([0xB0 | channel, 91, reverb])
    # A note is released before its key is struck again, or the release would cut the new note.
    next_strike = {}
    for start, end, key, velocity in reversed(list(notes_of(line))):
        yield start, bytes([0x90 | channel, key, velocity])
        yield min(end, next_strike.get(key, end)), bytes([0x80 | channel, key, 0])
        next_strike[key] = start - 0.002


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def to_midi(lines, reverb, seconds):
    """A MIDI file that lasts the given time, with each line on a channel of its own."""
    events = [event for index, line in enumerate(lines)
              for event in events_of(line, MELODIC_CHANNELS[index], reverb)]
    events.sort(key=lambda event: event[0])
    events = [event for event in events if event[0] < seconds] + [(seconds, b"\xff\x2f\x00")]
    track, now = b"", 0
    for time, message in events:
        tick = round(time * TICKS_PER_SECOND)
        track += variable_length(tick - now) + message
        now = tick
    # MIDI's default tempo is two quarter notes a second.
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track
