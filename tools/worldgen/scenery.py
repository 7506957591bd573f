"""Scenery pieces: trees, rocks, fences, houses, bridges, fields. All low-poly primitives."""
import math

from .prims import at, box, cone, cyl, face, mesh, obj, sphere


def tree(name, position, pal, rnd, height=None):
    height = height or rnd.uniform(6.5, 10.0)
    green = rnd.choice(pal["trees"])
    trunk = cyl("Trunk", [0, height * 0.2, 0], [0.8, height * 0.4, 0.8], pal["trunk"], 6)
    parts = [trunk]
    if rnd.random() < pal["pineShare"]:
        parts.append(cone("Crown", [0, height * 0.6, 0], [height * 0.56, height * 0.72, height * 0.56], green, 7))
        parts.append(cone("Top", [0, height * 0.9, 0], [height * 0.36, height * 0.4, height * 0.36], green, 7))
        if pal["snowCaps"]:
            parts.append(cone("Snow", [0, height * 1.02, 0], [height * 0.2, height * 0.2, height * 0.2], "#FFFFFF", 7))
    else:
        parts.append(sphere("Crown", [0, height * 0.66, 0], [height * 0.62] * 3, green, 8))
        if pal["snowCaps"]:
            parts.append(sphere("Snow", [0, height * 0.86, 0], [height * 0.4, height * 0.2, height * 0.4], "#FFFFFF", 8))
    return obj(name, position, [0, rnd.uniform(0, 360), 0], children=parts)


def rock(name, position, pal, rnd, size=None):
    s = size or rnd.uniform(1.6, 3.4)
    return sphere(name, [position[0], s * 0.22, position[2]], [s, s * 0.55, s * 0.8], pal["rock"], 5,
                  rotation=[0, rnd.uniform(0, 180), 0])


def fence(name, points, pal, spacing=3.2):
    """Posts and two rails along a polyline of world points."""
    parts = []
    for i in range(len(points) - 1):
        a, b = points[i], points[i + 1]
        length = math.dist(a, b)
        yaw = math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))
        mid = [(a[0] + b[0]) / 2, 0, (a[2] + b[2]) / 2]
        for h in (0.55, 1.05):
            parts.append(box(f"Rail{i}_{h}", [mid[0], h, mid[2]], [0.18, 0.18, length], pal["fence"], [0, yaw, 0]))
        n = max(1, int(length / spacing))
        for j in range(n):
            t = j / n
            p = [a[0] + (b[0] - a[0]) * t, 0.65, a[2] + (b[2] - a[2]) * t]
            parts.append(box(f"Post{i}_{j}", p, [0.32, 1.3, 0.32], pal["fence"]))
    parts.append(box("PostEnd", [points[-1][0], 0.65, points[-1][2]], [0.32, 1.3, 0.32], pal["fence"]))
    return obj(name, children=parts)


def house(name, r, a, pal, rnd, w=8.0, d=6.0, turn=0.0):
    roof = rnd.choice(pal["roof"])
    parts = [box("Walls", [0, 2.4, 0], [w, 4.8, d], pal["wall"]),
             obj("Roof", [0, 6.2, 0], [0, 0, 0], components=[mesh("cone", [w * 1.05, 2.8, d * 1.5], roof, 4)]),
             box("Door", [0, 1.3, -d / 2 - 0.05], [1.4, 2.6, 0.15], "#7A4B2A"),
             box("Window", [w * 0.28, 2.9, -d / 2 - 0.05], [1.3, 1.1, 0.12], "#BFE6FF", lit=False),
             box("Chimney", [-w * 0.25, 6.6, d * 0.15], [0.8, 2.4, 0.8], "#8C8C8C")]
    if pal["snowCaps"]:
        parts.append(obj("Snow", [0, 7.1, 0], components=[mesh("cone", [w * 0.8, 1.2, d * 1.1], "#FFFFFF", 4)]))
    return obj(name, at(r, a), face(turn), children=parts)


def bridge(name, r, a, length, width, pal, turn=0.0):
    parts = [box("Deck", [0, 1.2, 0], [width, 0.6, length], "#A8794E"),
             box("RailL", [-width / 2, 2.0, 0], [0.3, 0.9, length], "#7A5230"),
             box("RailR", [width / 2, 2.0, 0], [0.3, 0.9, length], "#7A5230")]
    for i in range(3):
        z = (i - 1) * length * 0.33
        parts.append(cyl(f"Pier{i}", [0, 0.3, z], [1.6, 1.6, 1.6], "#8C8C8C", 8))
    return obj(name, at(r, a, 0), face(turn), children=parts)


def field(name, r, a, w, d, pal, rnd, crop=True):
    parts = [box("Soil", [0, 0.05, 0], [w, 0.1, d], "#9A6E44", castShadow=False)]
    if crop:
        rows = int(w / 2.2)
        for i in range(rows):
            x = -w / 2 + 1.1 + i * 2.2
            parts.append(box(f"Row{i}", [x, 0.35, 0], [1.1, 0.6, d - 1.5], pal["field"]))
    return obj(name, at(r, a, 0), face(), children=parts)


def flowers(name, r, a, pal, rnd, count=8, spread=5.0):
    parts = []
    for i in range(count):
        p = at(r + rnd.uniform(-spread, spread), a + rnd.uniform(-spread, spread), 0.35)
        parts.append(sphere(f"F{i}", p, [0.7, 0.7, 0.7], rnd.choice(pal["flowers"]), 5, castShadow=False))
    return obj(name, children=parts)
