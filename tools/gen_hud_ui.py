#!/usr/bin/env python3
"""Writes the main screen's layouts under assets/ui/: the HUD (Win_MainWindow), the top bar
(Win_TopDataWindow), the office and offer windows, and the station panel (Prefab/FloorUI),
all built from the interface kit (tools/uikit) so they look like the other windows.

    python3 tools/gen_hud_ui.py            # writes the files
    python3 tools/gen_hud_ui.py --check    # fails when a committed file differs from its generator

Sizes are in the 1080 x 1920 reference; every tap target is at least 88 units tall, which is
44 pixels in the smallest window (540 x 960).
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit.kit import (BUTTON_HEIGHT, DIALOG, INK, WHITE, ad_button, button, close_button, image,  # noqa: E402
                       inset, label, node, panel, price_button, rect, ribbon, stretch, text, window)
from uikit.output import render, write_or_check  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "ui"

HUD = {"windowType": 0}
# Over the world, from the screen's bottom corners (layout units): the world arrows and the
# spin button, clear of every station at the default view.
ARROW_SIZE = (120, 170)
ARROW_X, ARROW_Y = 70, 605
SPIN_AT = (88, 440)
# The left column of managers, timers and tips: its buttons' size, gap and middle, and its top
# and foot (from the screen's top and bottom edges). The column ends above the world arrow, so
# however many managers are hired it never runs over the arrow or the spin button under it: the
# managers list shows the faces that fit and a chip with the number of the others.
SIDE, SIDE_GAP, SIDE_X = 124, 14, 76
SIDE_TOP, SIDE_FOOT = 250, ARROW_Y + ARROW_SIZE[1] // 2 + 20
BADGE_TEXT = 40


def scale_button(name, r, sprite, children=None, color=WHITE):
    """A picture that is itself the button (chevrons, settings, close, plus)."""
    return node(name, [r, image(sprite, color, raycast=True, preserve=True),
                       {"type": "ScaleButton"}], children)


def badge(name="tip", value="1"):
    """The red count bubble at a button's top-right corner."""
    return node(name, [rect((1, 1), None, (72, 72), (-10, -10)), image("badge_red")], [
        node("Text", [stretch(), text(value, BADGE_TEXT, WHITE, 4, True)]),
    ], active=False)


def feature(name, colour, icon, pos, anchor=(0, 0), with_badge=True):
    """A square feature button of the HUD with its picture and, where it counts, a badge."""
    kids = [node("Icon", [stretch(22), image(icon, preserve=True)])]
    if with_badge:
        kids.append(badge())
    return node(name, [rect(anchor, None, (156, 156), pos), image(f"btn_{colour}", sliced=True, raycast=True),
                       {"type": "ScaleButton", "pressedSprite": f"btn_{colour}_pressed"}], kids)


def hand(name, pos, size=150, active=False, sprite="icon_hand"):
    return node(name, [rect((0.5, 0.5), None, (size, size), pos), image(sprite, preserve=True),
                       {"type": "ScaleProxy", "scale": 1.15, "delayTime": 0.2, "Time": 0.8},
                       {"type": "TutorialHand"}],
                active=active)


def side_grid(name, rows_height, children, spacing=SIDE_GAP):
    return node(name, [rect((0.5, 1), None, (SIDE, rows_height), (0, 0), (0.5, 1)),
                       {"type": "GridLayoutGroup", "cellSize": [SIDE, SIDE], "spacing": [0, spacing],
                        "constraint": 1, "constraintCount": 1, "childAlignment": 1}], children)


def timer_view(name, icon):
    return node(name, [rect(), image("panel_dark", sliced=True)], [
        node("BtnCeo", [stretch()], [
            node("Icon", [rect((0.5, 1), None, (72, 72), (0, -44)), image(icon, preserve=True)]),
            node("Text", [rect((0, 0), (1, 0), (-10, 44), (0, 28)), text("", 34, WHITE, 4, True)]),
        ]),
    ], active=False)


