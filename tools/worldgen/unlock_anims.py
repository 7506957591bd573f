"""The lane-opening scenery of each loop world ("Building/WaterAnim_1..3") and the dug soil
left along a lane while it opens ("Soil/Line1_1", "Line2_1", "Line3_1").

Truck worlds (1 and 3): while a lane's yard is locked its creek is dry and covered with earth
("Line_Soil/ShowLine/<lane>") and, while no lane is open, the whole river bed is dry ("Bone").
Opening a lane drives the mining machine up the lane, then the water runs in: segment one down
the creek, segment two down the lane to its crane, the middle water ("Line_Water/Madle", grown to
scale 42) at the confluence and the end water ("Line_Water/End") down the river.
Train world (2): each lane's water ("Line_Water/<lane>") drops into its dry creek bed.
Water bands are ribbons; their clip range is what the animation moves. A band is drawn from
its last point backwards as its clip start falls from 1 to 0, so each runs downstream-last.
"""
from . import layout as L
from .prims import at, catmull_rom, mesh, obj, rng, sphere

WORLD_TYPES = {1: "Truck", 2: "Train", 3: "Truck"}
RIVER_END_A = -260.0
# Heights of the flat layers. Layers that overlap keep about a tenth of a unit between them:
# closer than that, the far camera's depth buffer cannot tell them apart and they show as stripes.
BONE_Y = 0.30    # the dry river bed, over the river's water
MIDDLE_Y = 0.38  # the water that fills the river as the first lane opens, over the dry bed
EARTH_Y = 0.47   # the earth over a dry creek, over the river's water where the creeks meet it
WATER_Y = 0.56   # the water that runs down an opening lane, over the earth of the lanes still shut


def _ribbon(points, width, colour, y, clip_start=0.0, scroll=True, **extra):
    c = {"type": "RibbonRenderer", "points": [[p[0], y, p[2]] for p in points], "width": width,
         "clipStart": clip_start, "clipEnd": 1.0,
         "material": dict({"color": colour, "castShadow": False}, **extra)}
    if scroll:
        c["material"].update({"uvScroll": [0, -0.35], "texture": "Prefab/ShowcaseWater"})
        c["uvLength"] = 6
    return c


def creek_points(stage, lane):
    """The lane from its yard's head down to where it joins the river (a = 30)."""
    ctl = stage.lane_controls(lane)[:3]
    yard = [k for k, v in L.YARD_LANE.items() if v == lane][0]
    yr, ya = L.YARDS[yard]
    return catmull_rom([at(r, a) for r, a in [(yr, ya - 6.0)] + list(ctl)], steps=6)


def lane_points(stage, lane):
    crane = [c for c in stage.cranes.values() if c["lane"] == lane][0]
    r = L.LANE_R[lane]
    return [at(r, a) for a in range(30, int(crane["a"]) - 4, -6)]


def soil_cover(name, pts, pal, rnd):
    """Earth over a dry creek, with clods and stones."""
    parts = [obj("Earth", components=[_ribbon(pts, 10.5, "#9C7448", EARTH_Y, scroll=False)])]
    for i in range(0, len(pts), 2):
        p = pts[i]
        parts.append(sphere(f"Clod{i}", [p[0] + rnd.uniform(-2.5, 2.5), EARTH_Y + 0.04, p[2] + rnd.uniform(-2.5, 2.5)],
                            [rnd.uniform(1.2, 2.2), 0.7, rnd.uniform(1.0, 1.8)], "#7E5A36", 5))
        if i % 4 == 0:
            parts.append(sphere(f"Stone{i}", [p[0] + rnd.uniform(-3, 3), EARTH_Y + 0.09, p[2] + rnd.uniform(-3, 3)],
                                [1.0, 0.6, 0.8], pal.get("rock", "#9AA0A6"), 5))
    return obj(name, children=parts)


