#!/usr/bin/env python3
"""Fails when an #include crosses a layer or a game/ folder the wrong way.

Layers: app -> platform -> engine and app -> game -> engine. engine includes neither game nor
platform; game never includes platform or app; platform never includes game or app.

Inside game/ each folder is a library and may include only the folders below it:
core at the bottom; data and sdk on core; economy on those; effects, world, ui and minigame on
the economy (and never on each other); tutorial on all of these; boot on everything. The
economy, the tables and the services include no presentation part of the engine (tweens, the
interface, particles, animation, rendering). No game/ class keeps a static std::function hook.
game/CMakeLists.txt links the libraries by the same rules. A new folder under game/ has to be
placed here before anything in it is accepted.

Usage: check_layers.py [ROOT]
"""
import pathlib
import re
import sys

FORBIDDEN = {
    "engine": ("game/", "platform/", "app/"),
    "game": ("platform/", "app/"),
    "platform": ("game/", "app/"),
}

# game/<folder> -> the game/ folders it may include besides itself.
GAME_FOLDERS = {
    "core": set(),
    "data": {"core"},
    "sdk": {"core"},
    "economy": {"core", "data", "sdk"},
    "effects": {"core", "data", "sdk", "economy"},
    "world": {"core", "data", "sdk", "economy"},
    "ui": {"core", "data", "sdk", "economy"},
    "minigame": {"core", "data", "sdk", "economy"},
    "tutorial": {"core", "data", "sdk", "economy", "effects", "world", "ui", "minigame"},
    "boot": {"core", "data", "sdk", "economy", "effects", "world", "ui", "minigame", "tutorial"},
}

# The rules say what happened; how it looks (tweens, the interface, particles, animation) is
# the business of the parts above, which listen.
PRESENTATION = ("engine/tween/", "engine/ui/", "engine/particles/", "engine/animation/",
                "engine/render/")
ENGINE_BANNED = {"economy": PRESENTATION, "data": PRESENTATION, "sdk": PRESENTATION}

# Hooks between parts are members of a process-wide object, filled in game/boot/: a static one
# would outlive the game (and a test) that set it.
STATIC_HOOK = re.compile(r"^\s*static\s+inline\s+std::function\b")

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl")


def includes(path: pathlib.Path):
    for lineno, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        m = INCLUDE.match(line)
        if m:
            yield lineno, m.group(1)


def sources(folder: pathlib.Path):
    return (p for p in sorted(folder.rglob("*")) if p.suffix in SOURCE_SUFFIXES and p.is_file())


def check_layers(root: pathlib.Path, errors: list) -> None:
    for layer, banned in FORBIDDEN.items():
        for path in sources(root / layer):
            for lineno, target in includes(path):
                if target.startswith(banned):
                    errors.append(f"{path.relative_to(root)}:{lineno}: {layer}/ must not include {target}")


def check_game_folders(root: pathlib.Path, errors: list) -> None:
    game = root / "game"
    if not game.is_dir():
        return
    for folder in sorted(p for p in game.iterdir() if p.is_dir()):
        name = folder.name
        if name not in GAME_FOLDERS:
            errors.append(f"game/{name}/: not a known library; add it to GAME_FOLDERS in "
                          "tools/check_layers.py and to game/CMakeLists.txt")
            continue
        allowed = GAME_FOLDERS[name] | {name}
        for path in sources(folder):
            rel = path.relative_to(root).as_posix()
            for lineno, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                if STATIC_HOOK.match(line):
                    errors.append(f"{rel}:{lineno}: a static std::function hook; make it a member "
                                  "of the part's manager or links object and fill it in game/boot/")
            for lineno, target in includes(path):
                if target.startswith(ENGINE_BANNED.get(name, ())):
                    errors.append(f"{rel}:{lineno}: game/{name}/ must not include {target} "
                                  "(publish on the bus; the views listen)")
                    continue
                if not target.startswith("game/"):
                    continue
                parts = target.split("/")
                used = parts[1] if len(parts) > 2 else ""
                if used in allowed:
                    continue
                errors.append(f"{rel}:{lineno}: game/{name}/ must not include {target} "
                              f"(it may use {', '.join(sorted(GAME_FOLDERS[name])) or 'nothing else in game/'})")


def main(root: pathlib.Path) -> int:
    errors: list = []
    check_layers(root, errors)
    check_game_folders(root, errors)
    for e in errors:
        print(e)
    print(f"layer check: {len(errors)} crossing include(s)")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()))
