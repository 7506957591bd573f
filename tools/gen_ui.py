#!/usr/bin/env python3
"""Writes the interface layouts under assets/ui/: the interface root, the dimming mask, the
close-on-empty button and every window "Win_<class>" (docs/ui.md describes the kit).

    python3 tools/gen_ui.py            # writes the files
    python3 tools/gen_ui.py --check    # fails when a committed file differs from its generator
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit.kit import (BUTTON_HEIGHT, DIALOG, INK, MASK, WHITE, button, close_button, icon_button,  # noqa: E402
                       image, inset, label, node, panel, rect, ribbon, stretch, text, window)
from uikit import models  # noqa: E402
from uikit.output import render, write_or_check  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "ui"


def ui_root():
    layers = [node(n, [stretch()]) for n in ("NormalPanel", "ModalPanel", "TipsPanel", "SystemPanel")]
    camera = node("UICamera", layer="UI")
    return node("UIRoot", [{"type": "Canvas", "matchWidthOrHeight": 0}, {"type": "UISefeProxy"},
                           {"type": "UIRootTwoD"}], layers + [camera])


def mask():
    return node("WindowMask", [stretch(), image("white", MASK, raycast=True)])


def empty_close():
    return node("WindowClose", [stretch(), image("white", "#00000000", raycast=True),
                                {"type": "Button"}])


def loading():
    return window("LoadingWindow", {"windowType": 3}, [
        node("Sky", [stretch(), image("white", "#7EC8E3")]),
        node("Ground", [rect((0, 0), (1, 0.42), (0, 0), (0, 0), (0.5, 0)), image("white", "#5BAA4A")]),
        node("Hill", [rect((0.5, 0.42), None, (1500, 420), (0, -120)), image("white_round", "#6DBB55", sliced=True)]),
        node("Trees", [rect((0, 0.42), (1, 0.42), (0, 10), (0, 0), (0.5, 0))], [
            node(f"Pine{i}", [rect((x, 0), None, (size, size), (0, size * 0.42)), image("icon_pine", preserve=True)])
            for i, (x, size) in enumerate([(0.06, 200), (0.17, 260), (0.3, 180), (0.72, 210), (0.84, 280), (0.95, 190)])
        ]),
        node("Glow", [rect((0.5, 0.62), None, (900, 900)), image("glow", "#FFF6C8AA")]),
        node("Logo", [rect((0.5, 0.62), None, (760, 520)), image("logo", preserve=True)]),
        node("Bar", [rect((0.5, 0.2), None, (760, 64)), image("progress_bg", sliced=True)], [
            node("Fill", [stretch(8), image("progress_fill_gold", sliced=True)]),
        ]),
        label("txtLoading", "Loading...", rect((0.5, 0.2), None, (760, 90), (0, 100)), 56, WHITE,
              shadow=True),
    ])


def msg_tip_animator():
    """The message tip's pill pops in, then shrinks away on the "Close" trigger."""
    pop = [[0, 0.6, 0.6, 1], [0.6, 1.08, 1.08, 1], [1, 1, 1, 1]]
    away = [[0, 1, 1, 1], [0.3, 1.06, 1.06, 1], [1, 0.2, 0.2, 1]]
    return {
        "parameters": [{"name": "Close", "type": "trigger"}],
        "layers": [{
            "name": "Base", "defaultState": "Show",
            "states": [
                {"name": "Show", "length": 0.25, "tracks": [{"path": "Root/imgBG", "property": "scale", "keys": pop}]},
                {"name": "Close", "length": 0.4, "tracks": [{"path": "Root/imgBG", "property": "scale", "keys": away}]},
            ],
            "transitions": [{"from": "Any", "to": "Close", "conditions": [{"param": "Close", "mode": "If"}]}],
        }],
    }


