#!/usr/bin/env bash
# The new-station window shows its station's 3D model, lit, on the window's page (the page is
# cream, the model's grass plate green): the interface draws models of the layer "UI".
set -u
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$dir"
py=/usr/bin/python3
[ -x "$py" ] || py=python3

printf 'wait 1.0\nscreenshot %s\nquit\n' "$dir/shot.png" >"$dir/play.txt"
timeout 60 "$bin" --fixed-dt 0.05 --save-dir "$dir/save" --window NewFloorWindow \
    --input-script "$dir/play.txt" >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt"; fail "run failed"; }
[ -f "$dir/shot.png" ] || { cat "$dir/out.txt"; fail "no screenshot"; }
"$py" - "$dir/shot.png" <<'PY' || exit 1
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB")
w, h = im.size
def share(box, test):
    px = [im.getpixel((x, y)) for x in range(int(box[0] * w), int(box[2] * w), 3)
          for y in range(int(box[1] * h), int(box[3] * h), 3)]
    return sum(1 for p in px if test(*p)) / len(px)
grass = share((0.3, 0.4, 0.7, 0.55), lambda r, g, b: g > r + 30 and g > b + 30)
page = share((0.12, 0.22, 0.25, 0.3), lambda r, g, b: r > 220 and g > 200 and b > 170)
if grass < 0.15:
    sys.exit(f"FAIL: no model on the page (green share {grass:.2f})")
if page < 0.5:
    sys.exit(f"FAIL: the window's page is not there (cream share {page:.2f})")
PY
echo "ok"
