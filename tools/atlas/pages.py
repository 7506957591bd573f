"""Which page of the interface atlas holds each sprite.

The atlas is split into pages by where the game shows a sprite, so that only what is on screen
takes memory: the page "UI" (the main screen and the world, always on screen) stays loaded, the
other pages are loaded when something on screen first needs one of their sprites and released a
while after nothing does. Where a sprite is shown is read from the content and the code that
name it, so a new sprite finds its page without an entry here:

- named by the main screen, the world's prefabs or the code that runs the world and the HUD:
  the page "UI";
- named only by the mini-game: "UI_MiniGame";
- named by two or more windows (frames, headers, close and advertisement buttons): "UI_Window";
- named by one window only: packed with the others of its window into the pages "UI_1",
  "UI_2", ... (a window's own sprites stay together on one page). A window is the files that
  name its sprites: its layout, its code, the design table of its rows. Code and tables that
  name a sprite with one layout only are taken for parts of that layout's window;
- named nowhere the scan can see: "UI_Other". A numbered sprite named nowhere ("ranking7",
  "shop_timewarp_3": code builds the name from a number) goes where the others of its series
  that are named go.

FAMILIES overrides the scan for sprites whose names the code builds, where the literal names
the scan would see say little (a station's prefab names its first product picture, but the
world only shows products while a station prints).
"""
import fnmatch
import pathlib
import re

# Content and code that is on screen all the time: the HUD windows, the world and its effects,
# and the panel over each station.
RESIDENT = (
    "assets/ui/Win_MainWindow.json",
    "assets/ui/Win_TopDataWindow.json",
    "assets/ui/Prefab/UIRoot.json",
    "assets/ui/Prefab/WindowMask.json",
    "assets/ui/Prefab/FloorUI.json",
    "game/ui/windows/floor/*",
    "assets/Prefab/*",
    "game/ui/hud/*",
    "game/world/*",
    "game/effects/*",
    "game/tutorial/*",
    "game/boot/*",
    "engine/*",
    "app/*",
)
MINIGAME = (
    "assets/ui/Win_MiniGame*",
    "assets/Prefab/MiniGame/*",
    "game/minigame/*",
    "game/world/minigame/*",
    "game/ui/windows/minigame/*",
)
# Everything else that may name a sprite; each file is one place, except code, where a folder
# of game/ui/windows (one window and its parts) is one place.
SCANNED = ("assets/ui/*.json", "assets/ui/Prefab/*.json", "assets/Prefab/*", "assets/refdata/*.txt",
           "game/*", "engine/*", "app/*")
CODE_SUFFIXES = (".cpp", ".h")
FAMILIES = {
    # Product pictures: "<product>_<skin>", shown by windows and by a station while it prints.
    "UI_Products": re.compile(r"^(Axe|Chainsaws|Equipment|Furniture|Gear|Instrument|Navyblue|Orange|Ornament|Yellow)_\d+$"),
}
RESIDENT_PAGE = "UI"
SHARED_PAGE = "UI_Window"
MINIGAME_PAGE = "UI_MiniGame"
OTHER_PAGE = "UI_Other"

_NUMBERED = re.compile(r"^(.*?)\d+$")
_QUOTED = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
_CELL = re.compile(r"[^\t\r\n]+")


def _matches(rel, patterns):
    return any(fnmatch.fnmatchcase(rel, p) for p in patterns)


def _place(rel):
    parts = rel.split("/")
    if rel.startswith("game/ui/windows/") and len(parts) > 4:
        return "/".join(parts[:4])
    return rel


def _files(root):
    for base in ("assets", "game", "engine", "app"):
        for path in sorted((root / base).rglob("*")):
            rel = path.relative_to(root).as_posix()
            if not path.is_file() or rel.startswith("assets/Atlas/") or not _matches(rel, SCANNED):
                continue
            if rel.startswith(("game/", "engine/", "app/")) and path.suffix not in CODE_SUFFIXES:
                continue
            yield rel, path


def where_named(root, names):
    """name -> set of places (file paths, or window folders) that name the sprite."""
    names = set(names)
    places = {n: set() for n in names}
    for rel, path in _files(pathlib.Path(root)):
        text = path.read_text(encoding="utf-8", errors="replace")
        found = _CELL.findall(text) if path.suffix == ".txt" else _QUOTED.findall(text)
        for token in set(found) & names:
            places[token].add(_place(rel))
    return places


def _is_layout(place):
    return place.startswith("assets/") and place.endswith(".json")


def _windows(places):
    """place -> the window it is part of (named by its first place in sort order)."""
    parent = {p: p for used in places.values() for p in used}

    def find(p):
        while parent[p] != p:
            parent[p] = parent[parent[p]]
            p = parent[p]
        return p

    for used in places.values():
        # Two layouts naming one sprite are two windows sharing it, not one window.
        if len(used) >= 2 and sum(map(_is_layout, used)) <= 1:
            roots = sorted(find(p) for p in used)
            for r in roots[1:]:
                parent[r] = roots[0]
    return {p: find(p) for p in parent}


def assign(root, names):
    """name -> page group: RESIDENT_PAGE, SHARED_PAGE, MINIGAME_PAGE, OTHER_PAGE, a FAMILIES key,
    or ("window", place) for a sprite only one window names (packed into numbered pages later)."""
    places = where_named(root, names)
    series = {}
    for name in names:
        if (m := _NUMBERED.match(name)) and m.group(1):
            series.setdefault(m.group(1), set()).update(places[name])
    for name in names:
        if not places[name] and (m := _NUMBERED.match(name)) and m.group(1):
            places[name] = set(series[m.group(1)])
    window = _windows(places)
    groups = {}
    for name in sorted(names):
        family = next((page for page, pattern in FAMILIES.items() if pattern.match(name)), None)
        used = places[name]
        if family:
            groups[name] = family
        elif any(_matches(p, RESIDENT) and not _matches(p, MINIGAME) for p in used):
            groups[name] = RESIDENT_PAGE
        elif used and all(_matches(p, MINIGAME) for p in used):
            groups[name] = MINIGAME_PAGE
        elif len({window[p] for p in used}) >= 2:
            groups[name] = SHARED_PAGE
        elif used:
            groups[name] = ("window", window[next(iter(used))])
        else:
            groups[name] = OTHER_PAGE
    return groups
