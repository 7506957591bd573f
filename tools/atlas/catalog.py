"""Every sprite of the interface atlas: name, size, 9-slice border, description, drawing."""
from . import icons as ic
from . import products as pr
from . import ui
from .pen import Pen

CATALOG = {}  # name -> (w, h, border [left, bottom, right, top], description, draw(canvas))


def add(name, w, h, desc, fn, border=(0, 0, 0, 0)):
    if name in CATALOG:
        raise ValueError(f"duplicate sprite {name}")
    CATALOG[name] = (w, h, list(border), desc, fn)


def icon(name, desc, fn, size=128, pad=0.88, **kw):
    """A square pictogram drawn through a pen filling `pad` of the sprite."""
    add(name, size, size, desc, lambda cv: fn(Pen(cv, cv.w / 2, cv.h / 2, cv.w * pad), **kw))


def composite(name, desc, layers, size=128):
    """Several pictograms on one sprite: layers are (fn, x, y, box, kwargs) in design units."""
    def draw(cv):
        base = Pen(cv, cv.w / 2, cv.h / 2, cv.w)
        for fn, x, y, box, kw in layers:
            fn(base.sub(x, y, box), **kw)
    add(name, size, size, desc, draw)


def badge_plus(p):
    ic.plus(p, "green")


def badge_up(p):
    ic.arrow(p, "green", rot=-90)


def badge_ad(p):
    ic.play_ad(p, "red")


def badge_text(text, color="red"):
    def draw(p):
        p.obj([(p.circle(50, 50, 44), color, {"gloss": True})])
        p.label(text, 50, 52, 40 if len(text) <= 2 else 30, "white", 2.6)
    return draw


# ---------------------------------------------------------------- interface furniture

for colour, rgb in ui.BUTTON_COLOURS.items():
    add(f"btn_{colour}", 120, 120, f"{colour} 9-slice button", lambda cv, c=rgb: ui.button(cv, c), (40, 48, 40, 40))
    add(f"btn_{colour}_pressed", 120, 120, f"{colour} 9-slice button, pressed look", lambda cv, c=rgb: ui.button(cv, c, True), (40, 48, 40, 40))
add("panel_window", 160, 160, "window background: wooden frame around a cream page (9-slice)", ui.panel_window, (60, 60, 60, 60))
add("panel_inner", 96, 96, "inset beige area inside a window (9-slice)", lambda cv: ui.panel_plain(cv, (246, 222, 180), (214, 170, 120)), (30, 30, 30, 30))
add("panel_item", 96, 96, "white list card with a soft rim (9-slice)", lambda cv: ui.panel_plain(cv, (255, 255, 255), (222, 196, 160), 22, False), (30, 30, 30, 30))
add("panel_blue", 96, 96, "light blue card for highlighted rows (9-slice)", lambda cv: ui.panel_plain(cv, (206, 236, 255), (96, 160, 220), 22, False), (30, 30, 30, 30))
add("panel_dark", 96, 64, "translucent dark pill behind HUD counters (9-slice)", ui.panel_dark, (32, 32, 32, 31))
add("panel_header", 240, 96, "orange title ribbon for window headers (9-slice)", ui.header_ribbon, (60, 24, 60, 24))
add("panel_header_blue", 240, 96, "blue title ribbon (9-slice)", lambda cv: ui.header_ribbon(cv, "blue"), (60, 24, 60, 24))
add("progress_bg", 96, 40, "progress bar track (9-slice)", ui.progress_bg, (20, 20, 20, 20))
for colour in ("green", "gold", "blue", "orange"):
    add(f"progress_fill_{colour}", 96, 40, f"{colour} progress bar fill (9-slice)", lambda cv, c=colour: ui.progress_fill(cv, c), (20, 20, 20, 20))
