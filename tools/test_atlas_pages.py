#!/usr/bin/env python3
"""The atlas page rules (tools/atlas/pages.py) on a small planted tree: where each sprite goes
by what names it. Standard library only; runs as a ctest."""
import json
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from atlas import pages  # noqa: E402


def layout(*sprites):
    return json.dumps({"children": [{"Image": {"sprite": s}} for s in sprites]})


FILES = {
    # The main screen and a station prefab: always on screen.
    "assets/ui/Win_MainWindow.json": layout("coin", "rank1"),
    "assets/Prefab/Floor/Sign.json": layout("sign"),
    # Two windows share a frame; each has its own pictures, one names its icon in its code.
    "assets/ui/Win_ShopWindow.json": layout("frame", "shop_icon", "shop_pair"),
    "assets/ui/Win_SpinWindow.json": layout("frame", "wheel"),
    "game/ui/windows/shop/ShopRow.cpp": 'SetSprite("shop_pair"); SetSprite("shop_code_only");',
    # A design table of the shop's rows: named together with the layout, so one window.
    "assets/refdata/boost.txt": "id\tIcon\nIndex\tIcon\n1\tshop_pair\n2\tboost_row",
    # The mini-game, and the world's code naming a sprite the mini-game names too.
    "assets/ui/Win_MiniGameStartWindow.json": layout("axe", "tree"),
    "game/world/Forest.cpp": 'Show("tree");',
    # A comment is not a name, a product family goes to its own page whoever names it.
    "game/world/Print.cpp": '// coin_gone is not drawn\nSetSprite("Axe_1");',
}
SPRITES = ["coin", "rank1", "rank7", "sign", "frame", "shop_icon", "shop_pair", "shop_code_only",
           "boost_row", "wheel", "axe", "tree", "Axe_1", "Axe_4", "coin_gone", "stray"]


def main():
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for rel, text in FILES.items():
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text(text)
        got = pages.assign(root, SPRITES)
    shop = got["shop_icon"]
    expected = {
        "coin": pages.RESIDENT_PAGE, "sign": pages.RESIDENT_PAGE,
        "rank7": pages.RESIDENT_PAGE,  # numbered, named nowhere: goes with "rank1"
        "tree": pages.RESIDENT_PAGE,  # the world names it too
        "frame": pages.SHARED_PAGE,
        "shop_pair": shop, "shop_code_only": shop, "boost_row": shop,
        "axe": pages.MINIGAME_PAGE,
        "Axe_1": "UI_Products", "Axe_4": "UI_Products",
        "coin_gone": pages.OTHER_PAGE, "stray": pages.OTHER_PAGE,
    }
    errors = [f"{n}: expected {e!r}, got {got[n]!r}" for n, e in expected.items() if got[n] != e]
    if not (isinstance(shop, tuple) and isinstance(got["wheel"], tuple) and shop != got["wheel"]):
        errors.append(f"the shop's and the spin window's own sprites should be two windows: {shop!r}, {got['wheel']!r}")
    for e in errors:
        print(e)
    print("atlas page rules: " + ("FAILED" if errors else "ok"))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
