"""Reads a scenario text the way the module does and names every resource it will ask for.

The module never lists what it needs: it builds entry names from the words of the scenario
while it loads it, checks them once, and builds more of them while a training plays. This
file follows those rules so that the sample builder can put exactly those entries in the
archive, and so that the tests can check an archive against the scenario it holds.

All texts here are Python str; the archive holds them in Windows-1250.
"""

from dataclasses import dataclass, field

LEVEL_MAX = 33          # the highest level of the settings page
BLOCK_COUNT = 44
SEPARATORS = " \t\r\n\v\f"
MAX_TOKENS = 17

DECLENSION_FOLDER = "wav\\_odmiana_rzeczownikow\\"

# Entries the training form plays or shows by fixed name.
INSTRUCTION = "Proszę powiedzieć, kto lub co to jest.wav"
TIMEOUT = "minął czas.wav"
PING_GOOD = "_ping_dobrze.wav"
PING_BAD = "_ping_zle.wav"
SPEAKER = "std\\_głośnik.bmp"

# Picture names that the image view shows as a plain colour field (name -> RGB).
COLOURS = {
    "zielony": (88, 191, 13),
    "czarny": (0, 0, 0),
    "czerwony": (230, 0, 0),
    "biały": (255, 255, 255),
    "żółty": (255, 255, 0),
    "szary": (192, 192, 192),
    "popielaty": (210, 210, 210),
    "brązowy": (149, 82, 0),
    "pomarańczowy": (255, 152, 26),
}

NAMING, TEXT, PREFIXED, DECLENSION = "naming", "text", "prefixed", "declension"


def line_format(block):
    """How the item lines of a block are read, by its index."""
    if block <= LEVEL_MAX - 20:          # 0..13
        return NAMING
    if block <= LEVEL_MAX - 17:          # 14..16
        return TEXT
    if block <= LEVEL_MAX - 8 or block == LEVEL_MAX - 6:   # 17..25, 27
        return NAMING
    if block == LEVEL_MAX - 7:           # 26
        return PREFIXED
    return DECLENSION                    # 28..43


def task_kind(block):
    """The presentation kind of a block's tasks: 1 naming, 2 word after, 3 word before, 4 declension.

    Blocks 0..16 are levels 1..17; blocks 17..43 are category sets 1..27, and blocks 28..43
    are levels 18..33 as well (kind 4 either way)."""
    if block <= 10:
        return 1
    if block <= 13:
        return 3
    if block <= 16:
        return 2
    category = block - 16
    if category < 10:
        return 1
    if category == 10:
        return 2
    if category == 11:
        return 3
    return 4


def tokens_of(line):
    out, cur = [], []
    for ch in line:
        if ch in SEPARATORS:
            if cur:
                out.append("".join(cur))
                cur = []
        else:
            cur.append(ch)
    if cur:
        out.append("".join(cur))
    return out[:MAX_TOKENS]


def cleaned(token):
    """The token read as a spelled word: marks and markup left out, "_" as a blank."""
    out = []
    for ch in token:
        if ch in ".!?,()/|":
            continue
        out.append(" " if ch == "_" else ch)
    return "".join(out)


def gap_form(token):
    """"|" hides up to the next "_"; every "_" becomes "..." and three blanks."""
    out, visible = [], True
    for ch in token:
        if ch == "_":
            out.append("...  ")
            visible = True
            out.append(" ")
        elif ch == "|":
            visible = False
        elif visible and ch not in ".!?,()/|":
            out.append(ch)
    return "".join(out)


@dataclass
class Item:
    picture: str = ""
    texts: list = field(default_factory=list)
    phrases: list = field(default_factory=list)
    names: list = field(default_factory=list)
    gap_phrases: list = field(default_factory=list)
    recordings: list = field(default_factory=list)
    line: int = 0

    def add_name(self, name):
        if name:
            self.names.append(name)

    @property
    def parts(self):
        return len(self.texts) + len(self.phrases)

    def recording(self, i):
        return self.recordings[i] if 0 <= i < len(self.recordings) else ""

    def phrase(self, i):
        return self.phrases[i] if 0 <= i < len(self.phrases) else ""

    def text(self, i):
        return self.texts[i] if 0 <= i < len(self.texts) else ""