def truck_anim(n, stage, pal):
    rnd = rng(300 + n)
    show, anim, splines = [], [], []
    for lane in (1, 2, 3):
        creek = creek_points(stage, lane)
        show.append(soil_cover(str(lane), creek, pal, rnd))
        anim.append(obj(str(lane)))
        # Segment one runs from the river up the creek, so it fills from the yard down.
        seg1 = obj("Seg1", active=False, components=[_ribbon(list(reversed(creek)), 8.5, pal["creek"], WATER_Y + 0.03, 1.0)])
        seg2 = obj("Seg2", active=False, components=[_ribbon(list(reversed(lane_points(stage, lane))), 5.0,
                                                              "#5FC0F0C0", WATER_Y + 0.02, 1.0, transparent=True)])
        splines.append(obj(str(lane), children=[seg1, seg2]))
    river = [at(L.RIVER_R, a) for a in range(int(RIVER_END_A), 34, 8)]
    bone = obj("Bone", children=[
        obj("Bed", components=[_ribbon(river, L.RIVER_WIDTH + 1, "#C9A872", BONE_Y, scroll=False)])] + [
        sphere(f"Pebble{i}", [p[0] + rnd.uniform(-7, 7), 0.3, p[2] + rnd.uniform(-4, 4)],
               [rnd.uniform(1.0, 2.0), 0.5, rnd.uniform(0.8, 1.6)], "#A9A08E", 5) for i, p in enumerate(river[::2])])
    # The river's own width and moving water, so the pool where the creeks meet reads as more of
    # the river rather than a flat sheet with straight edges across the banks.
    middle = obj("Madle", at(L.RIVER_R, 30.0, MIDDLE_Y), [0, 116.196, 0], [42, 42, 42], active=False, components=[
        mesh("plane", [L.RIVER_WIDTH / 42.0, 1, 0.7], pal["water"], castShadow=False,
             texture="Prefab/ShowcaseWater", uvScale=[1.0, 0.7 * 42.0 / 6.0], uvScroll=[0, -0.35])])
    end = obj("End", active=False, components=[_ribbon(river, L.RIVER_WIDTH, pal["water"], MIDDLE_Y + 0.01, 1.0)])
    return obj(f"WaterAnim_{n}", children=[
        obj("Line_Soil", children=[obj("ShowLine", children=show), obj("AnimLine", children=anim)]),
        obj("Line_Water", children=[obj("WaterSpline", children=splines), middle, end]), bone])


def train_anim(n, stage, pal):
    rnd = rng(300 + n)
    beds, waters = [], []
    for lane in (1, 2, 3):
        creek = creek_points(stage, lane)
        beds.append(soil_cover(f"DryBed{lane}", creek, pal, rnd))
        waters.append(obj(str(lane), active=False, components=[_ribbon(creek, 9.0, pal["creek"], WATER_Y)]))
    return obj(f"WaterAnim_{n}", children=[obj("DryBeds", children=beds), obj("Line_Water", children=waters)])


def soil(lane):
    """Dug earth heaps along the lane's head, left by the drill (placed under AnimLine/<lane>)."""
    rnd = rng(400 + lane)
    heaps = []
    for i in range(6):
        heaps.append(sphere(f"Heap{i}", [rnd.uniform(-6, 6), 0.4, rnd.uniform(-6, 6)],
                            [rnd.uniform(2.0, 3.2), rnd.uniform(1.0, 1.6), rnd.uniform(1.8, 2.8)], "#8A6238", 6))
    return obj(f"Line{lane}_1", components=[{"type": "SoilProxy", "childList": [f"Heap{i}" for i in range(6)]}],
               children=heaps)


def write_assets(write, stages, palettes):
    for n, stage in stages.items():
        pal = palettes[n]
        anim = truck_anim(n, stage, pal) if WORLD_TYPES[n] == "Truck" else train_anim(n, stage, pal)
        write(f"Building/WaterAnim_{n}", anim)
    for lane in (1, 2, 3):
        write(f"Soil/Line{lane}_1", soil(lane))
