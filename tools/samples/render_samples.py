#!/usr/bin/python3
"""Renders the piano samples "Acoustic Grand Piano24.ogg" to "...89.ogg".

24 to 88 are the General MIDI grand piano (program 0) at their own pitch:
each key is struck (velocity 100), released after 1.3 s and faded to
silence by 2.3 s, because the player never stops a sample. 89 is the
drum-channel click (hi wood block). All notes are rendered in one pass of
the fluidsynth program from one SoundFont (loaded once), then cut, mixed
to mono, faded and encoded with oggenc in parallel.

The SoundFont's samples jump in loudness where one of its recordings
gives way to the next, up to 7 dB between neighbouring keys. Each note is
levelled so that the A-weighted level of its first 300 ms lies on a
smooth curve over the range (the quadratic that fits the levels best),
which keeps the piano's natural fall from bass to treble.

Usage: render_samples.py <soundfont.sf2> <output folder> <work folder>
"""
import array
import concurrent.futures
import math
import os
import struct
import subprocess
import sys
import wave

RATE = 32000
SLOT = 3.0            # seconds between two notes in the rendering pass
RELEASE = 1.3         # key released after this many seconds
LENGTH = 2.3          # length of a piano sample
FADE_FROM = 1.6       # the fade to silence starts here
CLICK_LENGTH = 0.25
CLICK_NOTE = 76       # hi wood block in the General MIDI drum map
NOTES = range(24, 89)
TICKS = 480           # per quarter note; at 120 bpm a tick is 1/960 s


def var_len(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)


def midi_file():
    """One track: program 0, then one struck key per slot, then the click."""
    events = [(0, bytes([0xC0, 0]))]
    seconds = lambda s: round(s * 960)
    for i, note in enumerate(NOTES):
        start = i * SLOT
        events.append((seconds(start), bytes([0x90, note, 100])))
        events.append((seconds(start + RELEASE), bytes([0x80, note, 0])))
    click = len(NOTES) * SLOT
    events.append((seconds(click), bytes([0x99, CLICK_NOTE, 110])))
    events.append((seconds(click + 0.1), bytes([0x89, CLICK_NOTE, 0])))
    # A silent controller at the end keeps the rendering going past the click.
    events.append((seconds(click + SLOT), bytes([0xB0, 7, 100])))
    events.sort(key=lambda e: e[0])
    track, now = b"", 0
    for tick, data in events:
        track += var_len(tick - now) + data
        now = tick
    track += b"\x00\xff\x2f\x00"
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS)
    return header + b"MTrk" + struct.pack(">I", len(track)) + track


