"""What the module's settings page looks like after a series of user actions.

The soak only clicks, types, selects and steps controls that are enabled, because the host
refuses a script line on a disabled control. The page's rules (level against category sets,
what the level or the category allows of the association, the expression form, hints, devices,
the reaction-time switch) are replayed here on plain values.

A training writes the level, the pace and, in category-set mode, the category back into the
page without running any rule, so afterwards the level and the category are not known in
advance. The page is therefore kept as the set of every state it may be in; a control is used
only when it is enabled in all of them, and a state value is compared with the real page (the
host's control-tree dump) only when all states agree on it.
"""

LEVEL_MIN, LEVEL_MAX = 1, 33
CATEGORIES = 27
# Above this level the association is always given.
LAST_FREE_ASSOCIATION_LEVEL = 11
FIRST_DESCRIPTION_CATEGORY = 9   # the two "Okreslenia" sets
FIRST_INFLECTION_CATEGORY = 11   # the sixteen "Odmiana rzecz." sets

# Check boxes: the model's key, the control's name on the page.
CHECK_BOXES = {
    "ck_poziom": "CkPoziom",
    "ck_zestawy": "CkZestawy",
    "ck_litera": "CkLitera",
    "ck_sylaba": "CkSylaba",
    "ck_podpis": "CkPodpis",
    "ck_skoj": "CkSkojarzenie",
    "ck_pss": "CkPrezentacjaSluchowaSkojarzenia",
    "ck_psn": "CkPrezentacjaSluchowaNazwy",
    "ck_reakcja": "CkCzasReakcji",
    "ck_wzrokowa": "CkInformacjaWzrokowa",
    "ck_sluchowa": "CkInformacjaSluchowa",
    "ck_zmiana": "CkInformacjaZmianyPoziomu",
    "ck_klaw": "CkKlawiatura",
    "ck_panel": "CkPanel",
    "ck_mysz": "CkMysz",
    "ck_ekran": "CkEkran",
}
# Enabled states that the rules change: the model's key, the control's name.
ENABLED = {
    "en_epoziom": "EPoziom",
    "en_udpoziom": "UDPoziom",
    "en_cbkat": "CBKategoria",
    "en_skoj": "CkSkojarzenie",
    "en_pss": "CkPrezentacjaSluchowaSkojarzenia",
    "en_lskoj": "LSkojarzenia",
    "en_cbpowtorzen": "CBLiczbaPowtorzen",
    "en_psn": "CkPrezentacjaSluchowaNazwy",
    "en_lnazwy": "LNazwy",
    "en_cbpowt": "CBLiczbaPowt",
    "en_ereakcja": "ECzasReakcji",
    "en_udreakcja": "UDCzasReakcji",
}
HINTS = ("ck_litera", "ck_sylaba", "ck_podpis")
DEVICES = ("ck_klaw", "ck_panel", "ck_mysz", "ck_ekran")

# Numeric edits: name -> (state key or None, minimum, maximum).
EDITS = {
    "EPoziom": ("pos", 1, 33),
    "ECzasTreningu": ("tt", 5, 60),
    "ECzasReakcji": ("rt", 10, 120),
    "EPoziomWyzszy": (None, 15, 100),
    "EPoziomNizszy": (None, 0, 85),
}
# Up-downs: name -> (state key or None, minimum, maximum, step, enabled key or None).
UPDOWNS = {
    "UDPoziom": ("pos", 1, 33, 1, "en_udpoziom"),
    "UDCzasTreningu": ("tt", 5, 60, 1, None),
    "UDCzasReakcji": ("rt", 10, 120, 5, "en_udreakcja"),
    "UDPoziomWyzszy": (None, 15, 100, 1, None),
    "UDPoziomNizszy": (None, 0, 85, 1, None),
}
# Combo boxes: name -> (item count, enabled key or None).
COMBOS = {
    "CBInfoPanel": (3, None),
    "CBSzybkosc": (3, None),
    "CBKategoria": (CATEGORIES, "en_cbkat"),
    "CBLiczbaPowtorzen": (5, "en_cbpowtorzen"),
    "CBLiczbaPowt": (5, "en_cbpowt"),
}
RADIOS = {"RBNazywanie": ("naming", True), "RBPowtarzanie": ("naming", False),
          "RBNadzorowany": ("supervised", True), "RBSamodzielny": ("supervised", False)}


