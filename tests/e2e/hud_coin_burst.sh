#!/usr/bin/env bash
# Collecting bursts coins out of the collect button: the burst is a particle system inside the
# HUD, so it must be drawn by the interface at its place there (over the button and the world
# behind the HUD), not in the 3D world where it would never show.
set -u
bin="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$dir"
py=/usr/bin/python3
[ -x "$py" ] || py=python3

"$py" "$root/tests/e2e/hud_save.py" "$dir/save" 1 5000 123456
cat >"$dir/play.txt" <<SCRIPT
wait 40 frames
screenshot $dir/before.png
tap UIRoot/NormalPanel/Win_MainWindow/Root/BG/BtnCollect
wait 6 frames
screenshot $dir/burst.png
quit
SCRIPT
timeout 60 "$bin" --fixed-dt 0.033 --size 540x960 --save-dir "$dir/save" \
    --input-script "$dir/play.txt" >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt"; fail "run failed"; }
if grep -E "\[error\]" "$dir/out.txt"; then
    fail "the run logged errors"
fi
"$py" - "$dir" <<'PY' || exit 1
import sys
from PIL import Image
d = sys.argv[1]
def coins(name):
    # Coin gold in the band just above the collect button, where only the world shows before.
    im = Image.open(f"{d}/{name}.png").convert("RGB")
    w, h = im.size
    px = [im.getpixel((x, y)) for x in range(int(0.3 * w), int(0.7 * w), 2)
          for y in range(int(0.78 * h), int(0.86 * h), 2)]
    return sum(1 for r, g, b in px if r > 200 and g > 150 and b < 110) / len(px)
before, burst = coins("before"), coins("burst")
if burst < before + 0.05:
    sys.exit(f"FAIL: no coins burst out of the collect button (coin share {before:.3f} before, "
             f"{burst:.3f} after the tap)")
print(f"ok (coin share {before:.3f} before, {burst:.3f} after the tap)")
PY