add("tab_on", 120, 96, "selected tab (9-slice; open at the bottom)", lambda cv: ui.tab(cv, True), (36, 8, 36, 36))
add("tab_off", 120, 96, "unselected tab (9-slice)", lambda cv: ui.tab(cv, False), (36, 8, 36, 36))
add("badge_red", 48, 48, "red round count badge", lambda cv: ui.badge(cv, "red"))
add("badge_green", 48, 48, "green round count badge", lambda cv: ui.badge(cv, "green"))
add("badge_pill", 72, 44, "red pill badge for longer counts (9-slice)", lambda cv: ui.pill_badge(cv, "red"), (22, 22, 22, 21))
add("dot_new", 28, 28, "small red 'new' dot", lambda cv: ui.badge(cv, "red"))
icon("badge_new", "red 'NEW' sticker", badge_text("NEW"), size=72, pad=1.0)
add("white", 16, 16, "plain white square for tinted fills and the dimming mask (9-slice)", ui.white, (6, 6, 6, 6))
add("white_round", 64, 64, "white rounded square for tinted shapes (9-slice)", ui.white_round, (26, 26, 26, 26))
add("glow", 128, 128, "soft white radial glow (tint it)", ui.glow)
add("rays", 192, 192, "golden light rays behind rewards", ui.rays)
add("shadow_oval", 128, 48, "soft oval drop shadow", ui.shadow_oval)
add("toggle_on", 120, 64, "switch, on", lambda cv: ui.toggle(cv, True))
add("toggle_off", 120, 64, "switch, off", lambda cv: ui.toggle(cv, False))
add("divider", 96, 8, "thin divider line (9-slice)", ui.divider, (8, 0, 8, 0))
add("select_frame", 96, 96, "gold highlight frame around a selected card (9-slice)", ui.select_frame, (32, 32, 32, 32))
add("star_on", 64, 64, "station panel star, earned", lambda cv: ui.star_slot(cv, True))
add("star_off", 64, 64, "station panel star, not yet earned", lambda cv: ui.star_slot(cv, False))

# ---------------------------------------------------------------- settings (named by the settings window)

icon("UI_btn_sound_on", "sound effects on: speaker with waves", ic.speaker, on=True)
icon("UI_btn_sound_off", "sound effects off: speaker with a red cross", ic.speaker, on=False)
icon("sound03", "music on: a pair of notes", ic.music_note, on=True)
icon("sound03_off", "music off: notes struck through", ic.music_note, on=False)

# ---------------------------------------------------------------- currency and rewards

icon("coin_02", "gold coin (counter icon, flying coins)", ic.coin, size=96)
icon("coin_34", "pile of gold coins (free cash reward)", ic.coin_pile)
icon("diamond_11", "blue diamond (counter icon, flying diamonds)", ic.gem, size=96)
icon("diamond_pile", "three gems (diamond shop packs)", ic.gem_pile)
icon("energy", "lightning bolt (speed boost reward)", ic.bolt)
icon("Bonus_5B", "magnet pulling coins (auto collect reward)", ic.auto_collect)
icon("tip!03", "orange '!' bubble (guide tip button)", ic.exclaim_bubble)
icon("Tree", "leafy tree (mini-game gift tip)", ic.tree)
icon("Upgrade_Treasure", "gold-bound chest full of gold (forest treasure gift)", ic.chest, wood="wood_dark", metal="gold", treasure=True)
icon("chest_16", "wooden chest (cash gift tip)", ic.chest, wood="wood", metal="steel")
icon("gift", "red present with a golden bow", ic.gift)
icon("icon_box", "taped cardboard box (the recycle van's load count)", ic.parcel)
icon("money_bag", "sack of money", ic.sack)

# ---------------------------------------------------------------- stage medals, one per stage a station can reach