def read_mono(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2
        channels, frames = w.getnchannels(), w.getnframes()
        data = array.array("h", w.readframes(frames))
    if channels == 2:
        return [(data[i] + data[i + 1]) / 2 for i in range(0, len(data), 2)]
    return list(data)


def cut(samples, start, length, fade_from):
    first = round(start * RATE)
    n = round(length * RATE)
    piece = samples[first:first + n]
    fade_start = round(fade_from * RATE)
    out = []
    for i, v in enumerate(piece):
        if i >= fade_start:
            t = (i - fade_start) / max(1, n - fade_start)
            v *= (1 - t) ** 2
        out.append(v)
    return out


LEVEL_SPAN = 0.3     # seconds from the start whose loudness is levelled


def a_weighted(samples):
    """The samples through the A-weighting filter (IEC 61672 poles at 20.6,
    107.7, 737.9 and 12194 Hz, each first-order section by the bilinear
    transform), normalised to 0 dB at 1 kHz."""
    two_fs = 2.0 * RATE

    def section(w, high):
        b = (two_fs if high else w) / (two_fs + w)
        a = (two_fs - w) / (two_fs + w)
        return (b, -b if high else b, a)

    w = lambda f: 2 * math.pi * f
    sections = [section(w(20.6), True), section(w(20.6), True), section(w(107.7), True),
                section(w(737.9), True), section(w(12194.0), False), section(w(12194.0), False)]

    def run(xs):
        for b0, b1, a1 in sections:
            out, x1, y1 = [], 0.0, 0.0
            for x in xs:
                y = b0 * x + b1 * x1 + a1 * y1
                out.append(y)
                x1, y1 = x, y
            xs = out
        return xs

    # Gain at 1 kHz, from a steady sine.
    n = RATE // 2
    probe = run([math.sin(2 * math.pi * 1000 * i / RATE) for i in range(n)])[n // 2:]
    norm = math.sqrt(2 * sum(v * v for v in probe) / len(probe))
    return [v / norm for v in run(samples)]


def level_db(samples):
    """A-weighted level of the first LEVEL_SPAN seconds, in dB."""
    part = a_weighted(samples[:round(LEVEL_SPAN * RATE)])
    return 10 * math.log10(sum(v * v for v in part) / len(part) + 1e-9)


def quadratic_fit(xs, ys):
    """The quadratic a + b x + c x^2 closest to the points (least squares)."""
    m = sum(xs) / len(xs)
    us = [x - m for x in xs]
    s = [sum(u ** k for u in us) for k in range(5)]
    t = [sum(y * u ** k for u, y in zip(us, ys)) for k in range(3)]
    rows = [[s[0], s[1], s[2], t[0]], [s[1], s[2], s[3], t[1]], [s[2], s[3], s[4], t[2]]]
    for i in range(3):
        for j in range(i + 1, 3):
            f = rows[j][i] / rows[i][i]
            rows[j] = [a - f * b for a, b in zip(rows[j], rows[i])]
    coef = [0.0, 0.0, 0.0]
    for i in (2, 1, 0):
        coef[i] = (rows[i][3] - sum(rows[i][k] * coef[k] for k in range(i + 1, 3))) / rows[i][i]
    return lambda x: coef[0] + coef[1] * (x - m) + coef[2] * (x - m) ** 2


def levelled(pieces):
    """Gains that bring every piano note onto the smooth curve."""
    with concurrent.futures.ProcessPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        levels = dict(zip(NOTES, pool.map(level_db, [pieces[n] for n in NOTES])))
    curve = quadratic_fit(list(NOTES), [levels[n] for n in NOTES])
    return {n: 10 ** ((curve(n) - levels[n]) / 20) for n in NOTES}


def write_wav(path, samples, gain):
    data = array.array("h", (max(-32767, min(32767, round(v * gain))) for v in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def main(soundfont, out_dir, work_dir):
    os.makedirs(out_dir, exist_ok=True)
    os.makedirs(work_dir, exist_ok=True)
    mid = os.path.join(work_dir, "notes.mid")
    wav = os.path.join(work_dir, "notes.wav")
    with open(mid, "wb") as f:
        f.write(midi_file())
    subprocess.run(["fluidsynth", "-n", "-i", "-q", "-R", "0", "-C", "0", "-g", "0.5",
                    "-r", str(RATE), "-F", wav, soundfont, mid], check=True,
                   stdout=subprocess.DEVNULL)
    samples = read_mono(wav)
    pieces = {note: cut(samples, i * SLOT, LENGTH, FADE_FROM) for i, note in enumerate(NOTES)}
    pieces[89] = cut(samples, len(NOTES) * SLOT, CLICK_LENGTH, CLICK_LENGTH * 0.6)
    # Each piano note is levelled onto the curve, then one gain for all of
    # them fills the range; the click is levelled on its own.
    even = levelled(pieces)
    peak = max(abs(v) * even[note] for note in NOTES for v in pieces[note]) or 1
    click_peak = max(abs(v) for v in pieces[89]) or 1
    gains = {note: even[note] * 0.9 * 32767 / peak for note in NOTES}
    gains[89] = 0.7 * 32767 / click_peak

    def encode(note):
        raw = os.path.join(work_dir, f"{note}.wav")
        write_wav(raw, pieces[note], gains[note])
        target = os.path.join(out_dir, f"Acoustic Grand Piano{note}.ogg")
        subprocess.run(["oggenc", "-Q", "-q", "2", "--serial", str(note), "-o", target, raw], check=True)
        return target

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        list(pool.map(encode, list(pieces)))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