class ScenarioError(ValueError):
    pass


def parse(text):
    """Blocks of items, as the loader builds them from the scenario text."""
    blocks = []
    numbered = []
    for lineno, line in enumerate(text.split("\n"), 1):
        t = tokens_of(line)
        if not t:
            continue
        if t[0] in ("POZIOM", "ZESTAWY"):
            blocks.append([])
            continue
        if not blocks:
            raise ScenarioError(f"line {lineno}: item line before the first block")
        fmt = line_format(len(blocks) - 1)
        item = Item(line=lineno)
        n = len(t)
        item.picture = cleaned(t[-1])

        def number(tok):
            k = numbered.count(tok)
            numbered.append(tok)
            return f"{tok}#{k}" if k else tok

        if fmt == NAMING:
            for i in range(1, n - 2):
                item.phrases.append(cleaned(t[i]))
                item.gap_phrases.append(gap_form(t[i]))
            item.add_name(t[n - 2] if n >= 2 else "")
        elif fmt == TEXT:
            if n > 2:
                t[2] = number(t[2])
            item.add_name(t[1] if n > 1 else "")
            for i in range(2, n - 1):
                item.texts.append(cleaned(t[i]))
        elif fmt == PREFIXED:
            if n > 2:
                t[2] = number(t[2])
            item.texts.append(cleaned(t[2]) if n > 2 else "")
            item.add_name(t[1][1:] if n > 1 else "")
            if n > 3:
                item.picture = t[3][1:]
        else:
            for k in range(1, n):
                if "(" in t[k]:
                    item.picture = t[k].replace("(", "").replace(")", "").strip(" ")
                    n = k
                    break
            for i in range(1, n - 1):
                item.gap_phrases.append(t[i])
                item.phrases.append(cleaned(t[i]))
            item.add_name(t[n - 1] if n >= 1 else "")
        blocks[-1].append(item)

    for block in blocks:
        for item in block:
            item.picture = "v:\\" + item.picture + ".jpg"
            build_recordings(item)
    return blocks


def build_recordings(item):
    for name in item.names:
        item.recordings.append("w:\\" + name + ".wav")
    for word in item.phrases if item.phrases else item.texts:
        item.recordings.append("w:\\" + word + ".wav")
    item.recordings.append("w:\\" + " ".join(item.phrases).strip(" ") + ".wav")


def _unnumbered(name):
    for suffix in ("#1", "#2", "#3"):
        name = name.replace(suffix, "")
    return name


def _drop_hash(name, from_pos=0):
    """Removes a "#" at from_pos or later together with the character after it."""
    i = name.find("#", from_pos)
    return name if i < 0 else name[:i] + name[i + 2:]


def _bare(recording):
    """A recording name without its "w:\\" folder and ".wav"."""
    if recording.startswith("w:\\"):
        recording = recording[3:]
    return recording[:-4] if recording.endswith(".wav") else recording


def combined_recording(block, item):
    """The one recording that speaks the association word and the name together, or None."""
    r0, r1 = _bare(_unnumbered(item.recording(0))), _bare(_unnumbered(item.recording(1)))
    if 11 <= block <= 13 or block == 27:
        return "w:\\" + r1 + " " + r0 + ".wav"
    if 14 <= block <= 16 or block == 26:
        return "w:\\" + r0 + " " + r1 + ".wav"
    return None


def looked_up(block, item):
    """Every (name, alternative) pair that the missing-resources check looks up for an item.

    An alternative of None means the name has none. The check also looks up the picture."""
    pairs = [(item.picture, item.picture.replace("v:\\", "fot\\"))]
    n = item.parts
    if block > 27:
        pairs.append((item.recording(0).replace("w:\\", DECLENSION_FOLDER), None))
        joined = " ".join(item.phrases[:n]).strip(" ").replace(" ", "_")
        pairs.append((DECLENSION_FOLDER + joined + ".wav", None))
        return pairs

    def plain(name):
        name = _unnumbered(name.replace("wav\\", "w:\\"))
        return (name, name.replace("w:\\", "wav\\"))

    for k in range(n):
        pairs.append(plain(item.recording(k)))
        if item.phrase(k):
            pairs.append(plain("w:\\" + item.phrase(k) + ".wav"))
        if item.text(k):
            pairs.append(plain("w:\\" + item.text(k) + ".wav"))
    combined = combined_recording(block, item)
    if combined:
        pairs.append(plain(combined))
    return pairs


