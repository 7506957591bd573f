#!/usr/bin/env python3
"""Writes assets/Scene/showcase.json: the renderer's own test scene.

A small riverside lumber camp seen through the game's narrow camera, with every renderer
feature (each primitive, lit and unlit, transparent, scrolling, ribbons with a clip range,
ground shadows) and a few UI widgets (9-slice panels, filled bars, a radial fill, an alpha
group, a mask, a button that toggles, and one line of text in each language).

    python3 tools/showcase_scene.py
"""
import json
import math
import os
import random

random.seed(7)
YAW = 116.196
PITCH = 42.215
DISTANCE = 400.0

# Ground directions as the camera sees them: screen right and screen up (away).
_y = math.radians(YAW)
RIGHT = (math.cos(_y), 0.0, -math.sin(_y))
AWAY = (math.sin(_y), 0.0, math.cos(_y))


def at(right, away, y=0.0):
    """A ground point `right` units to the right of the view centre and `away` units up."""
    return [round(RIGHT[0] * right + AWAY[0] * away, 3), round(y, 3),
            round(RIGHT[2] * right + AWAY[2] * away, 3)]


def mesh(shape, size, color, segments=None, **material):
    c = {"type": "MeshRenderer", "shape": shape, "size": size,
         "material": dict({"color": color}, **material)}
    if segments:
        c["segments"] = segments
    return c


def obj(name, position=None, rotation=None, scale=None, components=None, children=None):
    o = {"name": name}
    if position is not None:
        o["position"] = position
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def tree(name, position, kind, height):
    trunk = obj("Trunk", [0, height * 0.2, 0],
                components=[mesh("cylinder", [0.7, height * 0.4, 0.7], "#8B5A33", 6)])
    greens = ["#3E8E41", "#4FA046", "#2F7D3A", "#5BAA4A"]
    green = random.choice(greens)
    if kind == "pine":
        crown = [obj("Crown", [0, height * 0.62, 0], [0, random.uniform(0, 90), 0],
                     components=[mesh("cone", [height * 0.55, height * 0.7, height * 0.55], green, 7)]),
                 obj("Top", [0, height * 0.9, 0],
                     components=[mesh("cone", [height * 0.36, height * 0.4, height * 0.36], green, 7)])]
    else:
        crown = [obj("Crown", [0, height * 0.65, 0],
                     components=[mesh("sphere", [height * 0.6] * 3, green, 8)])]
    return obj(name, position, [0, random.uniform(0, 360), 0], children=[trunk] + crown)


def box(name, position, size, color, rotation=None, **material):
    return obj(name, position, rotation, components=[mesh("box", size, color, **material)])