def collect_button():
    return node("BtnCollect", [rect((0.5, 0), None, (380, 200), (0, 150)),
                               image("btn_gold", sliced=True, raycast=True),
                               {"type": "ScaleButton", "pressedSprite": "btn_gold_pressed",
                                "NeedScale": False}], [
        node("Glow", [rect((0.5, 0.5), None, (480, 300)), image("glow", "#FFF3A066")]),
        node("Icon", [rect((0, 0.5), None, (116, 116), (72, 8)), image("coin_34", preserve=True)]),
        label("Caption", "Collect", rect((0, 1), (1, 1), (-160, 56), (62, -44)), 40, "#7A4A00",
              best_fit=True),
        node("Text", [rect((0, 0), (1, 1), (-160, -84), (62, -16)), text("0", 68, WHITE, 4, True)]),
        # The coin burst on collecting: a particle system on the interface layer, drawn over
        # the button at its place in the HUD.
        node("CollectFx", [rect((0.5, 0.5), None, (10, 10), (0, 40))], [
            {"name": "Burst", "prefab": "Prefab/Effect/CollectFx", "layer": "UI"},
        ]),
        node("imgResetWorld", [rect((1, 1), None, (96, 96), (-8, -8)), image("badge_red")], [
            node("Icon", [rect((0.5, 1), None, (44, 44), (0, -4)), image("icon_reset", preserve=True)]),
            node("Text", [rect((0, 0), (1, 0), (0, 44), (0, 24)), text("1", 36, WHITE, 4, True)]),
        ], active=False),
        hand("Click", (170, -75)),
        # While the tutorial waits for the next station's price: what to do, and a hand on the
        # button whenever money waits (shown by the hint's code).
        node("WaitHint", [rect((0.5, 0.5), None, (10, 10)), {"type": "TutorialWaitHint"}], [
            node("Bubble", [rect((0.5, 0.5), None, (660, 124), (0, 180), (0.5, 0)),
                            image("panel_dark", sliced=True)], [
                node("Text", [rect((0, 0), (1, 1), (-48, -20)), text("", 38, WHITE, 4, True)]),
            ], active=False),
            hand("Hand", (170, -75)),
        ]),
    ])