def played(block, item):
    """Recordings that a training may play for an item, in the form the archive holds them.

    The archive keeps recordings under "wav\\" only, so the association recording is never found
    under "w:\\" and every presentation uses the "wav\\" (or declension folder) names."""
    kind = task_kind(block)
    out = set()
    rec = [_drop_hash(item.recording(i), 2) for i in range(5)]

    def wav(name):
        return name.replace("w:\\", "wav\\")

    def declension(name):
        return wav(name).replace("wav\\", DECLENSION_FOLDER).replace(" ", "_")

    for part in range(max(item.parts, 1)):
        a = "w:\\" + (item.phrase(part) or item.text(0)) + ".wav"
        named = set()
        if item.recording(part) == a:
            named.add(item.recording(part))
        elif item.recording(part + 1) == a:
            named.add(item.recording(part + 1))
        named.add(item.recording(0))                  # association switched off
        named = {_drop_hash(r, 2) for r in named if r}
        if kind == 1:
            out |= {wav(r) for r in named}
        elif kind in (2, 3):
            out |= {wav(rec[0]), wav(rec[1])}
        else:
            k = item.parts + 1
            if not 0 <= k <= 4:
                k = 3
            out.add(declension(rec[k]))
            out.add(declension(rec[0]))
    # The recorded name, alone or with its association word.
    if kind == 1 and item.recording(0):
        out.add(wav(item.recording(0)))
    elif kind in (2, 3):
        first, second = (1, 0) if kind == 3 else (0, 1)
        a = _drop_hash(item.recording(first))[:32]
        b = _drop_hash(item.recording(second))[:32]
        out.add(wav(a[:-4] + " " + b[3:]))
    elif kind == 4:
        out.add(declension(item.recording(0)))
    out.discard("wav\\.wav")
    return out


def required_entries(blocks):
    """Every entry name the module may ask for, with the item that needs it (or None).

    Where a name has an alternative, the archive holds the alternative ("fot\\", "wav\\"):
    those names are plain relative paths, so the archive can be unpacked anywhere."""
    needed = {}
    for b, block in enumerate(blocks):
        for item in block:
            for name, alt in looked_up(b, item):
                needed.setdefault(alt or name, (b, item))
            for name in played(b, item):
                needed.setdefault(name, (b, item))
    for fixed in (INSTRUCTION, TIMEOUT, PING_GOOD, PING_BAD, SPEAKER):
        needed.setdefault(fixed, None)
    for name in clock_tile_names():
        needed.setdefault(name, None)
    needed.setdefault("kwz_Nomiga.txt", None)
    return needed


def clock_tile_digits(tile, state):
    """The number in the bitmap name of a clock tile in a state 0..60."""
    s = state
    if s == 60:
        return 60 if tile in (0, 4, 5, 6, 7) else 0
    if tile in (0, 1, 2, 3):
        return 0
    if tile == 4:
        return s if s <= 15 else 16
    if tile == 5:
        return s if s >= 46 else 0
    if tile == 6:
        return 0 if s <= 15 else (s if s <= 30 else 31)
    # tile 7
    if s <= 30:
        return 0
    if s <= 49:
        return s
    if s == 50:
        return 49
    if s <= 55:
        return 51
    return 56


def clock_tile_name(tile, digits):
    return f"std\\clock_{tile}_{digits:02X}.bmp"


def clock_tile_names():
    return sorted({clock_tile_name(t, clock_tile_digits(t, s)) for t in range(8) for s in range(61)})


def speech_text(entry):
    """What a recording says, from its entry name."""
    name = entry[:-4]
    if name.startswith(DECLENSION_FOLDER):
        return name[len(DECLENSION_FOLDER):].replace("_", " ")
    if name.startswith("wav\\"):
        return name[4:]
    return name