def world():
    objects = []
    cam_forward = (math.sin(_y) * math.cos(math.radians(PITCH)), -math.sin(math.radians(PITCH)),
                   math.cos(_y) * math.cos(math.radians(PITCH)))
    target = at(0, 6)
    cam = [round(target[i] - cam_forward[i] * DISTANCE, 3) for i in range(3)]
    objects.append(obj("Main Camera", cam, [PITCH, YAW, 0]))
    objects.append(obj("Sun", [0, 50, 0], [52, YAW + 55, 0],
                       components=[{"type": "Light", "color": "#FFF1D6", "intensity": 0.8}]))
    objects.append(obj("Look", components=[{
        "type": "RenderSettings", "clearColor": "#9ED4F0", "ambientSky": "#B9D7F2",
        "ambientGround": "#8C7B5E", "ambientIntensity": 0.55, "shadowStrength": 0.45,
        "fogColor": "#CFE8F5", "fogStart": 520, "fogEnd": 900}]))
    objects.append(obj("Ground", [0, 0, 0], components=[
        mesh("plane", [900, 1, 900], "#79B653", castShadow=False)]))
    objects.append(obj("Meadow", at(-14, 20, 0.01), [0, YAW, 0], components=[
        mesh("plane", [18, 1, 14], "#8CC45E", castShadow=False)]))

    # The river runs from the top of the view down towards the crane, logs drifting on it.
    river = [at(-22 + 4 * math.sin(t / 3.0), 55 - t * 5, 0) for t in range(0, 21)]
    river = [[p[0], 0.06, p[2]] for p in river]
    bank = [[p[0], 0.03, p[2]] for p in river]
    objects.append(obj("RiverBank", components=[{
        "type": "RibbonRenderer", "points": bank, "width": 15,
        "material": {"color": "#E6CF94"}}]))
    objects.append(obj("River", components=[{
        "type": "RibbonRenderer", "points": river, "width": 11, "uvLength": 6,
        "material": {"color": "#3E9FE0D0", "transparent": True, "uvScroll": [0, -0.3],
                     "texture": "Prefab/ShowcaseWater"}}]))
    for i, t in enumerate([2.5, 6, 9.5, 13]):
        p = at(-22 + 4 * math.sin(t / 3.0), 55 - t * 5, 0.45)
        objects.append(obj(f"Log{i}", p, [0, random.uniform(0, 180), 90], components=[
            mesh("capsule", [1.1, 5, 1.1], "#B7814D", 8)]))

    # The road: a ribbon whose clip range leaves the last stretch unbuilt.
    road = [at(4 + 26 * (t / 12.0), -30 + t * 4.5 + 3 * math.sin(t / 2.0), 0.05) for t in range(13)]
    objects.append(obj("Road", components=[{
        "type": "RibbonRenderer", "points": road, "width": 6, "clipEnd": 0.8,
        "material": {"color": "#8E8A86"}}]))

    # Gantry crane over the river.
    crane = []
    for side in (-1, 1):
        crane.append(box(f"Leg{side}", [side * 8, 5, 0], [1, 10, 1], "#F2B632"))
    crane.append(box("Beam", [0, 10.3, 0], [18, 1.2, 1.4], "#F2B632"))
    crane.append(box("Cabin", [2, 8.8, 0], [2.4, 2, 2.2], "#E4572E"))
    crane.append(box("Cable", [-2, 7.5, 0], [0.15, 5, 0.15], "#4A4A4A"))
    crane.append(obj("Hook", [-2, 4.8, 0], components=[mesh("cylinder", [1.2, 0.6, 1.2], "#4A4A4A", 8)]))
    objects.append(obj("Crane", at(-21, 4, 0), [0, YAW, 0], children=crane))

    # A pile of logs beside the crane.
    pile = []
    for row in range(3):
        for i in range(4 - row):
            pile.append(obj(f"L{row}{i}", [0, 0.55 + row * 0.98, (i - (3 - row) / 2) * 1.15],
                            [0, 0, 90], components=[mesh("capsule", [1.1, 6, 1.1], "#C08A55", 8)]))
    objects.append(obj("Pile", at(-8, -4, 0), [0, YAW, 0], children=pile))

    # The sawmill with a pyramid roof, a glass window and a moving belt.
    mill = [box("Walls", [0, 3, 0], [9, 6, 7], "#E3D3B4"),
            obj("Roof", [0, 8, 0], [0, 45, 0], components=[mesh("cone", [13, 4, 13], "#C9503C", 4)]),
            box("Door", [0, 1.6, -3.55], [2, 3.2, 0.2], "#7A4B2A"),
            box("Window", [2.8, 3.8, -3.6], [1.8, 1.4, 0.2], "#BFE6FF80", transparent=True),
            box("Chimney", [-2.5, 9, 1], [1, 3, 1], "#8C8C8C"),
            box("Belt", [-6.5, 0.6, 0], [3, 0.5, 10], "#FFFFFF", uvScroll=[0, 1], uvScale=[1, 3], texture="Prefab/ShowcaseBelt")]
    objects.append(obj("Sawmill", at(12, 10, 0), [0, YAW, 0], children=mill))

    # A truck on the road.
    truck = [box("Body", [0, 1.9, -0.8], [2.6, 2.2, 4.2], "#3D7DD8"),
             box("Cab", [0, 1.7, 2.3], [2.6, 2.0, 1.8], "#E0533D"),
             box("Glass", [0, 2.1, 3.25], [2.2, 0.8, 0.1], "#CFEFFF", lit=False)]
    for i, (x, z) in enumerate([(-1.35, -2), (1.35, -2), (-1.35, 2.2), (1.35, 2.2)]):
        truck.append(obj(f"Wheel{i}", [x, 0.55, z], [0, 0, 90],
                         components=[mesh("cylinder", [1.1, 0.5, 1.1], "#2B2B2B", 10)]))
    objects.append(obj("Truck", at(12, -18, 0), [0, YAW + 35, 0], children=truck))

    # Trees around the camp.
    spots = [(-40, 30), (-44, 18), (-20, 40), (-10, 34), (-2, 42), (22, 34), (30, 24), (34, 6),
             (28, -6), (-44, -6), (-40, -20), (-8, 26), (8, 30), (38, 40), (-46, 42), (16, 44)]
    for i, (r, a) in enumerate(spots):
        kind = "pine" if i % 3 else "round"
        objects.append(tree(f"Tree{i}", at(r + random.uniform(-2, 2), a + random.uniform(-2, 2)),
                            kind, random.uniform(6, 9)))
    # Rocks and a floating balloon (its shadow fades with height).
    for i, (r, a) in enumerate([(-22, 12), (-36, -12), (24, 14)]):
        objects.append(obj(f"Rock{i}", at(r, a, 0.4), [0, random.uniform(0, 90), 0], components=[
            mesh("sphere", [2.4, 1.3, 1.9], "#9AA0A6", 5)]))
    objects.append(obj("Balloon", at(-4, 4, 14), components=[
        mesh("sphere", [3, 3.6, 3], "#F25F8A", 12)]))
    objects.append(obj("Sign", at(2, -8, 2.2), [0, YAW, 0], children=[
        box("Post", [0, -1.1, 0.3], [0.35, 2.6, 0.35], "#8B5A33"),
        obj("Board", [0, 0.6, 0], [20, 0, 0], components=[mesh("quad", [6, 2.4, 1], "#FFE08A", lit=False)])]))
    return objects


def rect(anchor_min, anchor_max, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "sizeDelta": list(size), "anchoredPosition": list(pos), "pivot": list(pivot)}