for n in range(1, 11):
    icon(f"ranking{n}", f"stage medal {n}", ic.medal, number=n, tier=min(4, (n - 1) // 2))

# ---------------------------------------------------------------- station pictures by child type and number

for n in range(1, 6):
    icon(f"Axe_{n}", f"axe logging yard, look {n}", ic.axe if n < 5 else ic.double_axe,
         **({"head": ic.TIER_METAL[n - 1], "sparkle": n >= 3} if n < 5 else {"head": "diamond"}))
    icon(f"Chainsaws_{n}", f"saw logging yard, look {n}", ic.chainsaw, color=["orange", "green", "blue", "red", "gold"][n - 1], tier=n)
    icon(f"Gear_{n}", f"gear logging yard, look {n}", ic.sawblade, color=["steel", "bronze", "sky", "gold", "diamond"][n - 1],
         hub=["red", "blue", "green", "purple", "pink"][n - 1], teeth=12 + 2 * n)
    for child, colour in (("Navyblue", "navy"), ("Yellow", "yellow"), ("Orange", "orange")):
        icon(f"{child}_{n}", f"{colour} gantry crane, look {n}", ic.crane, color=colour, tier=n)
for child, designs in pr.PRODUCTS.items():
    for n, (fn, desc) in enumerate(designs, 1):
        icon(f"{child}_{n}", f"{child.lower()} product {n}: {desc}", fn, size=144)

# ---------------------------------------------------------------- vehicles, office and magician

for world, vehicle, colour in (("Truck", ic.truck, "red"), ("Train", ic.train, "blue")):
    composite(f"Bus_{world}_Count", f"one more {world.lower()} (office: vehicle count)",
              [(vehicle, 46, 52, 86, {"color": colour, "cargo": world == "Truck"}), (badge_plus, 80, 78, 36, {})])
    loaded = (vehicle, 46, 56, 86, {"color": colour, "cargo": True}) if world == "Truck" else (ic.wagon, 46, 56, 86, {"color": "green"})
    composite(f"Bus_{world}_Load", f"more load per {world.lower()} (office: vehicle load)", [loaded, (badge_up, 80, 22, 36, {})])
    composite(f"AdBus_{world}", f"advertisement {world.lower()} (hire window)",
              [(vehicle, 48, 50, 88, {"color": "gold", "cargo": True}), (badge_ad, 80, 80, 34, {})])
icon("icon_truck", "wood truck", ic.truck, color="red")
icon("icon_train", "locomotive", ic.train, color="blue")
icon("icon_wagon", "train wagon loaded with logs", ic.wagon)
icon("icon_magician", "the magician (hire window, offers)", ic.magician)
icon("icon_porter", "porter in a hard hat", ic.worker)
icon("icon_crane", "gantry crane", ic.crane, color="yellow", tier=0)
icon("icon_suction", "log line booster (new wood line offer)", ic.log_pile)
icon("icon_speed_car", "rocket (vehicle speed offer)", ic.rocket)
icon("icon_office", "office building", ic.house)
icon("icon_factory", "factory", ic.factory)

# ---------------------------------------------------------------- HUD and window pictograms

icon("icon_close", "red close button", lambda p: (p.obj([(p.circle(50, 50, 44), "red", {"gloss": True})]), ic.cross(p.sub(50, 50, 52), "white")), size=96)
icon("icon_check", "green check mark", ic.check)
icon("icon_cross", "red cross mark", ic.cross)
icon("icon_plus", "green plus (add buttons)", lambda p: (p.obj([(p.circle(50, 50, 44), "green", {"gloss": True})]), ic.plus(p.sub(50, 50, 56), "white")), size=96)
icon("icon_lock", "golden padlock", ic.padlock)
icon("icon_hand", "pointing hand (tutorial)", ic.hand)
icon("UI_Hand", "pointing hand for scene hints", ic.hand)
for direction, rot in (("right", 0), ("left", 180), ("up", -90), ("down", 90)):
    icon(f"icon_arrow_{direction}", f"green arrow pointing {direction}", ic.arrow, color="green", rot=rot)
    icon(f"icon_chevron_{direction}", f"gold chevron pointing {direction} (skin and world switches)", ic.chevron, color="gold", rot=rot)
icon("icon_clock", "clock (timers)", ic.clock)
icon("icon_star", "gold star", ic.star)
icon("icon_settings", "settings gear", ic.settings_gear)
icon("icon_shop", "shopping cart (shop button)", ic.cart)
icon("icon_mission", "clipboard with ticks (missions)", ic.clipboard)
icon("icon_achievement", "golden trophy (achievements)", ic.trophy)
icon("icon_research", "green flask (research)", ic.flask)
icon("icon_spin", "prize wheel (spin button)", ic.spin_wheel)
icon("icon_ceo", "manager in a suit (managers panel)", ic.person, glasses=True)
icon("icon_ad", "video advertisement button", ic.play_ad)
icon("icon_speed", "lightning bolt in orange (speed)", ic.bolt, color="orange")
icon("icon_info", "info button", ic.info)
icon("icon_question", "help button", ic.question)
icon("icon_language", "globe (language)", ic.globe)
icon("icon_vibrate", "vibrating phone", ic.vibrate)
icon("icon_hammer", "hammer (build)", ic.hammer)
icon("icon_bulb", "light bulb (tips)", ic.bulb)
icon("icon_calendar", "calendar (daily)", ic.calendar)
icon("icon_piggy", "piggy bank (offline earnings)", ic.piggy)
icon("icon_log", "a log", ic.log)
icon("icon_logs", "a pile of log ends", ic.log_pile)
icon("icon_plank", "a plank", ic.plank)
icon("icon_axe", "an axe", ic.axe)
icon("icon_chainsaw", "a chainsaw", ic.chainsaw)
icon("icon_sawblade", "a circular saw blade", ic.sawblade)
icon("icon_gear", "a gear", ic.gear)
icon("icon_pine", "a pine tree", ic.pine)
add("spin_wheel", 384, 384, "the big prize wheel of the spin window", lambda cv: ic.spin_wheel(Pen(cv, 192, 192, 376)))
icon("spin_pointer", "red pointer above the prize wheel", ic.pointer, size=96)

# ---------------------------------------------------------------- pictures named by the design tables


def boost_icon(text, colour):
    def draw(p):
        p.obj([(p.circle(50, 50, 44), colour, {"gloss": True})])
        ic.bolt(p.sub(50, 40, 64), "yellow")
        p.label(text, 50, 74, 30 if len(text) <= 3 else (24 if len(text) <= 4 else 20), "white", 2.8)
    return draw


for mult, colour in (("x2", "green"), ("x4", "teal"), ("x5", "blue"), ("x10", "purple"), ("x20", "pink"),
                     ("x50", "orange"), ("x100", "red"), ("x500", "gold"), ("x1000", "diamond")):
    icon(f"boost_{mult}", f"boost {mult}: lightning on a {colour} badge", boost_icon(mult.upper().replace("X", "x"), colour))

SKIN_LIGHT, SKIN_TAN, SKIN_DARK = (255, 214, 176), (232, 176, 128), (150, 96, 62)
MANAGERS = [
    ("ceo_1", "Martha Greene, the sawmill owner: grey bun and glasses",
     dict(hair=(214, 214, 224), style=2, suit="green", tie=None, bg="leaf", extras=("glasses",))),
    ("ceo_2", "Oscar Birch, the foreman: hard hat and clipboard",
     dict(hair="bark", suit="orange", tie=None, bg="orange", beard="bark", extras=(ic.hard_hat, ic.clipboard_prop))),
    ("ceo_3", "Ingrid Larsen, the planner: blond braid",
     dict(hair=(250, 210, 110), style=3, suit="blue", tie=None, bg="sky")),
    ("ceo_4", "Samuel Okafor, the night shift: lantern",
     dict(skin=SKIN_DARK, hair=(40, 30, 30), suit="navy", tie="gold", bg="purple", extras=(ic.lantern_prop,))),
    ("ceo_5", "Lucia Moreno, the trader: long dark hair, sharp suit",
     dict(skin=SKIN_TAN, hair=(60, 36, 30), style=4, suit="dark", tie="red", bg="red")),
    ("ceo_6", "Henrik Dahl, the old crane operator: cap and white beard",
     dict(hair=(236, 236, 240), suit="yellow", tie=None, bg="gold", beard=(236, 236, 240), extras=(ic.cap,))),
    ("ceo_7", "Grace Whitfield, the engineer: goggles",
     dict(hair=(214, 90, 40), style=1, suit="teal", tie=None, bg="teal", extras=(ic.goggles,))),
    ("ceo_8", "Kenji Watanabe, the master carpenter: pencil behind the ear",
     dict(skin=SKIN_LIGHT, hair=(30, 30, 40), suit="wood", tie=None, bg="wood_light", extras=(ic.pencil_ear,))),
    ("ceo_9", "Amara Osei, river logistics: headset",
     dict(skin=SKIN_DARK, hair=(30, 24, 24), style=2, suit="red", tie=None, bg="pink", extras=(ic.headset,))),
    ("ceo_10", "Viktor Petrov, the timber baron: top hat and moustache",
     dict(hair=(80, 60, 50), suit="dark", tie="gold", bg="navy", extras=(ic.top_hat, ic.moustache))),
]
for name, desc, kw in MANAGERS:
    icon(name, f"manager portrait: {desc}", ic.portrait, pad=1.0, **kw)


def research_tile(epic, layers):
    def draw(cv):
        from . import draw as dr
        w = cv.w
        tile = cv.rrect(5, 5, w - 5, w - 5, 24)
        base = "purple" if epic else "blue"
        cv.paint(dr.dilate(tile, 3.5), "outline")
        if epic:
            cv.paint(dr.dilate(tile, 2.5), "gold")
            cv.paint(tile, dr.darker("gold", 0.35))
            tile = cv.rrect(11, 11, w - 11, w - 11, 19)
        cv.vgrad(tile, dr.lighter(base, 0.35), dr.darker(base, 0.1))
        cv.paint(dr.top_edge(tile, 3), "white", 0.35)
        base_pen = Pen(cv, w / 2, w / 2, w * 0.92)
        for fn, x, y, box, kw in layers:
            fn(base_pen.sub(x, y, box), **kw)
        if epic:
            for x, y, r in ((20, 20, 7), (w - 22, w - 26, 5)):
                cv.paint(cv.poly(dr.star_pts(x, y, r, r * 0.35, 4, 0)), "white")
    return draw


RESEARCH = [
    ("premiumwood", "premium wood: a glossy log", [(ic.shiny_log, 50, 50, 84, {})]),
    ("roboticarm", "robotic arm: a crane claw holding a log", [(ic.claw, 50, 50, 84, {})]),
    ("manufacturing", "efficient manufacturing: a cog with a chair", [(ic.cog_chair, 50, 50, 90, {})]),
    ("materials", "building materials: stacked planks, price down", [(ic.planks, 44, 54, 76, {}), (ic.down_badge, 76, 28, 38, {})]),
    ("autocollect", "auto collect: a coin magnet and a clock", [(ic.auto_collect, 44, 50, 78, {}), (ic.clock_badge, 76, 76, 36, {})]),
    ("boost", "longer boosts: lightning and a clock", [(ic.bolt, 44, 48, 74, {}), (ic.clock_badge, 74, 74, 40, {})]),
    ("cost", "cheaper research: a flask, price down", [(ic.flask, 44, 52, 74, {}), (ic.down_badge, 76, 28, 38, {})]),
    ("treasure", "treasure finder: a chest and a magnifier", [(ic.chest, 42, 56, 70, {"treasure": True}), (ic.magnifier, 70, 40, 50, {})]),
    ("freecash", "free cash: a flying banknote", [(ic.banknote, 50, 50, 86, {})]),
]
for key, desc, layers in RESEARCH:
    add(f"research_{key}", 128, 128, f"research, common: {desc}", research_tile(False, layers))
    add(f"epic_{key}", 128, 128, f"research, epic (gold frame): {desc}", research_tile(True, layers))

for key, desc, fn, kw in (("research", "research flask", ic.flask, {}), ("achievement", "trophy", ic.trophy, {}),
                          ("mission", "mission clipboard", ic.clipboard, {}), ("shop", "shopping cart", ic.cart, {}),
                          ("treasure", "treasure chest", ic.chest, {"treasure": True}), ("spin", "prize wheel", ic.spin_wheel, {})):
    def tip_draw(cv, fn=fn, kw=kw):
        from . import ui as u
        u.rays(cv, (255, 214, 90))
        fn(Pen(cv, cv.w / 2, cv.h / 2, cv.w * 0.66), **kw)
    add(f"tip_{key}", 160, 160, f"guide tip picture: {desc} on golden rays", tip_draw)

# ---------------------------------------------------------------- more interface symbols

icon("icon_reset", "circular arrows (world reset, refresh)", ic.reset_arrows)
icon("icon_hourglass", "hourglass (building time)", ic.hourglass)
icon("icon_upgrade", "green bubble with an up arrow (upgrade hint)", ic.up_bubble)
icon("icon_hint_upgrade", "green hint bubble over a station that can be upgraded", ic.up_bubble, size=96)
icon("icon_hint_reset", "gold hint bubble with a star over a station that can be staged", ic.up_bubble, size=96, color="gold", symbol="star")
icon("icon_home", "home", ic.home)
icon("icon_minigame", "tree and axe (tree-chopping mini-game)", ic.minigame)
icon("icon_x2", "'x2' badge (double income)", badge_text("x2", "orange"), size=96)
icon("badge_free", "green 'FREE' sticker", badge_text("FREE", "green"), size=96, pad=1.0)
icon("badge_ad", "red 'AD' sticker", badge_text("AD", "red"), size=72, pad=1.0)
add("logo", 512, 256, "the game's name on a wooden sign (loading screen)", lambda cv: ic.logo(Pen(cv, 256, 128 + 20 * 5.04, 504)))
add("panel_sign", 96, 64, "wooden sign plate for counts over scene objects (9-slice)", ui.sign_board, (24, 24, 24, 24))
add("bubble_tip", 160, 128, "white speech bubble with a tail at the bottom (scene tips)", ui.speech_bubble)
icon("icon_timewarp", "clock with a coin (time warp)", ic.timewarp)
for n in range(1, 5):
    icon(f"shop_timewarp_{n}", f"shop time warp {n}: a clock with {n} coin(s)", ic.timewarp, coins=n)
icon("icon_offline", "sleeping moon (offline earnings)", ic.moon)