def initial_state():
    """The page as the module builds it."""
    s = {k: False for k in CHECK_BOXES}
    s.update(ck_poziom=True, ck_litera=True, ck_skoj=True, ck_wzrokowa=True, ck_klaw=True, ck_mysz=True)
    s.update({k: True for k in ENABLED})
    s.update(en_cbkat=False, en_cbpowtorzen=False, en_cbpowt=False, en_ereakcja=False, en_udreakcja=False)
    s.update(naming=True, supervised=True, pos=1, cat=0, tt=30, rt=30)
    return s


class _Rules:
    """The page's handlers on one concrete state. Setting a check box from code runs its click
    handler when the tick really changes, as a user's click would."""

    def __init__(self, s):
        self.s = s

    def set_check(self, key, value):
        if self.s[key] == value:
            return
        self.s[key] = value
        self.clicked(key)

    def clicked(self, key):
        s = self.s
        if key == "ck_poziom":
            s["en_epoziom"] = s["en_udpoziom"] = s["ck_poziom"]
            self.update_dependencies()
        elif key == "ck_zestawy":
            sets = s["ck_zestawy"]
            s["en_cbkat"] = sets
            s["en_udpoziom"] = s["en_epoziom"] = not sets
            self.set_check("ck_poziom", not sets)
        elif key in HINTS:
            if s[key]:
                for other in HINTS:
                    if other != key:
                        self.set_check(other, False)
        elif key == "ck_skoj":
            if s["ck_skoj"]:
                s["en_pss"] = s["en_lskoj"] = True
                s["en_cbpowtorzen"] = s["ck_pss"]
            else:
                self.set_check("ck_pss", False)
                s["en_pss"] = s["en_lskoj"] = s["en_cbpowtorzen"] = False
        elif key == "ck_pss":
            s["en_cbpowtorzen"] = s["ck_pss"]
        elif key == "ck_reakcja":
            s["en_ereakcja"] = s["en_udreakcja"] = s["ck_reakcja"]

    def device_clicked(self, key):
        self.clicked(key)
        if not any(self.s[d] for d in DEVICES):
            self.set_check(key, True)

    def naming_selected(self):
        s = self.s
        s["en_skoj"] = s["en_psn"] = s["en_lnazwy"] = True
        s["en_cbpowt"] = False
        if s["ck_poziom"] and s["pos"] > LAST_FREE_ASSOCIATION_LEVEL:
            self.set_check("ck_skoj", True)
            s["en_skoj"] = False
        self.update_dependencies()

    def repetition_selected(self):
        s = self.s
        s["en_skoj"] = False
        self.set_check("ck_skoj", False)
        s["en_cbpowt"] = True
        s["en_psn"] = s["en_lnazwy"] = False
        self.update_dependencies()

    def update_dependencies(self):
        s = self.s
        if s["ck_poziom"]:
            s["en_cbkat"] = False
            self.set_check("ck_zestawy", False)
        else:
            s["en_cbkat"] = True
            self.set_check("ck_zestawy", True)

        def free_all():
            s["en_skoj"] = s["en_pss"] = s["en_lskoj"] = True

        if s["ck_poziom"]:
            if s["pos"] <= LAST_FREE_ASSOCIATION_LEVEL:
                free_all()
            else:
                self.set_check("ck_skoj", True)
                s["en_skoj"] = False
                self.set_check("ck_pss", False)
                s["en_pss"] = False
                s["en_lskoj"] = False
        elif s["ck_zestawy"]:
            i = s["cat"]
            if i < FIRST_DESCRIPTION_CATEGORY:
                free_all()
            elif i < FIRST_INFLECTION_CATEGORY:
                self.set_check("ck_skoj", True)
                s["en_skoj"] = False
                s["en_pss"] = s["en_lskoj"] = True
            else:
                self.set_check("ck_skoj", True)
                s["en_skoj"] = False
                self.set_check("ck_pss", True)
                s["en_pss"] = False
                s["en_lskoj"] = False
        s["en_lskoj"] = s["en_pss"]
        s["en_cbpowtorzen"] = s["ck_pss"]