def img(sprite, image_type=0, color="#FFFFFF", **extra):
    c = {"type": "Image", "sprite": sprite, "color": color}
    if image_type:
        c["imageType"] = image_type  # 1 sliced, 2 filled
    c.update(extra)
    return c


def label(text, size, color="#FFFFFF", alignment=4):
    return {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": alignment}


LANGUAGES = ["English: Tap to collect", "简体中文：点击收取", "繁體中文：點擊收取",
             "Deutsch: Zum Einsammeln tippen", "Español: Toca para recoger",
             "Français : Touchez pour récolter", "Bahasa Indonesia: Ketuk untuk ambil",
             "Italiano: Tocca per raccogliere", "日本語：タップして回収", "한국어: 탭하여 수집",
             "Português: Toque para coletar", "Русский: Нажмите, чтобы собрать",
             "ไทย: แตะเพื่อเก็บ", "Türkçe: Toplamak için dokun", "Tiếng Việt: Chạm để thu"]


def ui():
    def node(name, r, comps=(), children=None):
        return obj(name, components=[r] + list(comps), children=children)

    top = node("TopBar", rect((0, 1), (1, 1), (-40, 150), (0, -95)), [
        img("panel_dark", 1, "#FFFFFFE0")], [
        node("Coin", rect((0, 0.5), (0, 0.5), (100, 100), (80, 0)), [img("coin_02")]),
        node("Money", rect((0, 0.5), (0, 0.5), (360, 90), (320, 0)),
             [label("12.5K", 64, "#FFE27A", 3)]),
        node("Gem", rect((1, 0.5), (1, 0.5), (90, 90), (-300, 0)), [img("diamond_11")]),
        node("Gems", rect((1, 0.5), (1, 0.5), (180, 90), (-150, 0)), [label("340", 56, "#FFFFFF", 3)]),
    ])
    bars = node("Progress", rect((0, 1), (1, 1), (-120, 60), (0, -230)), [img("progress_bg", 1)], [
        node("Fill", rect((0, 0), (1, 1), (-12, -12)), [
            img("progress_fill_green", 2, fillAmount=0.62, fillMethod=0)]),
        node("Label", rect((0, 0), (1, 1)), [label("Level 7  62%", 38)]),
    ])
    ring = node("Timer", rect((1, 1), (1, 1), (150, 150), (-110, -360)), [
        img("white_round", 0, "#00000050")], [
        node("Ring", rect((0, 0), (1, 1), (-16, -16)), [
            img("white_round", 2, "#FFB23E", fillMethod=4, fillAmount=0.7)]),
        node("Clock", rect((0.5, 0.5), (0.5, 0.5), (80, 80)), [img("icon_clock")]),
    ])
    faded = node("Hint", rect((0, 1), (0, 1), (300, 110), (190, -370)),
                 [img("bubble_tip", 1), {"type": "CanvasGroup", "alpha": 0.75}], [
        node("Text", rect((0, 0), (1, 1), (-30, -20)), [label("Logs ahead!", 40, "#5A3A1A")])])
    # A masked list: the third row is cut by the panel's edge.
    rows = []
    for i, (icon, name) in enumerate([("icon_axe", "Logging yard"), ("icon_crane", "Gantry crane"),
                                      ("icon_factory", "Sawmill")]):
        rows.append(node(f"Row{i}", rect((0, 1), (1, 1), (-24, 96), (0, -62 - i * 104)),
                         [img("panel_item", 1)], [
            node("Icon", rect((0, 0.5), (0, 0.5), (76, 76), (56, 0)), [img(icon)]),
            node("Name", rect((0, 0), (1, 1), (-120, 0), (50, 0)), [label(name, 40, "#5A3A1A", 3)]),
        ]))
    lst = node("List", rect((0, 0), (0, 0), (470, 250), (255, 460)),
               [img("panel_window", 1), {"type": "RectMask2D"}], rows)
    button = node("btnBuild", rect((1, 0), (1, 0), (400, 150), (-230, 460)), [
        img("btn_green", 1), {"type": "Button", "needScale": True},
        {"type": "ShowcaseToggle", "pressedSprite": "btn_orange", "pressedText": "Built!",
         "label": "btnBuild/Label"}], [
        node("Label", rect((0, 0), (1, 1), (0, -20), (0, 6)), [label("Build", 60)])])
    langs = []
    for i, line in enumerate(LANGUAGES):
        col, row = i % 2, i // 2
        langs.append(node(f"Lang{i}", rect((col * 0.5, 1), (col * 0.5 + 0.5, 1), (-30, 34),
                                           (0, -34 - row * 33)),
                          [label(line, 24, "#3B2A1A", 3)]))
    board = node("Languages", rect((0, 0), (1, 0), (-30, 300), (0, 165)),
                 [img("panel_sign", 1, "#FFFFFFF0")], langs)
    return obj("Canvas", components=[{"type": "Canvas"}], children=[
        top, bars, ring, faded, board, lst, button])


def main():
    scene = {"objects": world() + [ui()]}
    root = os.path.join(os.path.dirname(__file__), "..", "assets", "Scene", "showcase.json")
    with open(root, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
