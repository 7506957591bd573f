#!/usr/bin/env python3
"""Checks the shipped interface atlas and sounds (standard library only, runs as a ctest).

- the index assets/Atlas/UI.json matches its page images assets/Atlas/<page>.png: same sizes,
  both sides in whole 4-texel blocks (what block texture compression needs) and up to 4096, exactly one resident page, every sprite on a listed page and its
  rectangle inside that page, no two rectangles of a page overlapping, sane 9-slice borders,
  and every sprite the main screen or the world names on the resident page (tools/atlas/pages.py
  says which those are; a sprite left on a window's page would hold that page all the time);
- every name listed in tools/sprite_names.txt, and every sprite a design table names in its
  icon column, is in the index;
- every sound clip the game plays exists under assets/Sound/ as a non-empty OGG file.
"""
import json
import pathlib
import struct
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from atlas import pages as atlas_pages  # noqa: E402  (standard library only)

SOUND_CLIPS = (
    "SFX_UI_Button_Click_Open_1",
    "SFX_Cash_Register_Buy_Click_1",
    "SFX_Powerup_Rich_1",
    "SFX_Powerup_Crystal_1",
    "SFX_SpinWheel_Start_1",
    "SFX_UI_Button_Click_Settings_Switch_2",
    "Casual Game Music 19",
)
MAX_SIDE = 4096
# Design tables whose cells name a sprite of the atlas: file -> icon column.
TABLE_ICON_COLUMNS = {"boost.txt": "IconStr", "ceo.txt": "Icon", "upgrade.txt": "Icon", "tipguide.txt": "IconStr"}


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG file")
    return struct.unpack(">II", head[16:24])


def check_rect(name, s, width, height):
    errors = []
    keys = ("x", "y", "w", "h")
    if not all(isinstance(s.get(k), int) for k in keys):
        return [f"sprite {name}: x, y, w and h must be integers"]
    x, y, w, h = (s[k] for k in keys)
    if w <= 0 or h <= 0 or x < 0 or y < 0 or x + w > width or y + h > height:
        errors.append(f"sprite {name}: rectangle {x},{y} {w}x{h} is not inside the {width}x{height} image")
    border = s.get("border")
    if not (isinstance(border, list) and len(border) == 4 and all(isinstance(b, int) and b >= 0 for b in border)):
        errors.append(f"sprite {name}: border must be four non-negative integers [left, bottom, right, top]")
    elif border[0] + border[2] > w or border[1] + border[3] > h:
        errors.append(f"sprite {name}: border {border} is larger than the sprite {w}x{h}")
    return errors


def overlaps(sprites):
    rects = sorted((s["x"], s["y"], s["x"] + s["w"], s["y"] + s["h"], n) for n, s in sprites.items())
    found = []
    for i, a in enumerate(rects):
        for b in rects[i + 1:]:
            if b[0] >= a[2]:
                break
            if b[1] < a[3] and a[1] < b[3]:
                found.append(f"sprites {a[4]} and {b[4]} overlap")
    return found


def required_names(path):
    names = []
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if line and not line.startswith("#"):
            names.append(line)
    return names


def table_icon_names(refdata):
    """(sprite, where) for every icon cell of the design tables that exist."""
    found = []
    for table, column in TABLE_ICON_COLUMNS.items():
        path = refdata / table
        if not path.is_file():
            continue
        lines = [l for l in path.read_text(encoding="utf-8").split("\n") if l]
        if len(lines) < 2:
            continue
        header = [c.strip() for c in lines[1].split("\t")]
        if column not in header:
            continue
        col = header.index(column)
        for number, line in enumerate(lines[2:], 3):
            cells = line.split("\t")
            if col < len(cells) and cells[col].strip():
                found.append((cells[col].strip(), f"{table}:{number} {column}"))
    return found


