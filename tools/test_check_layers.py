#!/usr/bin/env python3
"""The include check fails on a planted wrong include and passes on a clean tree."""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402

CLEAN = {
    "engine/core/Log.h": "#include <string>\n",
    "game/core/Send.h": '#include "engine/core/Log.h"\n',
    "game/data/RefFloor.h": '#include "game/core/Send.h"\n',
    "game/economy/FloorMgr.h": '#include "game/data/RefFloor.h"\n#include "game/core/Send.h"\n',
    "game/world/river/WaterWood.cpp": '#include "game/economy/FloorMgr.h"\n',
    "game/ui/hud/MainWindow.cpp": '#include "game/economy/FloorMgr.h"\n',
    "game/tutorial/TutorialMgr.cpp": '#include "game/ui/hud/MainWindow.h"\n#include "game/world/river/WaterWood.h"\n',
    "game/boot/BootOrder.cpp": '#include "game/tutorial/TutorialMgr.h"\n',
    "app/main.cpp": '#include "game/boot/BootOrder.h"\n#include "platform/Window.h"\n',
}


def run(tree: dict) -> tuple[int, str]:
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for rel, text in tree.items():
            path = root / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            rc = check_layers.main(root)
        return rc, out.getvalue()


class CheckLayersTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        rc, out = run(CLEAN)
        self.assertEqual(rc, 0, out)

    def test_planted_wrong_includes_fail(self):
        cases = [
            ("game/world/stations/CraneView.cpp", '#include "game/ui/hud/MainWindow.h"', "game/world/ must not include game/ui/"),
            ("game/ui/windows/floor/FloorPanel.cpp", '#include "game/world/river/WaterWood.h"', "game/ui/ must not include game/world/"),
            ("game/economy/WorldMgr2.cpp", '#include "game/tutorial/TutorialMgr.h"', "game/economy/ must not include game/tutorial/"),
            ("game/economy/Coins.cpp", '#include "game/effects/CoinManager.h"', "game/economy/ must not include game/effects/"),
            ("game/economy/Boost.cpp", '#include "engine/tween/TweenManager.h"', "game/economy/ must not include engine/tween/"),
            ("game/world/WorldLinks.h", "struct L {\n    static inline std::function<void()> open;\n};", "a static std::function hook"),
            ("game/core/Util.cpp", '#include "game/data/RefUnits.h"', "game/core/ must not include game/data/"),
            ("game/effects/Smoke.cpp", '#include "game/world/WorldView.h"', "game/effects/ must not include game/world/"),
            ("game/tutorial/Guide.cpp", '#include "game/boot/Launch.h"', "game/tutorial/ must not include game/boot/"),
            ("game/stations/Crane.cpp", '#include "game/core/Send.h"', "game/stations/: not a known library"),
            ("engine/scene/Scene.cpp", '#include "game/core/Send.h"', "engine/ must not include game/"),
            ("game/core/Gl.cpp", '#include "platform/render/Gl.h"', "game/ must not include platform/"),
        ]
        for rel, line, expected in cases:
            with self.subTest(rel):
                tree = dict(CLEAN)
                tree[rel] = line + "\n"
                rc, out = run(tree)
                self.assertEqual(rc, 1, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
