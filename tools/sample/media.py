"""Makes the bytes of one sample-content entry: pictures, recordings, tones and bitmaps.

Every function here is deterministic: the same arguments and the same tools give the same
bytes. The builder caches results by a hash of this file, the arguments and the tools'
versions, so editing this file regenerates everything.
"""

import os
import struct
import subprocess
import tempfile
import wave

EMOJI_FONT = "Noto Color Emoji"
PHOTO_SIZE = (640, 480)
PHOTO_BACKGROUND = "#fbf8f1"
BAR_COLOUR = (133, 170, 211)      # the control bar, behind the clock and the speaker icon
SAMPLE_RATE = 22050
SPEECH_SPEED = 145                # words per minute: a little slower than espeak-ng's default
SPEECH_TAIL = 0.12                # seconds of silence kept after the last sound
SILENCE_LEVEL = 96                # samples at or below this count as silence when trimming


def run(args, **kw):
    r = subprocess.run(args, capture_output=True, **kw)
    if r.returncode:
        raise RuntimeError(f"{args[0]} failed ({r.returncode}): {r.stderr.decode('utf-8', 'replace')}")
    return r


def _bar():
    return "rgb(%d,%d,%d)" % BAR_COLOUR


def _render_emoji(text, png, points=160):
    run(["pango-view", "--no-display", f"--font={EMOJI_FONT} {points}", "--background=transparent",
         "--margin=0", "-o", png, f"--text={text}"])


def photo(drawing):
    """A JPEG photograph: the emoji centred on a plain light background, or a colour field."""
    w, h = PHOTO_SIZE
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out.jpg")
        if drawing.startswith("#"):
            run(["convert", "-size", f"{w}x{h}", f"xc:{drawing}", "-strip", "-quality", "90", out])
        else:
            png = os.path.join(tmp, "emoji.png")
            _render_emoji(drawing, png)
            run(["convert", "-size", f"{w}x{h}", f"xc:{PHOTO_BACKGROUND}",
                 "(", png, "-trim", "+repage", "-resize", "560x380", ")",
                 "-gravity", "center", "-composite", "-strip", "-quality", "90", out])
        with open(out, "rb") as f:
            return f.read()


def _wav_bytes(samples):
    """A plain RIFF wave: 16-bit mono PCM, the canonical 44-byte header."""
    data = struct.pack("<%dh" % len(samples), *samples)
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
            + b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, SAMPLE_RATE, SAMPLE_RATE * 2, 2, 16)
            + b"data" + struct.pack("<I", len(data)) + data)


