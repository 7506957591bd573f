#!/usr/bin/python3
"""Draws every interface sprite and packs them into the pages of the atlas "UI".

The sprites are split into pages by where the game shows them (tools/atlas/pages.py): the page
"UI" stays loaded, the others load while something on screen needs them. Writes one PNG per
page, assets/Atlas/<page>.png (as small as its shelves allow, both sides whole 4-texel blocks,
at most 4096 x 4096, every sprite with 2 px of padding filled by repeating its edge pixels), and
the index
assets/Atlas/UI.json:

    {"pages": {"UI": {"image": "UI.png", "width": W, "height": H, "resident": true}, ...},
     "sprites": {"name": {"page": "UI", "x": .., "y": .., "w": .., "h": .., "border": [l, b, r, t]}}}

x and y count from the top-left of the page; border holds the 9-slice insets in pixels.
Deterministic: the same code gives the same bytes. Needs numpy and PIL.

    /usr/bin/python3 tools/gen_atlas.py                        # atlas and index
    /usr/bin/python3 tools/gen_atlas.py --sheet /tmp/sheet.png # also a labelled contact sheet
    /usr/bin/python3 tools/gen_atlas.py --only coin_02 Axe_1 --sheet /tmp/s.png  # just a look
    /usr/bin/python3 tools/gen_atlas.py --list                 # names and descriptions
"""
import argparse
import json
import multiprocessing
import pathlib
import sys

try:
    import numpy as np
    from PIL import Image, ImageDraw, ImageFont
except ImportError:
    sys.exit(f"{pathlib.Path(__file__).name}: needs numpy and PIL (python3-numpy, python3-pil); run it with /usr/bin/python3")

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from atlas import draw  # noqa: E402
from atlas import pages  # noqa: E402
from atlas.catalog import CATALOG  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT_DIR = ROOT / "assets" / "Atlas"
PAD = 2
MAX_SIDE = 4096
COMFORT_SIDE = 2048
# A page of window sprites holds about this many texels (0.35 MB block-compressed, 1.4 MB plain, about
# 10 ms to load): a window loads its own page and the shared one, not every window's pictures.
WINDOW_PAGE_TEXELS = 350_000


def render(name):
    w, h, _, _, fn = CATALOG[name]
    cv = draw.Canvas(w, h)
    fn(cv)
    return name, np.asarray(cv.image())


def render_all(names, jobs):
    if jobs <= 1:
        return dict(map(render, names))
    with multiprocessing.get_context("fork").Pool(jobs) as pool:
        return dict(pool.map(render, names, chunksize=4))


