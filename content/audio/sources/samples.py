"""Sound in memory (arrays of interleaved floats), and how it is processed, read and measured."""

import ctypes
import math
import operator
import subprocess
from array import array

RATE = 32000


def run(*command, feed=b""):
    return subprocess.run([str(word) for word in command], input=feed, stdout=subprocess.PIPE,
                          check=True).stdout


def raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def sox(source, channels, effects="", feed=b""):
    # With -R the noise is the same on every run.
    return array("f", run("sox", "-R", "-V1", *source, *raw(channels), *effects.split(), feed=feed))


def process(samples, channels, effects):
    return sox(raw(channels), channels, effects, samples.tobytes())


def mix_into(mix, samples, offset=0):
    end = min(len(mix), offset + len(samples))
    mix[offset:end] = array("f", map(operator.add, mix[offset:end], samples))


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def peak(samples):
    return decibels(max(map(abs, samples)))


def loudness(samples, channels, sustained):
    """K-weighted loudness in LUFS: of the whole if it is sustained, else of the loudest 0.4 s."""
    weighted = process(samples, channels, "gain -6 highpass 38 0.5q treble 4 1500 0.707q")
    window = len(weighted) if sustained else round(0.4 * RATE) * channels
    pieces = (weighted[start:start + window] for start in range(0, len(weighted), window // 8))
    energy = max(sum(map(operator.mul, piece, piece)) for piece in pieces)
    return decibels(math.sqrt(energy * channels / window)) + 6 - 0.691


class FileInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64)] + [
        (name, ctypes.c_int) for name in ("rate", "channels", "format", "sections", "seekable")]


def decode(path):
    """The samples and channel count of a file, read with the library that the game uses."""
    library = ctypes.CDLL("libsndfile.so.1")
    library.sf_open.restype = ctypes.c_void_p
    library.sf_readf_float.restype = ctypes.c_int64
    info = FileInfo()
    file = ctypes.c_void_p(library.sf_open(bytes(path), 0x10, ctypes.byref(info)))
    if not file:
        raise SystemExit(f"{path}: cannot be decoded")
    buffer = (ctypes.c_float * (info.frames * info.channels))()
    frames = library.sf_readf_float(file, buffer, ctypes.c_int64(info.frames))
    library.sf_close(file)
    return array("f", bytes(buffer))[:frames * info.channels], info.channels