def content_sprite_names(root):
    """(sprite, file) for every image a prefab or layout under assets/ names."""
    found = []

    def walk(node, where):
        if isinstance(node, dict):
            sprite = node.get("sprite")
            if isinstance(sprite, str) and sprite:
                found.append((sprite, where))
            for value in node.values():
                walk(value, where)
        elif isinstance(node, list):
            for value in node:
                walk(value, where)

    for path in sorted((root / "assets").rglob("*.json")):
        if path.parent.name == "Atlas":
            continue
        try:
            walk(json.loads(path.read_text(encoding="utf-8")), path.relative_to(root))
        except (OSError, ValueError):
            continue  # unreadable content is reported by the content tests
    return found


def check_atlas(root):
    atlas_dir = root / "assets" / "Atlas"
    try:
        index = json.loads((atlas_dir / "UI.json").read_text(encoding="utf-8"))
        pages = index["pages"]
        sizes = {p: png_size(atlas_dir / page["image"]) for p, page in pages.items()}
    except (OSError, ValueError, KeyError, TypeError) as e:
        return [f"atlas: {e!r}"]
    errors = []
    for p, (width, height) in sizes.items():
        page = pages[p]
        if (page.get("width"), page.get("height")) != (width, height):
            errors.append(f"atlas page {p}: index says {page.get('width')}x{page.get('height')}, image is {width}x{height}")
        if not (width % 4 == 0 and height % 4 == 0 and 0 < width <= MAX_SIDE and 0 < height <= MAX_SIDE):
            errors.append(f"atlas page {p}: {width}x{height} is not in whole 4-texel blocks, at most {MAX_SIDE}")
    resident = [p for p, page in pages.items() if page.get("resident") is True]
    if len(resident) != 1:
        errors.append(f"atlas: {len(resident)} resident pages ({', '.join(resident)}), not one")
    sprites = index.get("sprites", {})
    valid = {p: {} for p in pages}
    for name, s in sprites.items():
        if s.get("page") not in sizes:
            errors.append(f"sprite {name}: page {s.get('page')!r} is not in the index")
            continue
        problems = check_rect(name, s, *sizes[s["page"]])
        errors += problems
        if not problems:
            valid[s["page"]][name] = s
    for page_sprites in valid.values():
        errors += overlaps(page_sprites)
    resident_page = resident[0] if len(resident) == 1 else None
    for name, group in atlas_pages.assign(root, sprites).items():
        if group == atlas_pages.RESIDENT_PAGE and sprites[name].get("page") != resident_page:
            errors.append(f"sprite {name}: the main screen or the world names it, but it is on page "
                          f"{sprites[name].get('page')}; regenerate the atlas (tools/gen_atlas.py)")
    stray = sorted(p.name for p in atlas_dir.glob("*.png") if p.name not in {page["image"] for page in pages.values()})
    if stray:
        errors.append(f"atlas: images no page uses: {', '.join(stray)}")
    for name in required_names(root / "tools" / "sprite_names.txt"):
        if name not in sprites:
            errors.append(f"atlas: required sprite {name} is missing")
    for name, where in table_icon_names(root / "assets" / "refdata"):
        if name not in sprites:
            errors.append(f"atlas: sprite {name} named by {where} is missing")
    for name, where in content_sprite_names(root):
        if name not in sprites:
            errors.append(f"atlas: sprite {name} named by {where} is missing")
    return errors


def check_sounds(root):
    errors = []
    for clip in SOUND_CLIPS:
        path = root / "assets" / "Sound" / f"{clip}.ogg"
        try:
            data = path.read_bytes()[:4]
        except OSError:
            errors.append(f"sound: {path.relative_to(root)} is missing")
            continue
        if data != b"OggS":
            errors.append(f"sound: {path.relative_to(root)} is empty or not an OGG file")
    return errors


def main(argv):
    root = pathlib.Path(argv[1] if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    errors = check_atlas(root) + check_sounds(root)
    for e in errors:
        print(e)
    if not errors:
        print("assets_check: atlas and sounds are consistent")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
