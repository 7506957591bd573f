"""Builders for window layouts: every window is made of these pieces, so all look alike.

Units are those of the 1080 x 1920 portrait reference; the canvas scales them to the window.
Each builder returns a layout node (docs/content-format.md) that the generator nests.
"""

# Palette shared by every window.
INK = "#5A3A1E"          # body text on the cream page
INK_SOFT = "#8A6A4A"     # secondary text
GREEN_INK = "#2F7D32"    # levels and gains on the page
WHITE = "#FFFFFF"
TITLE = "#FFFFFF"        # title ribbon text
SHADOW = "#00000055"     # text drop shadow
MASK = "#0B1A2EB8"       # dimming mask behind modal windows

# Sizes.
PANEL_WIDTH = 920
PAD = 48                 # inner padding of a panel
GAP = 32                 # space between stacked elements
TITLE_SIZE = 68
BODY_SIZE = 50
BUTTON_SIZE = 58
BUTTON_HEIGHT = 150
CLOSE_SIZE = 128

STRETCH = ([0, 0], [1, 1])


def rect(anchor_min=(0.5, 0.5), anchor_max=None, size=(100, 100), pos=(0, 0), pivot=(0.5, 0.5)):
    anchor_max = anchor_min if anchor_max is None else anchor_max
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "sizeDelta": list(size), "anchoredPosition": list(pos), "pivot": list(pivot)}


def stretch(inset=0):
    return rect(STRETCH[0], STRETCH[1], (-2 * inset, -2 * inset))


def node(name, components=None, children=None, active=True, layer=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if layer is not None:
        n["layer"] = layer
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite, color=WHITE, sliced=False, raycast=False, preserve=False):
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}
    if sliced:
        c["imageType"] = 1
    if preserve:
        c["preserveAspect"] = True
    return c


def text(value, size=BODY_SIZE, color=INK, align=4, best_fit=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}
    if best_fit:
        c.update({"bestFit": True, "minSize": max(20, size // 2)})
    return c


def label(name, value, r, size=BODY_SIZE, color=INK, align=4, shadow=False, best_fit=True):
    """A text. Authored English is the language key: a LangProxy translates it."""
    comps = [r, text(value, size, color, align, best_fit)]
    if value:
        comps.append({"type": "LangProxy"})
    children = None
    if shadow:
        # The shadow is a darker copy one step down and to the right, drawn first.
        return node(name, [r], [
            node("Shadow", [rect(STRETCH[0], STRETCH[1], (0, 0), (4, -6)),
                            text(value, size, SHADOW, align, best_fit)] +
                 ([{"type": "LangProxy"}] if value else [])),
            node("Text", [stretch(), text(value, size, color, align, best_fit)] +
                 ([{"type": "LangProxy"}] if value else [])),
        ])
    return node(name, comps, children)


def button(name, r, colour="green", caption=None, caption_name="Text", size=BUTTON_SIZE,
           icon=None, icon_size=96, children=None):
    """A big 9-slice button that shrinks and darkens while pressed."""
    kids = []
    if icon:
        kids.append(node("Icon", [rect((0, 0.5), None, (icon_size, icon_size), (70, 6)),
                                  image(icon, preserve=True)]))
    if caption is not None:
        left = 120 if icon else 24
        kids.append(node(caption_name, [rect((0, 0), (1, 1), (-(left + 24), -40), ((left - 24) / 2, 6)),
                                        text(caption, size, WHITE, 4, True)] +
                         ([{"type": "LangProxy"}] if caption else [])))
    kids += children or []
    return node(name, [r, image(f"btn_{colour}", sliced=True, raycast=True),
                       {"type": "ScaleButton", "pressedSprite": f"btn_{colour}_pressed"}], kids)


def ad_button(name, r, caption="Watch Ad", size=52, icon_size=96):
    """The orange button that plays an advertisement, with the advertisement mark."""
    return button(name, r, "orange", caption, icon="icon_ad", icon_size=icon_size, size=size)


def price_button(name, r, currency="coin_02", colour="green", cover="Unactive", cost="txtCost",
                 coin_x=56, cost_inset=116, cost_x=44, cost_size=52):
    """A buy button with its currency and price; the grey cover shows while it is unaffordable."""
    return node(name, [r, image(f"btn_{colour}", sliced=True, raycast=True),
                       {"type": "ScaleButton", "pressedSprite": f"btn_{colour}_pressed"}], [
        node(cover, [stretch(), image("btn_gray", sliced=True)], active=False),
        node("Coin", [rect((0, 0.5), None, (72, 72), (coin_x, 6)), image(currency, preserve=True)]),
        node(cost, [rect((0, 0), (1, 1), (-cost_inset, -30), (cost_x, 6)), text("0", cost_size, WHITE, 4, True)]),
    ])


def progress(name, r, fill="progress_fill_green"):
    """A progress bar: the code sets the fill amount of its "fill" child."""
    return node(name, [r, image("progress_bg", sliced=True)], [
        node("fill", [stretch(4), dict(image(fill, sliced=True), imageType=2, fillMethod=0)]),
    ])


def raw(name, r, value="", size=44, color=INK, align=4):
    """A text the code fills (a name, a number): no authored key to translate."""
    return node(name, [r, text(value, size, color, align, True)])


def icon_button(name, r, sprite, frame="panel_item", icon_name="Image", icon_inset=28):
    """A square card with a picture (the settings switches)."""
    return node(name, [r, image(frame, sliced=True, raycast=True), {"type": "ScaleButton"}], [
        node(icon_name, [stretch(icon_inset), image(sprite, preserve=True)]),
    ])


def close_button(r=None):
    r = r or rect((1, 1), None, (CLOSE_SIZE, CLOSE_SIZE), (-20, -20))
    return node("btnClose", [r, image("icon_close", raycast=True), {"type": "ScaleButton"}])


def ribbon(name, caption, width=720, offset=20):
    """The orange title ribbon across the top edge of a panel."""
    return node(name, [rect((0.5, 1), None, (width, 150), (0, offset)),
                       image("panel_header", sliced=True)], [
        label("Text", caption, rect(STRETCH[0], STRETCH[1], (-80, -30), (0, 8)), TITLE_SIZE,
              TITLE, shadow=True),
    ])


def panel(name, height, children, width=PANEL_WIDTH, y=0, sprite="panel_window"):
    """The window page: a wooden frame around cream paper; content is placed inside."""
    return node(name, [rect((0.5, 0.5), None, (width, height), (0, y)),
                       image(sprite, sliced=True, raycast=True)], children)


def inset(name, r, children=None):
    return node(name, [r, image("panel_inner", sliced=True)], children)


def window(cls, info, root_children, extra=None, more_components=None):
    """A window layout: the class component and its settings on a full-screen root."""
    comps = [stretch(), dict({"type": "WindowInfo"}, **info), dict({"type": cls}, **(extra or {})),
             {"type": "CanvasGroup"}] + (more_components or [])
    return node("Win_" + cls, comps, [node("Root", [stretch()], root_children)])


# Window settings used by most dialogs: modal, masked, popping in with a small overshoot.
DIALOG = {"windowType": 1, "openAnimType": 5, "closeAnimType": 2, "animTime": 0.25, "mask": True}
