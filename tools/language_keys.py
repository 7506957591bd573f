#!/usr/bin/env python3
"""Lists every text the player can see, i.e. every key the language table must translate.

Four sources:
  * the fixed texts the game code puts on screen (CODE_TEXTS below; keep it in step with the
    code when a new label, tip or format text is added),
  * text literals handed straight to the localized text calls in game/ (TEXT_CALL below),
  * texts authored in window layouts and prefabs (assets/ui, assets/Prefab: the `text` of a
    text component and the `key` of a LangProxy, which the game translates), and
  * the display-text cells of the other reference tables (DISPLAY_COLUMNS below), read from
    assets/refdata/*.txt, so the list follows the design data whenever it changes.

Usage: language_keys.py [REFDATA_DIR]    prints one key per line, with its source after a tab.
The same table reader is used by check_language.py.
"""
import json
import pathlib
import re
import sys

FIELD_LINE = 2
CONTENT_LINE = 3

# Texts shown by the code, grouped by the screen that shows them.
CODE_TEXTS = [
    # short message tips
    "No Ad Ready!",
    "Not much diamonds",
    "Please wait AD count reset!",
    "Not AD Ready,Please Wait!",
    "Free Ads:",
    "Get {0} Cash!",
    "Get {0} Boost!",
    # station titles and the floor panel
    "Axe Logging Yard",
    "Saw Logging Yard",
    "Gear Logging Yard",
    "Furniture",
    "Instrument",
    "Ornament",
    "Equipment",
    "level {0} Unlock :",
    "Accelerate when reaching Level {0}",
    "LV:{0}",
    "Max",
    "Free",
    "You need to unlock the previous production line first.",
    # stage window
    "LEVEL {0}",
    "Profit x{0}",
    # research and managers
    "LV {0}",
    "level+{0}",
    "min",
    "Lv {0}",
    # flying reward window
    "Free Cash",
    "Auto Collect",
    "AUTO COLLECT IN ALL FACTORIES FOR 10 MIN!",
    "Boost",
    "SPEED UP YOUR PRODUCTION FOR 5 MIN!",
    # achievements and missions
    "Reward: Lumberyard profit X{0}",
    "Reward: Robotic Arm profit X{0}",
    "Reward: Manufacturing Machine profit X{0}",
    "Play for {0}m",
    "Earn {0} cash",
    "Spend {0} cash",
    # shop sections and research tabs
    "Time Warps",
    "Speed Boosts",
    "Epic Research",
    # tips, gift and treasure windows
    "GO",
    "OK",
    "RANDOM GIFT",
    "Forest Treasure",
    "Great, we've dug up the treasure, and now we can sell it for money!",
    # main HUD
    "New Line",
    "Under Construction",
    # office and hire-truck windows
    "Truck",
    "Train",
    "Quantity + 1",
    "Capacity + 1",
    "Buy a truck first",
    "Buy a train first",
    "load:{0}",
]

# Reference-table columns whose cells are shown to the player (file name -> columns).
DISPLAY_COLUMNS = {
    "achievement": ["Desc"],
    "ceo": ["Name", "Desc"],
    "ceoskill": ["Desc"],
    "mission": ["Desc"],
    "shop": ["Desc"],
    "tipgift": ["Desc"],
    "tipguide": ["Desc"],
    "upgrade": ["Name", "Desc"],
}

# Columns holding people's names: Latin-script languages keep them as written.
PROPER_NAME_COLUMNS = {
    "ceo": ["Name"],
}

HAS_LETTER = re.compile(r"[^\W\d_]")
HAS_WORD = re.compile(r"[^\W\d_]{2,}")
MARKUP = re.compile(r"</?color(?:=[^>]*)?>|\{\d+(?::[^{}]*)?\}")


def shows_words(text):
    """True when the text has a word (two letters or more) besides colour tags and placeholders.

    So "x{0}", "X2" and "<color=#00FF00>{0}</color>/{1}" need no translation.
    """
    return bool(HAS_WORD.search(MARKUP.sub("", text)))

# A call that shows its text argument translated (possibly spread over several lines), with
# the string literals among its arguments.
TEXT_CALL = re.compile(
    r"\b(?:Util|UIUtil|RefLanguage|TipWindow|MsgTipWindow|QuillMsgTipWindow)\b"
    r"[\w:.>()\s-]{0,40}?\b(?:SetText|SetTextFormat|GetValue|GetValueParam|ShowTip)\s*\(([^;]*)"
)
STRING_LITERAL = re.compile(r'(?<![A-Za-z0-9_])"((?:[^"\\]|\\.)*)"')


class TableError(Exception):
    pass


