"""Remakes the clips named on the command line, or all, and checks them as the game decodes them."""

import sys
import tempfile
from pathlib import Path

import studio
from effects import EFFECTS
from music import MUSIC
from samples import RATE, decode, loudness, peak, process

CLIPS = MUSIC | EFFECTS
FOLDER = Path(__file__).resolve().parent.parent


def seam_faults(samples, channels):
    """A click is a burst of treble where the ends meet; a gap is a dip in level there."""
    side, instant = RATE // 2 * channels, RATE // 500 * channels
    joined = samples[-side:] + samples[:side]
    treble = process(joined, channels, "sinc 7000")
    if peak(treble[side - instant:side + instant]) > peak(treble[side // 2:side - instant]) + 6:
        yield "clicks at its seam"
    quietest = min(peak(joined[side - instant:side]), peak(joined[side:side + instant]))
    if quietest < peak(joined[side - 20 * instant:side]) - 15:
        yield "has a gap at its seam"


def faults(clip, samples, channels):
    if len(samples) != round(clip.seconds * RATE) * channels:
        yield f"decodes to {len(samples) // channels} frames, which is not {clip.seconds} s"
    if peak(samples) > -3:
        yield "peaks above -3 dBFS"
    if clip.loops:
        yield from seam_faults(samples, channels)
    elif peak(samples[-RATE // 500:]) > -60:
        yield "ends abruptly"


def make(name, scratch):
    clip, path = CLIPS[name], FOLDER / name
    channels = 2 if clip.loops else 1
    write = studio.write_loop if clip.loops else studio.write
    write(path, studio.render(clip, channels, scratch), channels, scratch)

    samples, channels = decode(path)
    if found := list(faults(clip, samples, channels)):
        sys.exit(f"{name} {' and '.join(found)}")
    print(f"| `{name}` | {len(samples) / channels / RATE:.2f} | {peak(samples):.1f} "
          f"| {loudness(samples, channels, clip.loops):.1f} | {path.stat().st_size / 1024:.0f} |")


def main(names):
    if unknown := [name for name in names if name not in CLIPS]:
        sys.exit(f"No such clip: {', '.join(unknown)}")
    print("| Clip | Length (s) | Peak (dBFS) | Loudness (LUFS) | Size (KiB) |")
    print("|---|--:|--:|--:|--:|")
    with tempfile.TemporaryDirectory() as scratch:
        for name in names or CLIPS:
            make(name, Path(scratch))


if __name__ == "__main__":
    main(sys.argv[1:])