def _read_samples(path):
    with wave.open(path, "rb") as w:
        if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (1, 2, SAMPLE_RATE):
            raise RuntimeError(f"{path}: unexpected wave format")
        raw = w.readframes(w.getnframes())
    return list(struct.unpack("<%dh" % (len(raw) // 2), raw))


def speech(text):
    """A recording of the text in espeak-ng's Polish voice, its trailing silence cut short."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out.wav")
        run(["espeak-ng", "-v", "pl", "-s", str(SPEECH_SPEED), "-w", out, "--stdin"],
            input=text.encode("utf-8"))
        samples = _read_samples(out)
    last = max((i for i, s in enumerate(samples) if abs(s) > SILENCE_LEVEL), default=0)
    end = min(len(samples), last + 1 + int(SPEECH_TAIL * SAMPLE_RATE))
    return _wav_bytes(samples[:end])


# Two short chimes: a rising major third for a correct answer, a soft falling minor third
# for a wrong one. Each note is a sine with its octave, quickly attacked and faded out.
TONES = {
    "good": [(1046.5, 0.13), (1318.5, 0.42)],
    "bad": [(392.0, 0.16), (329.6, 0.45)],
}


def tone(kind):
    with tempfile.TemporaryDirectory() as tmp:
        notes = []
        for i, (freq, length) in enumerate(TONES[kind]):
            note = os.path.join(tmp, f"n{i}.wav")
            run(["sox", "-R", "-D", "-n", "-r", str(SAMPLE_RATE), "-c", "1", "-b", "16", note,
                 "synth", str(length), "sine", str(freq), "sine", str(freq * 2),
                 "remix", "1", "fade", "h", "0.006", str(length), str(length * 0.8)])
            notes.append(note)
        out = os.path.join(tmp, "out.wav")
        run(["sox", "-R", "-D", *notes, out, "gain", "-n", "-6"])
        return _wav_bytes(_read_samples(out))


# The clock face, drawn on a 384-pixel square (twice the 192 grid of the tile rectangles):
# the inner square 62..322 x 64..322 holds the four quarters around the centre (192, 193).
CLOCK_SIDE = 384
CLOCK_CENTRE = (192, 193)
TILE_BOXES = {        # x0, y0, x1, y1 on the 384 square
    0: (0, 0, 384, 64), 1: (0, 322, 384, 384), 2: (0, 64, 62, 322), 3: (322, 64, 384, 322),
    4: (62, 64, 192, 193), 5: (192, 64, 322, 193), 6: (62, 193, 192, 322), 7: (192, 193, 322, 322),
}
FACE_RADIUS = 158
FILL_RADIUS = 122
FILL_COLOUR = "#e53935"


def filled_degrees(tile, digits):
    """How much of the face, from twelve o'clock counter-clockwise, is time left, for a tile bitmap."""
    if digits == 60:
        return 360
    if tile == 4:
        return min(digits, 15) * 6
    if tile == 6 and digits >= 16:
        return 90 + min(digits - 15, 15) * 6
    if tile == 7 and digits >= 31:
        return 180 + min(digits - 30, 15) * 6
    if tile == 5 and digits >= 46:
        return 270 + min(digits - 45, 15) * 6
    return 0


def _clock_draw_args(degrees, full):
    import math
    cx, cy = CLOCK_CENTRE
    args = ["-size", f"{CLOCK_SIDE}x{CLOCK_SIDE}", f"xc:{_bar()}",
            # crown of the stopwatch, green when the time is full
            "-fill", "#43a047" if full else "#90a4ae", "-stroke", "#37474f", "-strokewidth", "4",
            "-draw", "roundrectangle 168,6 216,26 6,6",
            "-draw", f"rectangle 182,24 202,{cy - FACE_RADIUS + 4}",
            # face and rim
            "-fill", "white", "-strokewidth", "12",
            "-draw", f"circle {cx},{cy} {cx},{cy - FACE_RADIUS}"]
    if degrees >= 360:
        args += ["-fill", FILL_COLOUR, "-stroke", "none",
                 "-draw", f"circle {cx},{cy} {cx},{cy - FILL_RADIUS}"]
    elif degrees > 0:
        a = math.radians(degrees)
        x1 = cx - FILL_RADIUS * math.sin(a)
        y1 = cy - FILL_RADIUS * math.cos(a)
        large = 1 if degrees > 180 else 0
        args += ["-fill", FILL_COLOUR, "-stroke", "none",
                 "-draw", f"path 'M {cx},{cy} L {cx},{cy - FILL_RADIUS} "
                          f"A {FILL_RADIUS},{FILL_RADIUS} 0 {large},0 {x1:.3f},{y1:.3f} Z'"]
    # hour marks, outside the sector so that they never change
    args += ["-stroke", "#37474f", "-fill", "none"]
    for h in range(12):
        a = math.radians(h * 30)
        r0, r1 = (128, 148) if h % 3 == 0 else (134, 146)
        args += ["-strokewidth", "7" if h % 3 == 0 else "4", "-draw",
                 "line %.2f,%.2f %.2f,%.2f" % (cx + r0 * math.sin(a), cy - r0 * math.cos(a),
                                               cx + r1 * math.sin(a), cy - r1 * math.cos(a))]
    return args


def clock_tile(tile, digits):
    """One tile bitmap of the clock (24-bit Windows bitmap), cut from the whole face."""
    x0, y0, x1, y1 = TILE_BOXES[tile]
    degrees = filled_degrees(tile, digits)
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out.bmp")
        run(["convert", *_clock_draw_args(degrees, digits == 60),
             "-crop", f"{x1 - x0}x{y1 - y0}+{x0}+{y0}", "+repage",
             "-alpha", "off", "-type", "TrueColor", f"BMP3:{out}"])
        with open(out, "rb") as f:
            return f.read()


def _wave(cx, cy, r, width=16, half_angle=45):
    """A sound wave to the right of (cx, cy): a band of the ring at radius r, with round ends."""
    import math
    angles = [math.radians(a) for a in range(-half_angle, half_angle + 1, 3)]
    outer = [(cx + (r + width / 2) * math.cos(a), cy + (r + width / 2) * math.sin(a)) for a in angles]
    inner = [(cx + (r - width / 2) * math.cos(a), cy + (r - width / 2) * math.sin(a)) for a in angles]
    points = " ".join("%.2f,%.2f" % p for p in outer + inner[::-1])
    ends = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (angles[0], angles[-1])]
    out = ["-draw", f"polygon {points}"]
    for x, y in ends:
        out += ["-draw", "circle %.2f,%.2f %.2f,%.2f" % (x, y, x + width / 2, y)]
    return out


def speaker():
    """The loudspeaker icon: a dark speaker with three white sound waves on the bar's colour."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out.bmp")
        run(["convert", "-size", "256x256", f"xc:{_bar()}",
             "-fill", "#1f2d3d", "-stroke", "#1f2d3d", "-strokewidth", "6",
             "-draw", "stroke-linejoin round polygon 34,96 78,96 140,44 140,212 78,160 34,160",
             "-fill", "white", "-stroke", "none",
             *[a for r in (44, 78, 112) for a in _wave(128, 128, r)],
             "-resize", "128x128", "-alpha", "off", "-type", "TrueColor", f"BMP3:{out}"])
        with open(out, "rb") as f:
            return f.read()


def tool_versions():
    """What the bytes depend on besides the arguments: the tools and the emoji font."""
    parts = []
    for cmd in (["espeak-ng", "--version"], ["sox", "--version"], ["convert", "-version"],
                ["pango-view", "--version"], ["fc-match", "-f", "%{file}", EMOJI_FONT]):
        parts.append(run(cmd).stdout.decode("utf-8", "replace").splitlines()[0])
    font = parts[-1]
    if os.path.exists(font):
        st = os.stat(font)
        parts.append(f"{st.st_size}")
    return "\n".join(parts)