def msg_tip(cls):
    info = {"windowType": 2, "openAnimType": 4, "closeAnimType": 3, "animTime": 0.2}
    return window(cls, info, [
        node("imgBG", [rect((0.5, 0.5), None, (900, 170), (0, 260)), image("panel_dark", sliced=True)], [
            node("Icon", [rect((0, 0.5), None, (96, 96), (80, 0)), image("icon_info", preserve=True)]),
            node("txtTitle", [rect((0, 0), (1, 1), (-200, -30), (50, 0)), text("", 50, WHITE, 4, True)]),
        ]),
        node("btnClose", [rect((0.5, 0.5), None, (900, 170), (0, 260)), image("white", "#00000000", raycast=True),
                          {"type": "Button"}]),
    ], {"closeTime": 1.5}, [{"type": "Animator", "controller": "Animator/MsgTip"}])


def rate():
    stars = [node(f"Star{i}", [rect((0.5, 0.5), None, (120, 120), ((i - 2) * 140, 0)),
                               image("star_on", preserve=True)]) for i in range(5)]
    return window("RateWindow", DIALOG, [
        panel("BG", 900, [
            ribbon("Title", "Rate Us"),
            node("Stars", [rect((0.5, 1), None, (720, 140), (0, -250))], stars),
            label("txtDesc", "Enjoying the game? Please rate us!", rect((0.5, 1), None, (760, 200), (0, -440)), 54, INK),
            button("btnNo", rect((0.5, 0), None, (340, BUTTON_HEIGHT), (-200, 110)), "gray", "No"),
            button("btnYes", rect((0.5, 0), None, (340, BUTTON_HEIGHT), (200, 110)), "green", "Yes"),
        ]),
    ])


def build():
    return window("BuildWindow", dict(DIALOG, closeOnEmpty=True), [
        panel("BG", 1060, [
            ribbon("Title", "Under Construction"),
            close_button(),
            inset("Card", rect((0.5, 1), None, (800, 420), (0, -330)), [
                node("Rays", [rect((0.5, 0.5), None, (420, 420)), image("rays", "#FFFFFFAA")]),
                node("imgIcon", [rect((0.5, 0.5), None, (260, 260), (0, 20)), image("icon_hammer", preserve=True)]),
                node("Hammer", [rect((1, 0), None, (120, 120), (-80, 80)), image("icon_hammer", preserve=True)]),
            ]),
            label("txtName", "", rect((0.5, 1), None, (800, 90), (0, -600)), 58, INK),
            node("Progress", [rect((0.5, 1), None, (760, 70), (0, -700)), image("progress_bg", sliced=True)], [
                node("Fill", [stretch(8), image("progress_fill_green", sliced=True) | {"imageType": 2, "fillMethod": 0}]),
                node("Clock", [rect((0, 0.5), None, (96, 96), (0, 0)), image("icon_clock", preserve=True)]),
                node("txtTime", [rect((0, 0), (1, 1), (-120, 0), (30, 2)), text("", 44, WHITE, 4, True)]),
            ]),
            button("btnAd", rect((0.5, 0), None, (380, BUTTON_HEIGHT + 10), (-205, 110)), "orange", "Watch Ad",
                   icon="icon_ad", size=50),
            button("btnDiamond", rect((0.5, 0), None, (380, BUTTON_HEIGHT + 10), (205, 110)), "blue", "Finish Now",
                   size=50, children=[node("Price", [rect((0.5, 1), None, (260, 70), (0, 40)), image("panel_dark", sliced=True)], [
                       node("Icon", [rect((0, 0.5), None, (64, 64), (40, 0)), image("diamond_11", preserve=True)]),
                       node("txtPrice", [rect((0, 0), (1, 1), (-80, 0), (30, 0)), text("", 44, WHITE, 4, True)]),
                   ])]),
        ]),
    ])


def setting():
    return window("SettingWindow", dict(DIALOG, closeOnEmpty=True), [
        panel("BG", 1000, [
            ribbon("Title", "Settings"),
            close_button(),
            icon_button("btnSound", rect((0.5, 1), None, (280, 280), (-190, -360)), "UI_btn_sound_on"),
            label("txtSound", "Sound", rect((0.5, 1), None, (320, 80), (-190, -550)), 52, INK),
            icon_button("btnMusic", rect((0.5, 1), None, (280, 280), (190, -360)), "sound03"),
            label("txtMusic", "Music", rect((0.5, 1), None, (320, 80), (190, -550)), 52, INK),
            node("Language", [rect((0.5, 0), None, (800, 260), (0, 190))], [
                node("Divider", [rect((0.5, 1), None, (760, 8), (0, 0)), image("divider", sliced=True)]),
                node("Icon", [rect((0, 0.5), None, (120, 120), (70, -20)), image("icon_language", preserve=True)]),
                label("txtTitle", "Language", rect((0, 0.5), None, (260, 80), (270, -20)), 52, INK, align=3),
                button("Button", rect((1, 0.5), None, (400, 140), (-210, -20)), "blue", "", size=50),
            ]),
        ]),
    ])