def parse_table(text, name="table"):
    """Reads a reference table the way the game does.

    Returns (columns, rows, problems): rows is a list of (line number, raw key, list of raw
    pieces, dict column -> trimmed cell) in file order; problems lists what the game would log
    or silently drop (short lines, duplicate keys, missing header).
    """
    problems = []
    columns = None
    rows = []
    seen = {}
    lines = [piece for piece in text.split("\n") if piece != ""]
    for number, line in enumerate(lines, 1):
        if line.strip() == "":
            continue
        if number == FIELD_LINE:
            columns = [piece.strip() for piece in line.split("\t")]
            if not columns:
                raise TableError(f"{name}: header line {FIELD_LINE} has no column")
            continue
        if number < CONTENT_LINE:
            continue
        if columns is None:
            raise TableError(f"{name}: no header on line {FIELD_LINE}")
        pieces = line.split("\t")
        if len(pieces) < 2 and len(pieces) < len(columns):
            problems.append(f"{name}:{number}: line has a single cell and is skipped as empty")
            continue
        cells = {
            column: (pieces[i].strip() if i < len(pieces) else "")
            for i, column in enumerate(columns)
        }
        key = pieces[0]
        if key in seen:
            problems.append(
                f"{name}:{number}: key {key!r} already defined on line {seen[key]}; "
                "the later row is dropped"
            )
            continue
        seen[key] = number
        rows.append((number, key, pieces, cells))
    if columns is None:
        raise TableError(f"{name}: no header on line {FIELD_LINE}")
    return columns, rows, problems


def read_table(path):
    return parse_table(path.read_text(encoding="utf-8"), path.name)


def table_keys(refdata, columns_by_table=None):
    """Yields (text, source) for every display cell of the other tables."""
    for table, wanted in (columns_by_table or DISPLAY_COLUMNS).items():
        path = refdata / f"{table}.txt"
        if not path.exists():
            continue
        columns, rows, _ = read_table(path)
        for number, _key, _pieces, cells in rows:
            for column in wanted:
                if column not in columns:
                    continue
                text = cells[column]
                if shows_words(text):
                    yield text, f"{table}.txt:{number} {column}"


def code_keys(game_dir):
    """Yields (text, source) for literals passed to the localized text calls in game code."""
    for path in sorted(game_dir.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = path.read_text(encoding="utf-8")
        for call in TEXT_CALL.finditer(source):
            number = source.count("\n", 0, call.start()) + 1
            for literal in STRING_LITERAL.finditer(call.group(1)):
                text = bytes(literal.group(1), "utf-8").decode("unicode_escape")
                if shows_words(text):
                    yield text, f"{path.relative_to(game_dir.parent)}:{number}"


# Scene/ is not read: it holds development showcases whose sample texts are in every language.
LAYOUT_FOLDERS = ["ui", "Prefab"]


def _layout_texts(node):
    """Yields the translated texts of one JSON object tree (components' `text` and `key`)."""
    if isinstance(node, dict):
        kind = node.get("type")
        if isinstance(kind, str):
            field = "key" if kind == "LangProxy" else "text"
            value = node.get(field)
            if isinstance(value, str):
                yield value
        for child in node.values():
            yield from _layout_texts(child)
    elif isinstance(node, list):
        for child in node:
            yield from _layout_texts(child)


def layout_keys(assets):
    """Yields (text, source) for every text authored in the layouts and prefabs."""
    for folder in LAYOUT_FOLDERS:
        for path in sorted((assets / folder).rglob("*.json")):
            try:
                tree = json.loads(path.read_text(encoding="utf-8"))
            except (OSError, ValueError) as error:
                raise TableError(f"{path}: cannot read layout: {error}") from error
            for text in _layout_texts(tree):
                if shows_words(text):
                    yield text, str(path.relative_to(assets))


def proper_names(refdata):
    """The keys that are people's names."""
    return {text for text, _ in table_keys(refdata, PROPER_NAME_COLUMNS)}


def required_keys(refdata):
    """Every key the language table must hold, each once, with where it comes from."""
    found = {}
    for text in CODE_TEXTS:
        found.setdefault(text, "game code")
    game_dir = refdata.resolve().parent.parent / "game"
    if game_dir.is_dir():
        for text, source in code_keys(game_dir):
            found.setdefault(text, source)
    for text, source in layout_keys(refdata.resolve().parent):
        found.setdefault(text, source)
    for text, source in table_keys(refdata):
        found.setdefault(text, source)
    return found


def main(argv):
    refdata = pathlib.Path(argv[1] if len(argv) > 1 else "assets/refdata")
    try:
        keys = required_keys(refdata)
    except TableError as error:
        print(error, file=sys.stderr)
        return 1
    for text, source in keys.items():
        print(f"{text}\t{source}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