def main_window():
    bar = node("BG", [rect((0, 0), (1, 0), (0, 320), (0, 0), (0.5, 0)),
                      image("white", "#2A1A0C66", raycast=True)], [
        node("Edge", [rect((0, 1), (1, 1), (0, 8), (0, 0), (0.5, 1)), image("white", "#FFE6A055")]),
        feature("BtnShop", "orange", "icon_shop", (94, 164), with_badge=False),
        feature("BtnTask", "green", "icon_mission", (262, 164)),
        collect_button(),
        feature("BtnUpgrade", "blue", "icon_research", (-262, 164), anchor=(1, 0)),
        feature("BtnAchievement", "purple", "icon_achievement", (-94, 164), anchor=(1, 0)),
    ])
    # A slim column hugging the left edge: the first logging yard's camp starts just right of it.
    left = node("LeftPanel", [rect((0, 0), (0, 1), (SIDE, -SIDE_TOP - SIDE_FOOT), (SIDE_X, -SIDE_TOP), (0.5, 1)),
                              {"type": "FreeVerticalLayoutGroup", "spacing": 20}], [
        node("CEO", [rect((0.5, 1), None, (SIDE, SIDE + SIDE_GAP), (0, 0), (0.5, 1)),
                     {"type": "GridLayoutGroup", "cellSize": [SIDE, SIDE], "spacing": [0, SIDE_GAP],
                      "constraint": 1, "constraintCount": 1, "childAlignment": 1}], [
            feature("BtnCEO", "blue", "icon_ceo", (0, 0), with_badge=False),
            node("CEOBtn", [rect(), image("panel_item", sliced=True, raycast=True), {"type": "ScaleButton"}], [
                node("Icon", [stretch(14), image("ceo_1", preserve=True)]),
            ], active=False),
            # The managers that do not fit: "+N" on a dark chip that opens the managers window.
            node("CEOMore", [rect(), image("white", "#00000000", raycast=True), {"type": "ScaleButton"}], [
                node("BG", [stretch(12), image("panel_dark", sliced=True)]),
                node("Text", [stretch(14), text("+1", 50, WHITE, 4, True)]),
            ], active=False),
        ]),
        side_grid("TimeProgress", 0, [timer_view("AutoCollect", "Bonus_5B"), timer_view("Boost", "energy")]),
        side_grid("Tip", 0, [
            node("TipBtn", [rect(), image("white", "#00000000", raycast=True), {"type": "ScaleButton"}], [
                node("Bubble", [stretch(), image("bubble_tip", preserve=True)]),
                node("Icon", [stretch(30), image("tip!03", preserve=True)]),
            ], active=False),
        ]),
    ])
    fly = node("FlyReward", [rect((0, 0), None, (200, 200), (540, 960)),
                             image("white", "#00000000", raycast=True), {"type": "ScaleButton"}], [
        node("Glow", [stretch(-40), image("glow", "#FFF7B0AA")]),
        node("Bonus_1", [stretch(20), image("Bonus_5B", preserve=True)]),
        node("Bonus_2", [stretch(20), image("energy", preserve=True)]),
        node("Bonus_3", [stretch(20), image("coin_34", preserve=True)]),
    ], active=False)
    speed = node("BtnSpeedGroup", [rect((1, 0), None, (220, 220), (-130, 470))], [
        node("Ring", [stretch(-16), image("glow", "#FFD24A99")]),
        node("BtnSpeed", [stretch(), image("btn_orange", sliced=True, raycast=True),
                          {"type": "ScaleButton", "NeedScale": False}], [
            # The caption on top: the tutorial's hand comes up from below and covers only the foot.
            label("Text", "Boost", rect((0, 1), (1, 1), (-20, 60), (0, -42)), 40, WHITE),
            node("Icon", [rect((0.5, 0.5), None, (120, 120), (0, -22)), image("icon_speed", preserve=True)]),
        ]),
        hand("Hand", (30, -115), active=True),  # inside the screen, clear of the middle
    ], active=False)
    new_floor = button("btnNewFloor", rect((0.5, 1), None, (520, 140), (0, -290)), "green", "New Line",
                       icon="icon_hammer", size=50)
    # The world view fills the screen edge to edge with stations: the yards up the left, the
    # workshop's machines down the right and the stack yard at the bottom right. What sits over
    # the world goes where no station is at the default view, in both sides' free band between
    # the workshop and the stack yard and in the left column under the managers.
    arrows = [
        node("BtnLast", [rect((0, 0), None, ARROW_SIZE, (ARROW_X, ARROW_Y))], [
            scale_button("BtnLast", stretch(), "icon_chevron_left"),
        ]),
        node("BtnNext", [rect((1, 0), None, ARROW_SIZE, (-ARROW_X, ARROW_Y))], [
            scale_button("BtnNext", stretch(), "icon_chevron_right"),
        ]),
    ]
    spin = feature("BtnSpin", "purple", "icon_spin", SPIN_AT, with_badge=False)
    return window("MainWindow", HUD, [bar, left, spin, new_floor, speed] + arrows + [fly])


def counter(name, icon, x):
    return node(name, [rect((0, 0.5), None, (380, 100), (x, 0)), image("panel_dark", sliced=True)], [
        node("icon", [rect((0, 0.5), None, (112, 112), (20, 2)), image(icon, preserve=True)]),
        node("Text", [rect((0, 0), (1, 1), (-190, -16), (-4, 0)), text("0", 56, WHITE, 4, True)]),
        scale_button("BtnAdd", rect((1, 0.5), None, (96, 96), (-20, 0)), "icon_plus"),
    ])


