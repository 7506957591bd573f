"""Where everything stands in a loop world, in screen-aligned ground coordinates (see prims.at).

The default view shows about 78 units across and 210 units up the screen around (0, 0). The
river heads at the top, where three creeks from the logging yards meet, and flows down the
screen; each creek continues as one lane of the river down to its gantry crane. The road runs
as a closed loop: out from the stack yard up the far right, over the top, down the river's right
bank past the three cranes' piles and back. The workshop with its belt and the four fabrication
machines sits inside the loop, between the bank road and the outbound road.
"""
import math

from .prims import at, catmull_rom, point_at_distance, polyline_length

# Road distance of each crane's pile (trucks and the train load there) per world type.
PILE_DISTANCES = {"Truck": (305.0, 415.0, 505.0), "Train": (195.0, 245.0, 315.0)}

# River lanes by lane number 1..3 (one per logging yard): lane centre across the river.
LANE_R = {1: -20.0, 2: -14.0, 3: -8.0}
RIVER_R = -14.0
RIVER_WIDTH = 20.0
BANK_ROAD_R = 21.0

# Logging yards at the creek heads.
YARDS = {"Axe": (-21.0, 38.0), "Chainsaws": (-3.0, 70.0), "Gear": (8.0, 46.0)}
# Where the creeks meet the river and become its lanes.
HEAD_A = 12.0
YARD_LANE = {"Axe": 1, "Chainsaws": 2, "Gear": 3}
CRANE_LANE = {"Navyblue": 1, "Yellow": 2, "Orange": 3}

# Workshop: belt up the middle of the loop, machines along it in belt order.
BELT_R = 33.0
BELT_A = (-24.0, 84.0)
MACHINES = [("Furniture", -6.0), ("Instrument", 20.0), ("Ornament", 46.0), ("Equipment", 72.0)]
STACKYARD = (34.0, -52.0)
WORKSHOP = (34.0, -30.0)
# The office beside the bank road, clear of the cranes of each world type.
OFFICE_BY_TYPE = {"Truck": (4.0, -56.0), "Train": (4.0, -47.0)}
# The advertisement garage stands this far up the screen from the office.
GARAGE_UP = 26.0
OFFICE = OFFICE_BY_TYPE["Truck"]


def road_controls(kind, top):
    """Control points of the closed road, starting at the unloading point by the stack yard.
    `top` is how far up the screen the loop turns; it sets where the road distances fall."""
    b = BANK_ROAD_R
    if kind == "Train":
        return [(26.0, -44.0), (48.0, -40.0), (56.0, -4.0), (56.0, top - 60.0), (50.0, top - 8.0),
                (36.0, top + 6.0), (b + 1, top - 8.0), (b, top - 50.0), (b, 0.0), (b, -60.0),
                (b, -120.0), (b + 3, -150.0), (36.0, -156.0), (38.0, -110.0), (32.0, -70.0)]
    return [(26.0, -44.0), (52.0, -44.0), (62.0, -4.0), (62.0, top - 60.0), (56.0, top - 8.0),
            (38.0, top + 8.0), (b + 1, top - 8.0), (b, top - 50.0), (b, 0.0), (b, -60.0),
            (b, -120.0), (b, -170.0), (b + 2, -212.0), (40.0, -226.0), (50.0, -196.0),
            (46.0, -130.0), (34.0, -80.0)]


# Where the first crane's pile should stand (screen-up coordinate) in each world type.
FIRST_PILE_A = {"Truck": -2.0, "Train": 2.0}


class Layout:
    """The computed stage of one loop world: road curve, pile points, crane spots, lanes."""

    def __init__(self, world_type):
        self.world_type = world_type
        self.office = OFFICE_BY_TYPE[world_type]
        lo, hi = 40.0, 400.0
        for _ in range(40):  # the loop's top that puts the first pile where it belongs
            top = (lo + hi) / 2.0
            self._build_road(top)
            first = self.away_of(point_at_distance(self.road_curve, PILE_DISTANCES[world_type][0])[0])
            if first > FIRST_PILE_A[world_type]:
                hi = top
            else:
                lo = top
        self.top = top
        self.piles = []
        for d in PILE_DISTANCES[world_type]:
            p, direction = point_at_distance(self.road_curve, d)
            self.piles.append((p, direction, d))
        self.cranes = {}
        for (name, lane), (pile, _, dist) in zip(CRANE_LANE.items(), self.piles):
            a = self.away_of(pile)
            self.cranes[name] = {"lane": lane, "a": a, "distance": dist,
                                 "lane_r": LANE_R[lane], "pile_r": BANK_ROAD_R - 11.0}

    def _build_road(self, top):
        self.road_ra = road_controls(self.world_type, top)
        self.road = [at(r, a, 0.0) for r, a in self.road_ra]
        self.road_curve = catmull_rom(self.road, closed=True, steps=24)
        self.road_length = polyline_length(self.road_curve)

    @staticmethod
    def away_of(p):
        # Inverse of at(): the screen-aligned coordinates of a world point.
        from .prims import AWAY, CENTRE, RIGHT
        dx, dz = p[0] - CENTRE[0], p[2] - CENTRE[2]
        return dx * AWAY[0] + dz * AWAY[2]

    @staticmethod
    def right_of(p):
        from .prims import CENTRE, RIGHT
        dx, dz = p[0] - CENTRE[0], p[2] - CENTRE[2]
        return dx * RIGHT[0] + dz * RIGHT[2]

    def lane_controls(self, lane):
        """Water lane: from the yard's throw point down the creek into its lane to its crane."""
        yard = [k for k, v in YARD_LANE.items() if v == lane][0]
        yr, ya = YARDS[yard]
        crane = [c for c in self.cranes.values() if c["lane"] == lane][0]
        r = LANE_R[lane]
        pts = [(yr + (r - yr) * 0.15, ya - 12.0), (yr + (r - yr) * 0.55, (ya - 12.0 + HEAD_A) / 2),
               (r, HEAD_A)]
        a = HEAD_A - 20.0
        while a > crane["a"] + 8.0:
            pts.append((r + 0.8 * math.sin(a / 23.0), a))
            a -= 30.0
        pts.append((r, crane["a"] + 2.0))
        return pts

    def station_spots(self):
        """(child type, floor type, r, a) of the ten stations."""
        spots = []
        for name, (r, a) in YARDS.items():
            spots.append((name, "Lumberyards", r, a))
        for name, c in self.cranes.items():
            spots.append((name, "Gantrycrane", (c["lane_r"] + c["pile_r"]) / 2.0, c["a"]))
        for name, a in MACHINES:
            spots.append((name, "Fabricationmachine", BELT_R, a))
        return spots
