"""Performs a clip's layers, masters the mix and encodes it."""

from array import array

from samples import RATE, loudness, mix_into, peak, process, raw, run, sox
from score import Line, Noise, Word, to_midi

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SYNTH_SETTINGS = ("dynamic-sample-loading=1", "chorus.active=0", "reverb.room-size=0.7",
                  "reverb.damp=0.4", "reverb.width=0.9", "reverb.level=0.7")
SPEECH_COMPRESSOR = "compand 0.002,0.06 6:-70,-70,-30,-24,0,-14 0 -20 0.005"
PEAK_CEILING = -4
LOOP_TAIL_SECONDS = 6
MP3_FRAME = 1152


def perform(lines, reverb, seconds, channels, scratch):
    midi, wave = scratch / "lines.mid", scratch / "lines.wav"
    midi.write_bytes(to_midi(lines, reverb, seconds))
    run("fluidsynth", "-niq", "-g", 0.5, "-r", 48000, "-O", "float", "-F", wave,
        *(f"-osynth.{setting}" for setting in SYNTH_SETTINGS), SOUND_FONT, midi)
    return sox([wave], channels)


def speak(word, scratch):
    wave = scratch / "word.wav"
    run("text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", wave, feed=word.text.encode())
    # Half of the lift comes from playing faster, which also makes the voice smaller and brighter.
    half = word.lift // 2
    return sox([wave], 1, f"norm -9 silence 1 0.005 -46d highpass 140 pitch {half} speed {half}c "
                          f"rate {RATE} equalizer 3000 1q 3 treble -7 7000 pad 0 0.5 norm -3 "
                          f"{SPEECH_COMPRESSOR} reverb 30 50 50 norm {word.gain}")


def hiss(noise):
    return sox(["-r", RATE, "-n"], 1,
               f"synth {noise.seconds} pinknoise gain -6 {noise.shape} gain {noise.gain}")


def record(clip, seconds, channels, scratch):
    mix = array("f", [0]) * (round(seconds * RATE) * channels)
    lines = [layer for layer in clip.layers if isinstance(layer, Line)]
    mix_into(mix, perform(lines, clip.reverb, seconds, channels, scratch))
    for layer in clip.layers:
        if isinstance(layer, (Word, Noise)):
            samples = speak(layer, scratch) if isinstance(layer, Word) else hiss(layer)
            mix_into(mix, samples, round(layer.start * RATE))
    return process(mix, channels, "highpass 45")


def render(clip, channels, scratch):
    if clip.loops:
        # What still rings after the last bar is laid over the first, as a repeat would have it.
        take = record(clip, clip.seconds + LOOP_TAIL_SECONDS, channels, scratch)
        length = round(clip.seconds * RATE) * channels
        mix = take[:length]
        mix_into(mix, take[length:])
    else:
        take = record(clip, clip.seconds, channels, scratch)
        mix = process(take, channels, f"fade h 0.001 {clip.seconds} {0.45 * clip.seconds}")
    gain = min(clip.loudness - loudness(mix, channels, clip.loops), PEAK_CEILING - peak(mix))
    return process(mix, channels, f"gain {gain}")


def write(path, samples, channels, scratch):
    wave = path if path.suffix == ".wav" else scratch / "master.wav"
    run("sox", "-D", *raw(channels), "-b", 16, wave, feed=samples.tobytes())
    if path.suffix == ".mp3":
        run("lame", "--quiet", "--noreplaygain", "-V", 4, "--resample", RATE / 1000, wave, path)


def write_loop(path, samples, channels, scratch):
    """Writes an MP3 whose two ends meet.

    An encoder takes the world beyond a file's ends to be silent, and smears that edge into a
    click. So it is given a margin of the loop's other end on each side, and the margins are then
    added to the delay and padding that the LAME tag tells a decoder to drop.
    """
    margin = MP3_FRAME * channels
    write(path, samples[-margin:] + samples + samples[:margin], channels, scratch)
    data = bytearray(path.read_bytes())
    tag = data.index(b"LAME")
    delay_and_padding, checksum = slice(tag + 21, tag + 24), slice(tag + 34, tag + 36)
    widened = int.from_bytes(data[delay_and_padding], "big") + (MP3_FRAME << 12 | MP3_FRAME)
    data[delay_and_padding] = widened.to_bytes(3, "big")
    data[checksum] = crc16(data[:checksum.start]).to_bytes(2, "big")
    path.write_bytes(data)


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc
