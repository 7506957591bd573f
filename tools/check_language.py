#!/usr/bin/env python3
"""Checks the language table assets/refdata/language.txt.

* it parses like every reference table (header on line 2, rows from line 3, tab-separated),
  with exactly the columns Key and the fourteen languages, and no duplicate or padded key;
* every row has all fourteen translations, none of them blank;
* each translation keeps the key's format placeholders ({0}, {1}, ...) and colour tags, and has
  no stray brace that would break formatting;
* a translation is not a copy of the English key (except the few words that really are
  spelled the same, ALLOWED_SAME), and scripts match their column (Thai in TH, Hangul in KO...);
* every character can be drawn by the game's fonts (checked when fontconfig finds them);
* every text listed by language_keys.py (the code's texts and the display cells of the other
  tables) is a key of the table.

Usage: check_language.py REFDATA_DIR
"""
import collections
import pathlib
import re
import shutil
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import language_keys  # noqa: E402

LANGUAGES = ["CN", "DE", "ES", "FR", "ID", "IT", "JA", "KO", "PT", "RU", "TH", "TR", "VI", "ZH_TW"]
COLUMNS = ["Key"] + LANGUAGES

# Texts that a language really writes like English, by key.
ALLOWED_SAME = {
    "OK": {"DE", "FR", "ID", "IT", "PT"},
    "Max": {"DE", "FR", "IT"},
    "Train": {"FR"},
    "Missions": {"FR"},
    "Shop": {"DE"},
    "No": {"ES", "IT"},
    "min": {"DE", "ES", "FR", "IT", "PT"},
}

PLACEHOLDER = re.compile(r"\{(\d+)(?::[^{}]*)?\}")
COLOR_OPEN = re.compile(r"<color=(#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?)>")
COLOR_CLOSE = "</color>"

# Languages written in Latin script, which keep people's names as they are.
LATIN_SCRIPT = {"DE", "ES", "FR", "ID", "IT", "PT", "TR", "VI"}

# A cell of these columns must contain at least one character of the script.
SCRIPTS = {
    "CN": re.compile(r"[\u4e00-\u9fff]"),
    "ZH_TW": re.compile(r"[\u4e00-\u9fff]"),
    "JA": re.compile(r"[\u3040-\u30ff\u4e00-\u9fff]"),
    "KO": re.compile(r"[\uac00-\ud7af]"),
    "RU": re.compile(r"[\u0400-\u04ff]"),
    "TH": re.compile(r"[\u0e00-\u0e7f]"),
}


# The game draws text with these font families (see docs/text.md).
FONT_FAMILIES = ["WenQuanYi Micro Hei", "Loma"]


def font_coverage():
    """Code point ranges the game's fonts cover, or None when fontconfig or a font is missing."""
    if not (shutil.which("fc-match") and shutil.which("fc-query")):
        return None
    ranges = []
    for family in FONT_FAMILIES:
        found = subprocess.run(
            ["fc-match", "-f", "%{family}\t%{file}\t%{index}", family],
            capture_output=True, text=True, check=False,
        ).stdout.split("\t")
        if len(found) != 3 or family not in found[0].split(","):
            return None
        charset = subprocess.run(
            ["fc-query", "-i", found[2], "-f", "%{charset}", found[1]],
            capture_output=True, text=True, check=False,
        ).stdout.split()
        for piece in charset:
            first, _, last = piece.partition("-")
            ranges.append((int(first, 16), int(last or first, 16)))
    return ranges


def missing_glyphs(rows, ranges):
    """Problems for characters no font of the game can draw, one per character."""
    problems = {}
    for number, key, _, cells in rows:
        for language in LANGUAGES:
            for char in cells[language]:
                code = ord(char)
                if char not in problems and not any(a <= code <= b for a, b in ranges):
                    problems[char] = (
                        f"language.txt:{number}: {language} of {key!r} has U+{code:04X} "
                        f"{char!r}, which no game font draws"
                    )
    return list(problems.values())


def placeholders(text):
    return collections.Counter(m.group(1) for m in PLACEHOLDER.finditer(text))


def stray_brace(text):
    return "{" in PLACEHOLDER.sub("", text) or "}" in PLACEHOLDER.sub("", text)


def colors(text):
    return sorted(m.group(1).upper() for m in COLOR_OPEN.finditer(text)), text.count(COLOR_CLOSE)


def check_cell(key, language, cell, is_name=False):
    """Problems of one translation, as texts."""
    if cell == "":
        return ["translation is blank"]
    problems = []
    if "\\" in cell.replace("\\n", ""):
        problems.append("holds a backslash other than the line-break escape \\n")
    if placeholders(cell) != placeholders(key):
        want = sorted(placeholders(key).elements())
        got = sorted(placeholders(cell).elements())
        problems.append(f"placeholders {got} differ from the key's {want}")
    if stray_brace(cell):
        problems.append("has a brace that is not part of a {n} placeholder")
    if colors(cell) != colors(key):
        problems.append("colour tags differ from the key's")
    same_allowed = ALLOWED_SAME.get(key, set()) | (LATIN_SCRIPT if is_name else set())
    if cell == key and language not in same_allowed:
        problems.append("is the English key unchanged")
    script = SCRIPTS.get(language)
    if script and language_keys.HAS_LETTER.search(cell) and not script.search(cell):
        problems.append("has no character of the column's script")
    return problems


def check_table(text, names=frozenset()):
    """All problems of the table text, as texts; names are keys that are people's names."""
    errors = []
    try:
        columns, rows, problems = language_keys.parse_table(text, "language.txt")
    except language_keys.TableError as error:
        return [str(error)]
    errors.extend(problems)
    if "\r" in text:
        errors.append("language.txt: has carriage returns; save it with LF line ends")
    if columns != COLUMNS:
        errors.append(f"language.txt: header is {columns}, expected {COLUMNS}")
        return errors
    for number, key, pieces, cells in rows:
        where = f"language.txt:{number}"
        if key == "" or key != key.strip():
            errors.append(f"{where}: key {key!r} is empty or has spaces at its ends")
        if len(pieces) != len(COLUMNS):
            errors.append(f"{where}: {len(pieces)} cells, expected {len(COLUMNS)} (a tab missing or extra?)")
        for language in LANGUAGES:
            for problem in check_cell(key, language, cells[language], key in names):
                errors.append(f"{where}: {language} of {key!r} {problem}")
    return errors


def check_coverage(table_text, refdata):
    try:
        _, rows, _ = language_keys.parse_table(table_text, "language.txt")
        required = language_keys.required_keys(refdata)
    except language_keys.TableError as error:
        return [str(error)]
    keys = {key for _, key, _, _ in rows}
    return [
        f"not translated: {text!r} (from {source}); add a row to language.txt, "
        "see docs/localization.md"
        for text, source in required.items()
        if text not in keys
    ]


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    refdata = pathlib.Path(argv[1])
    path = refdata / "language.txt"
    if not path.exists():
        print(f"{path}: missing")
        return 1
    text = path.read_text(encoding="utf-8")
    try:
        names = language_keys.proper_names(refdata)
    except language_keys.TableError as error:
        print(error)
        return 1
    errors = check_table(text, names) + check_coverage(text, refdata)
    ranges = font_coverage()
    if ranges is None:
        print("note: fonts or fontconfig not found; characters not checked against the fonts")
    elif not errors:
        errors += missing_glyphs(language_keys.parse_table(text, "language.txt")[1], ranges)
    for error in errors:
        print(error)
    print(f"language check: {text.count(chr(10))} line(s), {len(errors)} problem(s)")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
