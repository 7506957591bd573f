#!/usr/bin/env python3
"""Colour statistics of rectangular regions of a PNG, for judging screenshots in tests.

    python3 tools/png_stats.py shot.png 0.1,0.2,0.3,0.4 [more regions...]

A region is x0,y0,x1,y1 as fractions of the width and height, from the top-left corner. One
JSON object per region is printed: mean r, g, b (0..255), their standard deviation `std`
(luminance), and `ink`, the fraction of pixels much darker than the region's median (text).
"""
import json
import sys

from PIL import Image, ImageStat


def region_stats(image, box):
    w, h = image.size
    x0, y0, x1, y1 = box
    crop = image.crop((int(x0 * w), int(y0 * h), max(int(x1 * w), int(x0 * w) + 1),
                       max(int(y1 * h), int(y0 * h) + 1)))
    stat = ImageStat.Stat(crop)
    grey = crop.convert("L")
    values = sorted(grey.getdata())
    median = values[len(values) // 2]
    ink = sum(1 for v in values if v < median - 60) / len(values)
    return {"r": round(stat.mean[0], 1), "g": round(stat.mean[1], 1), "b": round(stat.mean[2], 1),
            "std": round(ImageStat.Stat(grey).stddev[0], 1), "ink": round(ink, 4)}


def load(path):
    return Image.open(path).convert("RGB")


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    image = load(argv[1])
    for region in argv[2:]:
        box = tuple(float(v) for v in region.split(","))
        if len(box) != 4:
            print(f"bad region {region!r}: expected x0,y0,x1,y1", file=sys.stderr)
            return 2
        print(json.dumps(region_stats(image, box)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