def top_data_window():
    return window("TopDataWindow", HUD, [
        node("up", [rect((0, 1), (1, 1), (0, 190), (0, 0), (0.5, 1))], [
            node("Shade", [stretch(), image("white", "#2A1A0C55")]),
            node("BG", [stretch()], [
                counter("Gold", "coin_02", 250),
                counter("Diamond", "diamond_11", 700),
            ]),
            scale_button("btnSetting", rect((1, 0.5), None, (128, 128), (-84, 0)), "icon_settings"),
            scale_button("btnClose", rect((1, 0.5), None, (128, 128), (-84, 0)), "icon_close"),
        ]),
    ])


def office_row(name, y, icon):
    return node(name, [rect((0.5, 1), None, (820, 300), (0, y))], [
        node("BG", [stretch(), image("panel_item", sliced=True)], [
            node("Glow", [rect((0, 0.5), None, (240, 240), (140, 0)), image("glow", "#FFE9A0AA")]),
            node("Image", [rect((0, 0.5), None, (200, 200), (140, 0)), image(icon, preserve=True)]),
            node("Text", [rect((0, 0.5), None, (270, 200), (395, 0)), text("", 44, INK, 3, True)]),
            price_button("btnCollect", rect((1, 0.5), None, (270, 140), (-165, 0)), cover="btnCollectUnactive",
                         cost="txtCount", coin_x=52, cost_inset=110, cost_x=40, cost_size=54),
            # Why the button is grey when its price does not say it (set by the code).
            node("txtLock", [rect((1, 0.5), None, (300, 56), (-165, -104)), text("", 34, "#B04A2A", 4, True)],
                 active=False),
        ]),
        hand("Click", (300, -90)),
    ])


def office_window():
    return window("OfficeWindow", dict(DIALOG, closeOnEmpty=True), [
        panel("BG", 940, [
            ribbon("Title", "Office"),
            close_button(),
            node("missions", [stretch()], [
                office_row("CarCount", -300, "Bus_Truck_Count"),
                office_row("CarLoad", -640, "Bus_Truck_Load"),
            ]),
        ]),
    ])


def time_box(name, r):
    return node(name, [r, image("panel_dark", sliced=True)], [
        node("Clock", [rect((0, 0.5), None, (88, 88), (60, 0)), image("icon_clock", preserve=True)]),
        node("txtTime", [rect((0, 0), (1, 1), (-120, -20), (40, 0)), text("", 54, WHITE, 4, True)]),
    ], active=False)


def ad_car_item(i):
    x = (i - 1) * 270
    return node(f"Item{i}", [rect((0.5, 0.5), None, (250, 520), (x, 0))], [
        node("BG", [stretch(), image("panel_item", sliced=True)], [
            node("icon", [rect((0.5, 1), None, (190, 190), (0, -120)), image("AdBus_Truck", preserve=True)]),
            node("Text (2)", [rect((0.5, 1), None, (230, 70), (0, -250)), text("", 40, INK, 4, True)]),
            time_box("btnTime", rect((0.5, 0), None, (230, 120), (0, 90))),
            ad_button("btnAD", rect((0.5, 0), None, (230, 130), (0, 90)), "Hire"),
            button("btnFree", rect((0.5, 0), None, (230, 130), (0, 90)), "green", "Free", size=54),
        ]),
        node("unactive", [stretch(), image("white_round", "#FFFFFF99", sliced=True)], active=False),
    ])


def hire_truck_window():
    return window("HireTruckWindow", dict(DIALOG, closeOnEmpty=True), [
        panel("BG", 1040, [
            ribbon("Title", "Extra Vehicles"),
            close_button(),
            label("txtDesc", "Hire an extra vehicle for 7 minutes!", rect((0.5, 1), None, (800, 120), (0, -190)),
                  46, INK),
            inset("CEOBG", rect((0.5, 0), None, (850, 600), (0, 380)), [
                node("CEOS", [stretch()], [ad_car_item(i) for i in range(3)]),
            ]),
            hand("Click", (-190, -370)),
        ]),
    ])