def language():
    template = button("Button", rect((0, 1), None, (380, 120)), "blue", "", size=46)
    return window("LanguageWindow", DIALOG, [
        panel("BG", 1500, [
            ribbon("Title", "Language"),
            close_button(),
            inset("Bg", rect((0.5, 0.5), None, (840, 1220), (0, -50)), [
                node("Layout", [stretch(20), {"type": "GridLayoutGroup", "cellSize": [390, 128],
                                               "spacing": [20, 22], "constraint": 1, "constraintCount": 2,
                                               "childAlignment": 1, "padding": [0, 0, 10, 0]}], [template]),
            ]),
        ]),
    ])


def new_floor():
    # Each holder tilts its model towards the viewer and scales it to the page.
    holders = [dict(node(name, [rect((0.5, 0.5), None, (10, 10))], layer="UI"), scale=[52, 52, 52],
                    rotation=[-24, 0, 0]) for name in models.MODEL_NAMES]
    return window("NewFloorWindow", dict(DIALOG, openAnimType=5), [
        panel("BG", 1240, [
            ribbon("Title", "New Station"),
            node("Rays", [rect((0.5, 0.5), None, (900, 900), (0, 90)), image("rays", "#FFFFFFCC")]),
            node("Glow", [rect((0.5, 0.5), None, (760, 760), (0, 90)), image("glow", "#FFF3B0AA")]),
            node("Floor", [rect((0.5, 0.5), None, (620, 140), (0, -150)), image("shadow_oval", "#00000066")]),
        ]),
        node("Model", [rect((0.5, 0.5), None, (700, 700), (0, 40))], holders, layer="UI"),
        button("btnOK", rect((0.5, 0.5), None, (480, BUTTON_HEIGHT + 10), (0, -490)), "green", "OK"),
    ])


def tip():
    return window("TipWindow", dict(DIALOG, closeOnEmpty=True), [
        panel("BG", 760, [
            node("Badge", [rect((0.5, 1), None, (200, 200), (0, 10)), image("tip!03", preserve=True)]),
            label("txtTipDesc", "", rect((0.5, 0.5), None, (780, 300), (0, 40)), 54, INK),
            node("Buttons", [rect((0.5, 0), None, (800, 180), (0, 100))], [
                button("btn", rect((0.5, 0.5), None, (440, BUTTON_HEIGHT)), "green", "GO",
                       caption_name="txtCount"),
            ]),
        ]),
    ])


FILES = {
    "Prefab/UIRoot": ui_root,
    "Prefab/WindowMask": mask,
    "Prefab/WindowClose": empty_close,
    "Win_LoadingWindow": loading,
    "Win_MsgTipWindow": lambda: msg_tip("MsgTipWindow"),
    "Win_QuillMsgTipWindow": lambda: msg_tip("QuillMsgTipWindow"),
    "Win_RateWindow": rate,
    "Win_BuildWindow": build,
    "Win_SettingWindow": setting,
    "Win_LanguageWindow": language,
    "Win_NewFloorWindow": new_floor,
    "Win_TipWindow": tip,
}


def main(argv):
    outputs = {ROOT / f"{name}.json": render(build_fn()) for name, build_fn in FILES.items()}
    outputs.update({ROOT.parent / "Prefab" / "Modles" / f"{name}.json": render(data)
                    for name, data in models.all_models().items()})
    outputs[ROOT.parent / "Animator" / "MsgTip.json"] = render(msg_tip_animator())
    return write_or_check(outputs, "gen_ui.py", argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
