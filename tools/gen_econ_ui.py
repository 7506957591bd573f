#!/usr/bin/env python3
"""Writes the economy's window layouts under assets/ui/ (research, managers, offline earnings,
the flying bonus's reward, missions, achievements, shop, lucky wheel, world reset, gifts, the
sign-in calendar and the mini-game's four), all built from the interface kit (tools/uikit).

    python3 tools/gen_econ_ui.py            # writes the files
    python3 tools/gen_econ_ui.py --check    # fails when a committed file differs from its generator

Sizes are in the 1080 x 1920 reference; every tap target is at least 88 units tall.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from uikit.kit import (BUTTON_HEIGHT, DIALOG, GREEN_INK, INK, INK_SOFT, WHITE, ad_button, button,  # noqa: E402
                       close_button, image, inset, label, node, panel, price_button, progress, raw,
                       rect, ribbon, stretch, text, window)
from uikit.output import render, write_or_check  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "ui"
def scroll_list(path, r, item):
    """A vertical list that scrolls inside its well; the code clones `item` per row."""
    content = node("Content", [rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                               {"type": "VerticalLayoutGroup", "spacing": 20, "padding": [0, 0, 18, 18],
                                "childAlignment": 1},
                               {"type": "ContentSizeFitter", "verticalFit": 2}], [item])
    return inset("ListBG", r, [
        node("Scroll", [stretch(8), image("white", "#00000000", raycast=True), {"type": "RectMask2D"},
                        {"type": "ScrollRect", "content": path + "/ListBG/Scroll/Content"}], [content]),
    ])


def tab(name, x, caption, on):
    return node(name, [rect((0.5, 1), None, (400, 120), (x, -200)), image("tab_on" if on else "tab_off", sliced=True,
                                                                          raycast=True),
                       {"type": "ScaleButton"}], [
        # The code colours the caption: dark ink on the light open tab, white on the others.
        label("Text", caption, rect((0, 0), (1, 1), (-30, -20), (0, 4)), 50, INK if on else WHITE),
    ])


def research_item():
    return node("Item", [rect((0.5, 1), None, (800, 300), (0, 0), (0.5, 1))], [
        node("BG", [stretch(), image("panel_item", sliced=True)]),
        node("Glow", [rect((0, 0.5), None, (210, 210), (118, 18)), image("glow", "#FFE9A088")]),
        node("Icon", [rect((0, 0.5), None, (170, 170), (118, 22)), image("research_premiumwood", preserve=True)]),
        raw("txtLv", rect((0, 0), None, (200, 56), (118, 44)), "", 40, GREEN_INK),
        raw("txtName", rect((0, 1), None, (330, 64), (395, -50)), "", 46, INK, 3),
        raw("txtProfit", rect((0, 1), None, (150, 64), (640, -50)), "", 44, GREEN_INK, 5),
        progress("fillBg", rect((0, 1), None, (480, 32), (470, -108))),
        raw("txtDesc", rect((0, 1), None, (540, 48), (500, -152)), "", 34, INK_SOFT, 3),
        # The free level sits beside the price; at the top level a plain "Max" takes the price's place.
        ad_button("btnFree", rect((1, 0), None, (250, 110), (-410, 70)), "", 44, icon_size=80),
        price_button("btnBuy", rect((1, 0), None, (250, 110), (-140, 70))),
        node("Max", [rect((1, 0), None, (250, 110), (-140, 70)), image("panel_dark", sliced=True)], [
            label("Text", "Max", stretch(10), 50, WHITE),
        ], active=False),
    ], active=False)


def upgrade_window():
    return window("UpgradeWindow", DIALOG, [
        panel("BG", 1640, [
            ribbon("Title", "Research"),
            close_button(),
            tab("btnCommon", -205, "Research", True),
            tab("btnEpic", 205, "Epic Research", False),
            node("FreeAds", [rect((0.5, 1), None, (800, 70), (0, -305))], [
                node("Icon", [rect((0, 0.5), None, (64, 64), (40, 0)), image("icon_ad", preserve=True)]),
                raw("txtFreeAds", rect((0, 0), (1, 1), (-100, 0), (40, 0)), "", 42, INK_SOFT, 3),
            ]),
            scroll_list("Root/BG", rect((0.5, 0), None, (860, 1220), (0, 650)), research_item()),
        ]),
    ])


def skill_lines(name, r, size=38):
    return raw(name, r, "", size, INK, 3)


def ceo_item():
    return node("Item", [rect((0.5, 1), None, (800, 320), (0, 0), (0.5, 1))], [
        node("BG", [stretch(), image("panel_item", sliced=True)]),
        node("Portrait", [rect((0, 0.5), None, (200, 200), (125, 20)), image("white_round", "#CDE7F5", sliced=True)], [
            node("Icon", [stretch(8), image("ceo_1", preserve=True)]),
            node("Lock", [stretch(), image("white_round", "#3A2A1ACC", sliced=True)], [
                node("Icon", [rect((0.5, 0.5), None, (96, 96)), image("icon_lock", preserve=True)]),
            ], active=False),
        ]),
        raw("txtLv", rect((0, 0), None, (200, 56), (125, 44)), "", 40, GREEN_INK),
        raw("txtName", rect((0, 1), None, (520, 64), (510, -50)), "", 46, INK, 3),
        skill_lines("txtSkill", rect((0, 1), None, (520, 120), (510, -150))),
        price_button("btnLevelUp", rect((1, 0), None, (250, 110), (-140, 70)), "diamond_11", "blue"),
        node("Max", [rect((1, 0), None, (250, 110), (-140, 70)), image("panel_dark", sliced=True)], [
            label("Text", "Max", stretch(10), 50, WHITE),
        ], active=False),
    ], active=False)


def ceo_window():
    return window("CEOWindow", DIALOG, [
        panel("BG", 1640, [
            ribbon("Title", "Managers"),
            close_button(),
            scroll_list("Root/BG", rect((0.5, 0), None, (860, 1270), (0, 875)), ceo_item()),
            node("Hire", [rect((0.5, 0), None, (720, 150), (0, 130))], [
                button("btnHire", stretch(), "green", None, children=[
                    node("Caption", [rect((0, 0), (0.62, 1), (-50, -30), (30, 6)), text("Hire Manager", 50, WHITE, 4, True),
                                     {"type": "LangProxy"}]),
                    node("Divider", [rect((0.62, 0.5), None, (4, 96), (0, 6)), image("white", "#FFFFFF66")]),
                    node("Diamond", [rect((0.62, 0.5), None, (68, 68), (60, 6)), image("diamond_11", preserve=True)]),
                    node("txtCost", [rect((0.62, 0), (1, 1), (-130, -30), (40, 6)), text("", 52, WHITE, 4, True)]),
                ]),
            ]),
        ]),
    ])


def ceo_upgrade_window():
    return window("CEOUpgradeWindow", DIALOG, [
        panel("BG", 1180, [
            ribbon("Title", "Level Up"),
            close_button(),
            node("Rays", [rect((0.5, 1), None, (460, 460), (0, -330)), image("rays", "#FFFFFF99")]),
            node("Portrait", [rect((0.5, 1), None, (300, 300), (0, -330)), image("white_round", "#CDE7F5", sliced=True)], [
                node("Icon", [stretch(10), image("ceo_1", preserve=True)]),
            ]),
            raw("txtLv", rect((0.5, 1), None, (300, 64), (0, -520)), "", 50, GREEN_INK),
            raw("txtName", rect((0.5, 1), None, (780, 70), (0, -595)), "", 56, INK),
            inset("SkillBG", rect((0.5, 1), None, (780, 230), (0, -760))),
            raw("txtSkill", rect((0.5, 1), None, (730, 190), (0, -760)), "", 44, INK, 4),
            price_button("btnLevelUp", rect((0.5, 0), None, (460, BUTTON_HEIGHT), (0, 130)), "diamond_11", "blue"),
            node("Max", [rect((0.5, 0), None, (460, BUTTON_HEIGHT), (0, 130)), image("panel_dark", sliced=True)], [
                label("Text", "Max", stretch(10), 58, WHITE),
            ], active=False),
        ]),
    ])


def offline_window():
    return window("OfflineWindow", DIALOG, [
        panel("BG", 1240, [
            ribbon("Title", "Welcome Back!"),
            close_button(),
            label("txtDesc", "While you were away, your business earned:", rect((0.5, 1), None, (800, 130), (0, -190)),
                  46, INK),
            node("Rays", [rect((0.5, 1), None, (480, 480), (0, -290)), image("rays", "#FFFFFFAA")]),
            node("Picture", [rect((0.5, 1), None, (300, 300), (0, -350)), image("money_bag", preserve=True)]),
            inset("RewardBG", rect((0.5, 1), None, (620, 130), (0, -700)), [
                node("Coin", [rect((0, 0.5), None, (96, 96), (80, 0)), image("coin_02", preserve=True)]),
                raw("txtReward", rect((0, 0), (1, 1), (-170, -20), (60, 0)), "0", 70, INK),
            ]),
            ad_button("btnAD", rect((0.5, 0), None, (380, BUTTON_HEIGHT), (-200, 330)), "x2", 56, icon_size=80),
            node("btnDiamond", [rect((0.5, 0), None, (380, BUTTON_HEIGHT), (200, 330)),
                                image("btn_gold", sliced=True, raycast=True),
                                {"type": "ScaleButton", "pressedSprite": "btn_gold_pressed"}], [
                node("Caption", [rect((0, 0), (0.4, 1), (-20, -40), (20, 6)), text("x3", 56, WHITE, 4, True)]),
                node("Diamond", [rect((0.4, 0.5), None, (72, 72), (30, 6)), image("diamond_11", preserve=True)]),
                node("txtCost", [rect((0.4, 0), (1, 1), (-100, -40), (30, 6)), text("50", 52, WHITE, 4, True)]),
            ]),
            button("btnCollect", rect((0.5, 0), None, (500, BUTTON_HEIGHT), (0, 130)), "green", "Collect"),
        ]),
    ])


def fly_reward_window():
    return window("FlyRewardWindow", DIALOG, [
        panel("BG", 1040, [
            node("Title", [rect((0.5, 1), None, (720, 150), (0, 20)), image("panel_header", sliced=True)], [
                raw("Text", rect(stretch()["anchorMin"], stretch()["anchorMax"], (-80, -30), (0, 8)), "Free Cash", 68,
                    WHITE),
            ]),
            close_button(),
            node("Rays", [rect((0.5, 1), None, (520, 520), (0, -330)), image("rays", "#FFFFFFAA")]),
            node("Icon", [rect((0.5, 1), None, (280, 280), (0, -380)), image("coin_34", preserve=True)]),
            raw("txtReward", rect((0.5, 0), None, (800, 180), (0, 330)), "", 56, INK),
            ad_button("btnCollect", rect((0.5, 0), None, (520, BUTTON_HEIGHT + 10), (0, 130)), "Collect", 56, icon_size=80),
        ]),
    ])


def goal_row(name, icon, claim="Claim", reward_icon="diamond_11"):
    """A goal with its progress and claim button: missions and achievements."""
    return node(name, [rect((0.5, 1), None, (800, 280), (0, 0), (0.5, 1))], [
        node("BG", [stretch(), image("panel_item", sliced=True)]),
        node("Icon", [rect((0, 0.5), None, (150, 150), (105, 14)), image(icon, preserve=True)]),
        raw("txtDesc", rect((0, 1), None, (560, 90), (480, -62)), "", 44, INK, 3),
        progress("fillBg", rect((0, 1), None, (400, 44), (400, -140)), "progress_fill_gold"),
        raw("txtProgress", rect((0, 1), None, (400, 44), (400, -140)), "", 32, WHITE),
        node("Reward", [rect((0, 0), None, (330, 70), (365, 60))], [
            node("Icon", [rect((0, 0.5), None, (64, 64), (36, 0)), image(reward_icon, preserve=True)]),
            raw("txtReward", rect((0, 0), (1, 1), (-80, 0), (40, 0)), "", 40, GREEN_INK, 3),
        ]),
        button("btnClaim", rect((1, 0), None, (200, 110), (-120, 70)), "green", claim, size=46),
        node("Unactive", [rect((1, 0), None, (200, 110), (-120, 70)), image("btn_gray", sliced=True)], [
            label("Text", claim, stretch(16), 46, WHITE),
        ], active=False),
        node("Done", [rect((1, 0), None, (110, 110), (-120, 70)), image("icon_check", preserve=True)], active=False),
    ], active=False)


def mission_window():
    rows = [dict(goal_row(f"Mission{i}", "icon_mission"), active=True) for i in range(3)]
    for i, r in enumerate(rows):
        r["components"][0] = rect((0.5, 1), None, (800, 280), (0, -30 - i * 300), (0.5, 1))
    return window("MissionWindow", DIALOG, [
        panel("BG", 1280, [
            ribbon("Title", "Missions"),
            close_button(),
            label("txtDesc", "Complete missions to win diamonds!", rect((0.5, 1), None, (800, 90), (0, -165)), 44,
                  INK_SOFT),
            inset("ListBG", rect((0.5, 1), None, (860, 960), (0, -230), (0.5, 1)), [
                node("Missions", [stretch()], rows),
            ]),
        ]),
    ])


def achievement_window():
    row = goal_row("Item", "icon_achievement", reward_icon="icon_arrow_up")
    return window("AchievementWindow", DIALOG, [
        panel("BG", 1640, [
            ribbon("Title", "Achievements"),
            close_button(),
            label("txtDesc", "Finish achievements to raise the profit of your stations!",
                  rect((0.5, 1), None, (800, 100), (0, -170)), 42, INK_SOFT),
            scroll_list("Root/BG", rect((0.5, 0), None, (860, 1340), (0, 740)), row),
        ]),
    ])


def reset_world_window():
    return window("ResetWorldWindow", DIALOG, [
        panel("BG", 1100, [
            ribbon("Title", "Congratulations!"),
            node("Rays", [rect((0.5, 1), None, (560, 560), (0, -330)), image("rays", "#FFFFFFAA")]),
            node("Picture", [rect((0.5, 1), None, (300, 300), (0, -360)), image("icon_achievement", preserve=True)]),
            label("txtDesc", "You have completed every world! Your lumber business starts again from the first world.",
                  rect((0.5, 0), None, (800, 220), (0, 330)), 46, INK),
            button("btnOK", rect((0.5, 0), None, (440, BUTTON_HEIGHT), (0, 130)), "green", "OK"),
        ]),
    ])


def shop_header(name, caption):
    return node(name, [rect((0.5, 1), None, (800, 90), (0, 0), (0.5, 1))], [
        node("Ribbon", [stretch(), image("panel_header_blue", sliced=True)]),
        label("Text", caption, rect((0, 0), (1, 1), (-40, -16), (0, 4)), 48, WHITE),
    ], active=False)


def shop_item(name, icon, with_big=False):
    kids = [
        node("BG", [stretch(), image("panel_item", sliced=True)]),
        node("Glow", [rect((0, 0.5), None, (200, 200), (115, 0)), image("glow", "#FFE9A088")]),
        node("Icon", [rect((0, 0.5), None, (170, 170), (115, 0)), image(icon, preserve=True)]),
        raw("txtName", rect((0, 1), None, (330, 64), (395, -50)), "", 46, INK, 3),
        raw("txtValue", rect((0, 0), None, (330, 70), (395, 50)), "", 44, GREEN_INK, 3),
        price_button("btnBuy", rect((1, 0.5), None, (220, 120), (-130, 0)), "diamond_11", "gold"),
    ]
    if with_big:
        kids.append(raw("txtMul", rect((0, 0), None, (150, 70), (115, 30)), "", 52, WHITE))
    return node(name, [rect((0.5, 1), None, (800, 200), (0, 0), (0.5, 1))], kids, active=False)


def shop_window():
    content = node("Content", [rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                               {"type": "VerticalLayoutGroup", "spacing": 18, "padding": [0, 0, 18, 18],
                                "childAlignment": 1},
                               {"type": "ContentSizeFitter", "verticalFit": 2}],
                   [shop_header("Header", ""), shop_item("TimeWarpItem", "shop_timewarp_1"),
                    shop_item("BoostItem", "boost_x2", with_big=True)])
    return window("ShopWindow", DIALOG, [
        panel("BG", 1600, [
            ribbon("Title", "Shop"),
            close_button(),
            inset("ListBG", rect((0.5, 0), None, (860, 1400), (0, 760)), [
                node("Scroll", [stretch(8), image("white", "#00000000", raycast=True), {"type": "RectMask2D"},
                                {"type": "ScrollRect", "content": "Root/BG/ListBG/Scroll/Content"}], [content]),
            ]),
        ], y=-60),
    ])


def spin_segment():
    # Each segment's prize sits on its spoke near the rim; the code turns the holder.
    return node("Segment", [rect((0.5, 0.5), None, (10, 10))], [
        node("Icon", [rect((0.5, 0.5), None, (92, 92), (0, 232)), image("coin_02", preserve=True)]),
        node("Text", [rect((0.5, 0.5), None, (190, 60), (0, 160)), text("", 40, WHITE, 4, True)]),
    ], active=False)


def spin_window():
    return window("SpinWindow", DIALOG, [
        panel("BG", 1440, [
            ribbon("Title", "Lucky Spin"),
            close_button(),
            node("WheelBase", [rect((0.5, 1), None, (760, 760), (0, -560)), image("shadow_oval", "#00000044")]),
            # The face turns with the wheel; the code sets it half a segment round so that each
            # prize sits in the middle of its wedge.
            node("Wheel", [rect((0.5, 1), None, (720, 720), (0, -550))], [
                node("Face", [stretch(), image("spin_wheel", preserve=True)]),
                spin_segment(),
            ]),
            node("Pointer", [rect((0.5, 1), None, (120, 150), (0, -180)), image("spin_pointer", preserve=True)]),
            node("FreeAds", [rect((0.5, 0), None, (360, 70), (0, 330))], [
                node("Icon", [rect((0, 0.5), None, (64, 64), (32, 0)), image("icon_ad", preserve=True)]),
                raw("txtFreeAds", rect((0, 0), (1, 1), (-80, 0), (40, 0)), "", 42, INK_SOFT, 3),
            ]),
            ad_button("btnSpin", rect((0.5, 0), None, (480, BUTTON_HEIGHT + 10), (0, 140)), "Spin", 60, icon_size=80),
        ]),
    ])


def tip_gift_window():
    return window("TipGiftWindow", DIALOG, [
        panel("BG", 1180, [
            ribbon("Title", "RANDOM GIFT"),
            close_button(),
            raw("txtDesc", rect((0.5, 1), None, (800, 110), (0, -180)), "", 46, INK),
            node("Rays", [rect((0.5, 1), None, (500, 500), (0, -270)), image("rays", "#FFFFFFAA")]),
            node("Picture", [rect((0.5, 1), None, (280, 280), (0, -380)), image("gift", preserve=True)]),
            inset("RewardBG", rect((0.5, 1), None, (620, 120), (0, -690)), [
                node("Coin", [rect((0, 0.5), None, (90, 90), (80, 0)), image("coin_02", preserve=True)]),
                raw("txtReward", rect((0, 0), (1, 1), (-170, -20), (60, 0)), "0", 64, INK),
            ]),
            ad_button("btnAD", rect((0.5, 0), None, (560, BUTTON_HEIGHT + 10), (0, 300)), "", 50, icon_size=80),
            button("btnFree", rect((0.5, 0), None, (400, 120), (0, 130)), "gray", "Collect", size=48),
        ]),
    ])


def gold_item_window():
    return window("GoldItemWindow", DIALOG, [
        panel("BG", 1120, [
            ribbon("Title", "Forest Treasure"),
            close_button(),
            label("txtDesc", "Great, we've dug up the treasure, and now we can sell it for money!",
                  rect((0.5, 1), None, (800, 150), (0, -200)), 46, INK),
            node("Rays", [rect((0.5, 1), None, (500, 500), (0, -300)), image("rays", "#FFFFFFAA")]),
            node("Picture", [rect((0.5, 1), None, (280, 280), (0, -410)), image("Upgrade_Treasure", preserve=True)]),
            inset("RewardBG", rect((0.5, 1), None, (620, 120), (0, -720)), [
                node("Coin", [rect((0, 0.5), None, (90, 90), (80, 0)), image("coin_02", preserve=True)]),
                raw("txtReward", rect((0, 0), (1, 1), (-170, -20), (60, 0)), "0", 64, INK),
            ]),
            button("btnSell", rect((0.5, 0), None, (440, BUTTON_HEIGHT), (0, 130)), "green", "Sell"),
        ]),
    ])


def sign_day():
    """One day of the sign-in calendar; the code clones it per day and shows its state: today's
    gift framed in gold, days already collected ticked, later ones locked."""
    return node("Day", [rect((0, 1), None, (190, 250), (0, 0), (0, 1))], [
        node("BG", [stretch(), image("panel_item", sliced=True)]),
        node("Today", [stretch(-10), image("select_frame", sliced=True)], active=False),
        node("Header", [rect((0, 1), (1, 1), (-20, 58), (0, -36)), image("panel_header_blue", sliced=True)], [
            raw("txtDay", rect((0, 0), (1, 1), (-16, -6), (0, 3)), "", 34, WHITE),
        ]),
        node("Glow", [rect((0.5, 0.5), None, (160, 160), (0, -8)), image("glow", "#FFE9A088")]),
        node("Icon", [rect((0.5, 0.5), None, (104, 104), (0, -8)), image("coin_02", preserve=True)]),
        raw("txtNum", rect((0, 0), (1, 0), (-20, 52), (0, 38)), "", 40, INK),
        node("Signed", [stretch(), image("white_round", "#FFF6E0B4", sliced=True)], [
            node("Check", [rect((0.5, 0.5), None, (120, 120), (0, -8)), image("icon_check", preserve=True)]),
        ], active=False),
        node("Lock", [rect((1, 1), None, (60, 60), (-34, -96)), image("icon_lock", preserve=True)], active=False),
    ], active=False)


def sign_window():
    grid = node("Content", [rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                            {"type": "GridLayoutGroup", "cellSize": [190, 250], "spacing": [16, 22],
                             "constraint": 1, "constraintCount": 4, "padding": [0, 0, 26, 26], "childAlignment": 1},
                            {"type": "ContentSizeFitter", "verticalFit": 2}], [sign_day()])
    # With no calendar (the sign table is not shipped) the well shows a friendly note instead.
    empty = node("Empty", [stretch()], [
        node("Rays", [rect((0.5, 1), None, (400, 400), (0, -190)), image("rays", "#FFFFFFAA")]),
        node("Picture", [rect((0.5, 1), None, (230, 230), (0, -190)), image("icon_calendar", preserve=True)]),
        label("txtTitle", "No daily rewards yet", rect((0.5, 1), None, (760, 90), (0, -380)), 58, INK),
        label("txtDesc", "Daily gifts are on their way. Check back soon!",
              rect((0.5, 1), None, (740, 140), (0, -490)), 46, INK_SOFT),
    ], active=False)
    return window("SignWindow", DIALOG, [
        panel("BG", 1160, [
            ribbon("Title", "Daily Rewards"),
            close_button(),
            label("txtDesc", "Sign in every day to collect a gift!", rect((0.5, 1), None, (800, 90), (0, -170)), 44,
                  INK_SOFT),
            # Two rows of days show at once (a week fits); a longer calendar scrolls.
            inset("ListBG", rect((0.5, 1), None, (860, 600), (0, -230), (0.5, 1)), [
                node("Scroll", [stretch(8), image("white", "#00000000", raycast=True), {"type": "RectMask2D"},
                                {"type": "ScrollRect", "content": "Root/BG/ListBG/Scroll/Content"}], [grid]),
                empty,
            ]),
            button("btnClaim", rect((0.5, 0), None, (600, BUTTON_HEIGHT), (0, 130)), "green", "Claim"),
            node("Unactive", [rect((0.5, 0), None, (600, BUTTON_HEIGHT), (0, 130)), image("btn_gray", sliced=True)], [
                label("Text", "Come back tomorrow", rect((0, 0), (1, 1), (-48, -40), (0, 6)), 50, WHITE),
            ], active=False),
            button("btnOK", rect((0.5, 0), None, (460, BUTTON_HEIGHT), (0, 130)), "green", "OK"),
        ]),
    ])

def mini_game_start_window():
    return window("MiniGameStartWindow", DIALOG, [
        panel("BG", 1100, [
            ribbon("Title", "Big Tree"),
            close_button(),
            node("Rays", [rect((0.5, 1), None, (540, 540), (0, -320)), image("rays", "#FFFFFFAA")]),
            node("Picture", [rect((0.5, 1), None, (320, 320), (0, -360)), image("Tree", preserve=True)]),
            label("txtDesc", "Chop the big tree within 30 seconds to earn cash!",
                  rect((0.5, 0), None, (800, 170), (0, 320)), 48, INK),
            button("btnStart", rect((0.5, 0), None, (460, BUTTON_HEIGHT), (0, 130)), "green", "Start",
                   icon="icon_axe"),
        ]),
    ])


def game_tree_window():
    top = node("Top", [rect((0, 1), (1, 1), (0, 300), (0, 0), (0.5, 1))], [
        node("Shade", [stretch(), image("white", "#2A1A0C80")]),
        node("Time", [rect((0, 0.5), None, (300, 110), (190, 40)), image("panel_dark", sliced=True)], [
            node("Clock", [rect((0, 0.5), None, (80, 80), (56, 0)), image("icon_clock", preserve=True)]),
            raw("txtTime", rect((0, 0), (1, 1), (-110, -10), (44, 0)), "", 54, WHITE),
        ]),
        node("Money", [rect((1, 0.5), None, (420, 110), (-320, 40)), image("panel_dark", sliced=True)], [
            node("Coin", [rect((0, 0.5), None, (84, 84), (58, 0)), image("coin_02", preserve=True)]),
            raw("txtMoney", rect((0, 0), (1, 1), (-120, -10), (50, 0)), "0", 54, WHITE),
            raw("txtAdd", rect((0.5, 0), None, (360, 60), (30, -40)), "", 44, "#FFE066"),
        ]),
        node("btnPause", [rect((1, 0.5), None, (120, 120), (-80, 40)), image("btn_blue", sliced=True, raycast=True),
                          {"type": "ScaleButton", "pressedSprite": "btn_blue_pressed"}], [
            node("Left", [rect((0.5, 0.5), None, (16, 52), (-14, 4)), image("white")]),
            node("Right", [rect((0.5, 0.5), None, (16, 52), (14, 4)), image("white")]),
        ]),
        progress("Progress", rect((0.5, 0), None, (900, 44), (0, 36)), "progress_fill_green"),
    ])
    tap = node("TapArea", [stretch(), image("white", "#00000000", raycast=True), {"type": "ChopTapArea"}], [
        # On a dark pill: the hint must read over snow as well as over grass.
        node("Hint", [rect((0.5, 0), None, (560, 110), (0, 420)), image("panel_dark", sliced=True)], [
            label("Text", "Tap to chop!", stretch(), 60, WHITE, shadow=True),
        ]),
        node("Hand", [rect((0.5, 0), None, (180, 180), (60, 260)), image("icon_hand", preserve=True),
                      {"type": "ScaleProxy", "scale": 1.15, "delayTime": 0.2, "Time": 0.8}], active=False),
    ])
    count = node("CountDown", [rect((0.5, 0.5), None, (400, 400), (0, 200))], [
        node("Glow", [stretch(-60), image("glow", "#FFF3A0AA")]),
        raw("txtCount", stretch(), "3", 260, WHITE),
    ], active=False)
    return window("GameTreeWindow", {"windowType": 0}, [tap, top, count])


def mini_game_pause_window():
    return window("MiniGamePauseWindow", DIALOG, [
        panel("BG", 760, [
            ribbon("Title", "Paused"),
            button("btnContinue", rect((0.5, 0), None, (560, BUTTON_HEIGHT), (0, 370)), "green", "Continue"),
            button("btnExit", rect((0.5, 0), None, (560, BUTTON_HEIGHT), (0, 170)), "gray", "Exit"),
        ]),
    ])


def mini_game_result_window():
    def result_panel(name, caption, colour):
        return node(name, [stretch()], [
            label("txtTitle", caption, rect((0.5, 1), None, (800, 90), (0, -170)), 58, colour),
            raw("txtReward", rect((0.5, 1), None, (800, 100), (0, -640)), "", 60, INK),
            button("btnCollect", rect((0.5, 0), None, (460, BUTTON_HEIGHT), (0, 130)), "green", "Collect",
                   icon="coin_02"),
        ], active=False)
    return window("MiniGameResultWindow", DIALOG, [
        panel("BG", 1160, [
            ribbon("Title", "Big Tree"),
            node("Rays", [rect((0.5, 1), None, (440, 440), (0, -360)), image("rays", "#FFFFFFAA")]),
            node("Picture", [rect((0.5, 1), None, (220, 220), (0, -360)), image("Tree", preserve=True)]),
            progress("Progress", rect((0.5, 1), None, (700, 48), (0, -560)), "progress_fill_green"),
            result_panel("Win", "The tree has fallen!", GREEN_INK),
            result_panel("Lose", "Time's up!", "#B5472B"),
        ]),
    ])


FILES = {
    "Win_UpgradeWindow": upgrade_window,
    "Win_CEOWindow": ceo_window,
    "Win_CEOUpgradeWindow": ceo_upgrade_window,
    "Win_OfflineWindow": offline_window,
    "Win_FlyRewardWindow": fly_reward_window,
    "Win_MissionWindow": mission_window,
    "Win_AchievementWindow": achievement_window,
    "Win_ResetWorldWindow": reset_world_window,
    "Win_ShopWindow": shop_window,
    "Win_SpinWindow": spin_window,
    "Win_TipGiftWindow": tip_gift_window,
    "Win_GoldItemWindow": gold_item_window,
    "Win_SignWindow": sign_window,
    "Win_MiniGameStartWindow": mini_game_start_window,
    "Win_GameTreeWindow": game_tree_window,
    "Win_MiniGamePauseWindow": mini_game_pause_window,
    "Win_MiniGameResultWindow": mini_game_result_window,
}


def main(argv):
    outputs = {ROOT / f"{name}.json": render(build_fn()) for name, build_fn in FILES.items()}
    return write_or_check(outputs, "gen_econ_ui.py", argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