def offer_window(cls, title, desc, picture, with_time=True):
    kids = [
        ribbon("Title", title),
        close_button(),
        node("Rays", [rect((0.5, 1), None, (520, 520), (0, -370)), image("rays", "#FFFFFFAA")]),
        node("Picture", [rect((0.5, 1), None, (300, 300), (0, -370)), image(picture, preserve=True)]),
        label("txtDesc", desc, rect((0.5, 0), None, (780, 180), (0, 300)), 48, INK),
        ad_button("btnAD", rect((0.5, 0), None, (500, BUTTON_HEIGHT + 10), (0, 130))),
    ]
    if with_time:
        kids.append(time_box("btnTime", rect((0.5, 0), None, (500, 140), (0, 130))))
    return window(cls, dict(DIALOG, closeOnEmpty=True), [panel("BG", 1040, kids)])


def star(i):
    return node(f"Star{i}", [rect((0.5, 0.5), None, (56, 56), ((i - 2) * 62, 0)), image("star_off")], [
        node("On", [stretch(), image("star_on")]),
    ])


# How far an open station panel sits above its station's middle (layout units): a station
# at the default zoom, its workers included, reaches about 140 units up the screen from there.
PANEL_LIFT = 200
# The closed panel's hint pin beside its station (layout units from the station's middle).
HINT_SIZE = (84, 84)
HINT_AT = (-110, -72)