def shelf_pack(sizes, width):
    """Tallest first, left to right in rows; returns placements and the used height. Every
    sprite's cell (the sprite and its padding) is whole 4 x 4 blocks on the block grid, so a
    block-compressed page never mixes two sprites in one block."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    x = y = row_h = 0
    spots = {}
    for n in order:
        w, h = round_up4(sizes[n][0] + 2 * PAD), round_up4(sizes[n][1] + 2 * PAD)
        if w > width:
            return None, None
        if x + w > width:
            x, y, row_h = 0, y + row_h, 0
        spots[n] = (x, y)
        x += w
        row_h = max(row_h, h)
    return spots, y + row_h


def round_up4(v):
    # Sides are whole 4-texel blocks and no more: every row or column of texels left empty is
    # memory the GL driver keeps for nothing.
    return (v + 3) // 4 * 4


def pack(sizes):
    """The smallest page (width, height, placements) the shelves fit in; a page whose longer
    side is at most COMFORT_SIDE is preferred, since every GL driver takes that size."""
    best = None
    widest = max(w for w, _ in sizes.values()) + 2 * PAD
    for side in range(round_up4(widest), MAX_SIDE + 1, 4):
        spots, used = shelf_pack(sizes, side)
        height = round_up4(used)
        if spots is None or height > MAX_SIDE:
            continue
        key = (max(side, height) > COMFORT_SIDE, side * height, max(side, height))
        if best is None or key < best[0]:
            best = (key, side, height, spots)
    if best is None:
        raise SystemExit(f"gen_atlas: the sprites do not fit in {MAX_SIDE} x {MAX_SIDE}")
    return best[1:]


def padded_area(name):
    w, h = CATALOG[name][0], CATALOG[name][1]
    return round_up4(w + 2 * PAD) * round_up4(h + 2 * PAD)


def page_members(groups):
    """page name -> sprite names, in load order: the resident page first."""
    named = {}
    windows = {}
    for name, group in groups.items():
        if isinstance(group, tuple):
            windows.setdefault(group[1], []).append(name)
        else:
            named.setdefault(group, []).append(name)
    # A window's own sprites stay on one page; the largest windows are placed first.
    bins = []
    for place in sorted(windows, key=lambda p: (-sum(map(padded_area, windows[p])), p)):
        area = sum(map(padded_area, windows[place]))
        target = next((b for b in bins if b[0] + area <= WINDOW_PAGE_TEXELS), None)
        if target is None:
            target = [0, []]
            bins.append(target)
        target[0] += area
        target[1] += windows[place]
    order = [pages.RESIDENT_PAGE, pages.SHARED_PAGE]
    result = {p: sorted(named.pop(p)) for p in order if p in named}
    for i, (_, members) in enumerate(bins, 1):
        result[f"UI_{i}"] = sorted(members)
    for p in sorted(named):
        result[p] = sorted(named[p])
    return result


def build_page(images, page):
    sizes = {n: (img.shape[1], img.shape[0]) for n, img in images.items()}
    width, height, spots = pack(sizes)
    atlas = np.zeros((height, width, 4), np.uint8)
    index = {}
    for name in sorted(images):
        img = images[name]
        x, y = spots[name]
        padded = np.pad(img, ((PAD, PAD), (PAD, PAD), (0, 0)), mode="edge")
        atlas[y:y + padded.shape[0], x:x + padded.shape[1]] = padded
        w, h, border, _, _ = CATALOG[name]
        index[name] = {"page": page, "x": x + PAD, "y": y + PAD, "w": w, "h": h, "border": border}
    return Image.fromarray(atlas, "RGBA"), index


def build_atlas(images, groups):
    """page name -> picture, and the index of every page and sprite."""
    pictures = {}
    index = {"pages": {}, "sprites": {}}
    for page, members in page_members(groups).items():
        picture, sprites = build_page({n: images[n] for n in members}, page)
        pictures[page] = picture
        index["pages"][page] = {"image": f"{page}.png", "width": picture.width, "height": picture.height,
                                "resident": page == pages.RESIDENT_PAGE}
        index["sprites"].update(sprites)
    return pictures, index


def contact_sheet(images, path):
    cell, label_h, cols = 168, 22, 10
    names = list(images)
    rows = (len(names) + cols - 1) // cols
    sheet = Image.new("RGBA", (cols * cell, rows * (cell + label_h)), (255, 255, 255, 255))
    d = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(draw.FONT_PATH, 11)
    for i, name in enumerate(names):
        cx, cy = (i % cols) * cell, (i // cols) * (cell + label_h)
        for k in range(0, cell, 12):
            for j in range(0, cell, 12):
                if (k // 12 + j // 12) % 2:
                    d.rectangle([cx + k, cy + j, cx + k + 11, cy + j + 11], fill=(226, 232, 240, 255))
                else:
                    d.rectangle([cx + k, cy + j, cx + k + 11, cy + j + 11], fill=(196, 210, 224, 255))
        img = Image.fromarray(images[name], "RGBA")
        scale = min(1.0, (cell - 8) / max(img.size))
        if scale < 1:
            img = img.resize((max(1, int(img.width * scale)), max(1, int(img.height * scale))), Image.LANCZOS)
        sheet.alpha_composite(img, (cx + (cell - img.width) // 2, cy + (cell - img.height) // 2))
        d.text((cx + cell // 2, cy + cell + label_h // 2), name, fill=(30, 30, 40, 255), font=font, anchor="mm")
    sheet.save(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=pathlib.Path, default=OUT_DIR)
    parser.add_argument("--sheet", type=pathlib.Path, help="also write a labelled contact sheet here")
    parser.add_argument("--only", nargs="+", help="render just these sprites (no atlas is written)")
    parser.add_argument("--list", action="store_true", help="print every sprite as a Markdown table row")
    parser.add_argument("--jobs", type=int, default=min(8, multiprocessing.cpu_count()))
    args = parser.parse_args()
    if args.list:
        print("| name | size | border | picture |\n|---|---|---|---|")
        for name, (w, h, border, desc, _) in CATALOG.items():
            shown = "" if border == [0, 0, 0, 0] else str(border)
            print(f"| `{name}` | {w}x{h} | {shown} | {desc} |")
        return 0
    names = args.only or list(CATALOG)
    unknown = [n for n in names if n not in CATALOG]
    if unknown:
        print(f"gen_atlas: unknown sprite(s): {' '.join(unknown)}", file=sys.stderr)
        return 1
    images = render_all(names, args.jobs)
    images = {n: images[n] for n in names}
    if args.sheet:
        contact_sheet(images, args.sheet)
    if args.only:
        return 0
    pictures, index = build_atlas(images, pages.assign(ROOT, images))
    args.out.mkdir(parents=True, exist_ok=True)
    for stale in args.out.glob("UI*.png"):
        if stale.stem not in pictures:
            stale.unlink()
    for page, picture in pictures.items():
        picture.save(args.out / f"{page}.png", optimize=True)
    (args.out / "UI.json").write_text(json.dumps(index, indent=1, sort_keys=True) + "\n")
    shown = ", ".join(f"{p} {pic.width} x {pic.height}" for p, pic in pictures.items())
    print(f"gen_atlas: {len(images)} sprites in {len(pictures)} pages: {shown}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
