"""Primitive and material helpers shared by every world and station generator.

Everything in a world is laid out in screen-aligned ground coordinates: `at(right, away)` is a
point `right` units to the right of the default view's centre and `away` units up the screen
(away from the camera). The default camera looks along YAW, so objects turned by `face()` show
their local +x to the right and their local +z up the screen.
"""
import math
import random

YAW = 116.196
PITCH = 42.215
CAMERA = (-335.975, 355.6, 193.69675)
FOV = 15.0

_y = math.radians(YAW)
_p = math.radians(PITCH)
RIGHT = (math.cos(_y), 0.0, -math.sin(_y))
AWAY = (math.sin(_y), 0.0, math.cos(_y))
FORWARD = (math.sin(_y) * math.cos(_p), -math.sin(_p), math.cos(_y) * math.cos(_p))


def _ground_centre():
    # Where the default camera's view axis meets the ground.
    t = CAMERA[1] / -FORWARD[1]
    return (CAMERA[0] + FORWARD[0] * t, 0.0, CAMERA[2] + FORWARD[2] * t)


CENTRE = _ground_centre()


def r3(v):
    return [round(float(c), 3) for c in v]


def at(right, away, y=0.0):
    """World point of screen-aligned ground coordinates (right, away) at height y."""
    return r3([CENTRE[0] + RIGHT[0] * right + AWAY[0] * away, y,
               CENTRE[2] + RIGHT[2] * right + AWAY[2] * away])


def face(turn=0.0):
    """Rotation that lines an object up with the screen, turned `turn` degrees clockwise."""
    return [0, round(YAW + turn, 3), 0]


def material(color, **extra):
    m = {"color": color}
    m.update(extra)
    return m


def mesh(shape, size, color, segments=None, **extra):
    c = {"type": "MeshRenderer", "shape": shape, "size": r3(size), "material": material(color, **extra)}
    if segments:
        c["segments"] = segments
    return c


def obj(name, position=None, rotation=None, scale=None, components=None, children=None,
        active=None, prefab=None, layer=None):
    o = {"name": name}
    if prefab is not None:
        o["prefab"] = prefab
    if active is not None:
        o["active"] = active
    if layer is not None:
        o["layer"] = layer
    if position is not None:
        o["position"] = r3(position)
    if rotation is not None:
        o["rotation"] = r3(rotation)
    if scale is not None:
        o["scale"] = r3(scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def box(name, position, size, color, rotation=None, **extra):
    return obj(name, position, rotation, components=[mesh("box", size, color, **extra)])


def cyl(name, position, size, color, segments=8, rotation=None, **extra):
    return obj(name, position, rotation, components=[mesh("cylinder", size, color, segments, **extra)])


def cone(name, position, size, color, segments=8, rotation=None, **extra):
    return obj(name, position, rotation, components=[mesh("cone", size, color, segments, **extra)])


def sphere(name, position, size, color, segments=8, rotation=None, **extra):
    return obj(name, position, rotation, components=[mesh("sphere", size, color, segments, **extra)])


def collider(center, size, trigger=False):
    c = {"type": "BoxCollider", "center": r3(center), "size": r3(size)}
    if trigger:
        c["isTrigger"] = True
    return c


def spline(points, closed=False):
    return {"type": "SplineComputer", "space": 0, "closed": closed, "points": [r3(p) for p in points]}


def ribbon(points, width, color, uvLength=None, **extra):
    c = {"type": "RibbonRenderer", "points": [r3(p) for p in points], "width": width,
         "material": material(color, **extra)}
    if uvLength is not None:
        c["uvLength"] = uvLength
    return c


def catmull_rom(points, closed=False, steps=8):
    """Samples the engine's uniform Catmull-Rom curve (the same one SplineComputer evaluates)."""
    n = len(points)

    def ctl(i):
        if closed:
            return points[i % n]
        if i < 0:
            return [2 * points[0][k] - points[1][k] for k in range(3)]
        if i >= n:
            return [2 * points[n - 1][k] - points[n - 2][k] for k in range(3)]
        return points[i]

    segs = n if closed else n - 1
    out = []
    for s in range(segs):
        p0, p1, p2, p3 = ctl(s - 1), ctl(s), ctl(s + 1), ctl(s + 2)
        for j in range(steps):
            t = j / steps
            t2, t3 = t * t, t * t * t
            out.append([0.5 * (2 * p1[k] + (p2[k] - p0[k]) * t +
                               (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2 +
                               (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(3)])
    out.append(list(points[0] if closed else points[-1]))
    return out


def polyline_length(pts):
    return sum(math.dist(pts[i], pts[i + 1]) for i in range(len(pts) - 1))


def point_at_distance(pts, d):
    """Position and unit direction at arc length d along a dense polyline."""
    for i in range(len(pts) - 1):
        seg = math.dist(pts[i], pts[i + 1])
        if d <= seg or i == len(pts) - 2:
            t = 0 if seg == 0 else min(1.0, d / seg)
            p = [pts[i][k] + (pts[i + 1][k] - pts[i][k]) * t for k in range(3)]
            dirv = [(pts[i + 1][k] - pts[i][k]) / (seg or 1) for k in range(3)]
            return p, dirv
        d -= seg
    return list(pts[-1]), [0, 0, 1]


def yaw_of(direction):
    return math.degrees(math.atan2(direction[0], direction[2]))


def rng(seed):
    return random.Random(seed)