def floor_panel():
    """The station panel: laid over the screen where its station is, behind every window."""
    group = node("btnUpgrade_Group", [rect((0.5, 0), None, (520, 150), (0, 40), (0.5, 0))], [
        node("FX_box_ui", [rect((0.5, 0.5), None, (10, 10))]),
        button("btnGreen", stretch(), "green", "0", size=60, icon="icon_arrow_up", icon_size=84),
        button("btnGold", stretch(), "gold", "Upgrade Stage", size=50, icon="icon_star", icon_size=84),
        node("btnGray", [stretch(), image("btn_gray", sliced=True, raycast=True)], [
            node("UP (1)", [rect((0, 0.5), None, (84, 84), (70, 6)), image("icon_arrow_up", "#FFFFFFAA", preserve=True)]),
            node("Max_Text", [rect((0, 0), (1, 1), (-140, -40), (50, 6)), text("Max", 60, WHITE, 4, True)]),
        ]),
    ])
    ad = node("btnAD", [rect((1, 1), None, (170, 150), (-20, 60), (1, 0)), image("white", "#00000000", raycast=True),
                        {"type": "ScaleButton"}], [
        node("Add", [stretch()], [
            node("NoFree", [stretch(), image("btn_orange", sliced=True)], [
                node("Icon", [rect((0.5, 0.5), None, (96, 96), (-24, 8)), image("icon_x2", preserve=True)]),
                node("Ad", [rect((1, 0.5), None, (64, 64), (-36, 8)), image("icon_ad", preserve=True)]),
            ]),
            node("Free", [stretch(), image("btn_green", sliced=True)], [
                node("Click", [rect((0.5, 0), None, (110, 110), (40, -40)), image("icon_hand", preserve=True),
                                       {"type": "TutorialHand"}]),
            ], active=False),
        ]),
        node("Time", [stretch(), image("panel_dark", sliced=True)], [
            node("Icon", [rect((0.5, 1), None, (64, 64), (0, -36)), image("icon_x2", preserve=True)]),
            node("Text", [rect((0, 0), (1, 0), (-10, 56), (0, 36)), text("07:00", 40, WHITE, 4, True)]),
        ], active=False),
    ])
    body = node("LevelUpBg", [stretch(), image("panel_window", sliced=True, raycast=True)], [
        node("txtMain", [rect((0.5, 1), None, (560, 70), (0, -56)), text("", 50, INK, 4, True),
                         {"type": "LangProxy"}]),
        node("txtLv", [rect((0, 1), None, (220, 64), (150, -126)), text("", 52, "#2F7D32", 3, True)], [
            node("IconMedal", [rect((0, 0.5), None, (80, 80), (-50, 0)), image("ranking1", preserve=True)],
                 active=False),
        ]),
        node("stars", [rect((1, 1), None, (320, 60), (-190, -126))], [star(i) for i in range(5)]),
        node("fillBg", [rect((0.5, 1), None, (560, 36), (0, -190)), image("progress_bg", sliced=True)], [
            node("fill", [stretch(4), dict(image("progress_fill_green", sliced=True), imageType=2, fillMethod=0)]),
        ]),
        node("txtUnlock", [rect((0.5, 1), None, (560, 56), (0, -246)), text("", 38, "#8A6A4A", 4, True)], [
            node("Img", [rect((1, 0.5), None, (64, 64), (24, 0)), image("Furniture_2", preserve=True)],
                 active=False),
        ]),
        node("TextEfficiency", [rect((0.5, 1), None, (360, 70), (40, -314)), text("0", 52, INK, 4, True)], [
            node("Coin", [rect((0, 0.5), None, (60, 60), (-20, 0)), image("coin_02", preserve=True)]),
            node("ImageIcon", [rect((0, 0.5), None, (96, 96), (-110, 0)), image("Furniture_1", preserve=True)],
                 active=False),
            scale_button("ArrowL", rect((0, 0.5), None, (88, 88), (-190, 0)), "icon_chevron_left"),
            scale_button("ArrowR", rect((1, 0.5), None, (88, 88), (60, 0)), "icon_chevron_right"),
        ]),
        group,
        ad,
    ])
    return node("FloorPanel", [rect((0, 0), None, (640, 600), (0, 0), (0.5, 0))], [
        node("BG", [stretch()], [
            # Small and low at the station's front left: the money labels rise from the
            # workers, the pile and the belt above the station and stay readable over it.
            node("HintBtn", [rect((0.5, 0), None, HINT_SIZE, HINT_AT, (0.5, 0)),
                             image("icon_hint_upgrade", preserve=True)], [
                node("Reset", [stretch(), image("icon_hint_reset", preserve=True)], active=False),
            ], active=False),
            # Raised clear of its station's plot, so the player still sees what they upgrade.
            node("LevelUp", [rect((0.5, 0), None, (640, 600), (0, PANEL_LIFT), (0.5, 0))], [body],
                 active=False),
        ]),
    ])


FILES = {
    "Win_MainWindow": main_window,
    "Win_TopDataWindow": top_data_window,
    "Win_OfficeWindow": office_window,
    "Win_HireTruckWindow": hire_truck_window,
    "Win_HireMagicWindow": lambda: offer_window(
        "HireMagicWindow", "Magician", "The magician helps carry wood into the workshop for 3 minutes!",
        "icon_magician"),
    "Win_RacingWindow": lambda: offer_window(
        "RacingWindow", "Speed Up", "All vehicles drive 3 times faster for 2 minutes!", "icon_speed_car"),
    "Win_SuctionWindow": lambda: offer_window(
        "SuctionWindow", "Suction Pipe",
        "The pipe sucks logs out of the river into the storage house for 2 minutes!", "icon_suction"),
    "Win_SuppliesWindow": lambda: offer_window(
        "SuppliesWindow", "Supplies", "Drop 150 logs into the river!", "gift", with_time=False),
    "Prefab/FloorUI": floor_panel,
}


def main(argv):
    outputs = {ROOT / f"{name}.json": render(build_fn()) for name, build_fn in FILES.items()}
    return write_or_check(outputs, "gen_hud_ui.py", argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