def valid_number(text, lo, hi):
    """The value an edit keeps when it is left with `text`, or None when the page refuses it
    (and shows an error box)."""
    t = text.strip(" \t\r\n\x00\x0b\x0c")
    if not t or any(c not in "0123456789" for c in t):
        return None
    v = int(t)
    return v if lo <= v <= hi else None


class PageModel:
    """The set of states the page may be in."""

    def __init__(self):
        self.states = [initial_state()]

    # --- what may be done -------------------------------------------------------------

    def all(self, key):
        return all(s[key] for s in self.states)

    def known(self, key):
        """The value every state agrees on, or None."""
        values = {s[key] for s in self.states}
        return values.pop() if len(values) == 1 else None

    def enabled(self, control):
        """The control is enabled in every possible state."""
        for key, name in ENABLED.items():
            if name == control:
                return self.all(key)
        return True

    # --- user actions -------------------------------------------------------------------

    def _each(self, action):
        out, seen = [], set()
        for s in self.states:
            s = dict(s)
            action(s)
            key = tuple(s.values())
            if key not in seen:
                seen.add(key)
                out.append(s)
        self.states = out

    def click(self, control):
        """A click on a check box or a radio button (which must be enabled)."""
        key = next((k for k, n in CHECK_BOXES.items() if n == control), None)
        if key is not None:
            def act(s):
                s[key] = not s[key]
                r = _Rules(s)
                if key in DEVICES:
                    r.device_clicked(key)
                else:
                    r.clicked(key)
            self._each(act)
            return
        field, value = RADIOS[control]

        def act(s):
            if s[field] == value:
                return  # already selected: no handler
            s[field] = value
            if field == "naming":
                r = _Rules(s)
                r.naming_selected() if value else r.repetition_selected()
        self._each(act)

    def type(self, edit, text):
        """Typing `text` into an edit and leaving it. True when the page takes it; False when
        it shows an error box (and keeps the previous text)."""
        key, lo, hi = EDITS[edit]
        v = valid_number(text, lo, hi)
        if v is None:
            return False
        if key is not None:
            self._each(lambda s: s.__setitem__(key, v))
        return True

    def updown(self, name, up):
        key, lo, hi, step, _ = UPDOWNS[name]
        if key is None:
            return

        def act(s):
            s[key] = max(lo, min(hi, s[key] + (step if up else -step)))
            if name == "UDPoziom":
                _Rules(s).update_dependencies()
        self._each(act)

    def select(self, combo, index):
        if combo != "CBKategoria":
            return

        def act(s):
            s["cat"] = index
            _Rules(s).update_dependencies()
        self._each(act)

    def after_training(self):
        """The training wrote the level (and in category-set mode the category) into the page:
        every value is possible now."""
        rest = {}
        for s in self.states:
            free = ("pos", "cat") if s["ck_zestawy"] else ("pos",)
            rest.setdefault(tuple((k, v) for k, v in s.items() if k not in free), s)
        out = []
        for s in rest.values():
            cats = range(CATEGORIES) if s["ck_zestawy"] else [s["cat"]]
            for pos in range(LEVEL_MIN, LEVEL_MAX + 1):
                for cat in cats:
                    out.append(dict(s, pos=pos, cat=cat))
        self.states = out

    # --- comparison with the real page ---------------------------------------------------

    def mismatches(self, controls):
        """Differences between the certain part of the model and the page's controls as the
        host dumped them (a dict: control name without the module prefix -> dump entry)."""
        out = []

        def compare(what, control, field, expected):
            c = controls.get(control)
            if c is None:
                out.append(f"{control} is missing from the page")
            elif field in c and c[field] != expected:
                out.append(f"{control} {what} is {c[field]!r}, the page's rules give {expected!r}")

        for key, name in CHECK_BOXES.items():
            v = self.known(key)
            if v is not None:
                compare("checked", name, "checked", v)
        for key, name in ENABLED.items():
            v = self.known(key)
            if v is not None:
                compare("enabled", name, "enabled", v)
        for name, (field, value) in RADIOS.items():
            v = self.known(field)
            if v is not None:
                compare("checked", name, "checked", v == value)
        for name, key in (("UDPoziom", "pos"), ("UDCzasTreningu", "tt"), ("UDCzasReakcji", "rt")):
            v = self.known(key)
            if v is not None:
                compare("position", name, "position", v)
        v = self.known("cat")
        if v is not None:
            compare("item", "CBKategoria", "itemIndex", v)
        return out
