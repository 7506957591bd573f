#!/usr/bin/env bash
# On a fresh save the first logging yard offers itself for free; a scripted tap on its price
# button in the world unlocks it: the state dump shows it working with its first model, and
# the screenshot (once the new-station popup is closed) shows the orange button gone.
set -u
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$dir"
py=/usr/bin/python3
[ -x "$py" ] || py=python3

cat >"$dir/unlock.txt" <<SCRIPT
wait 1.5
dump $dir/before.json
screenshot $dir/before.png
tap **/NotUnlock/UnlockUI/Canvas/btnUpgrade
wait 1
key escape
wait 0.5
dump $dir/after.json
screenshot $dir/after.png
SCRIPT
timeout 60 "$bin" --fixed-dt 0.05 --save-dir "$dir/save" --input-script "$dir/unlock.txt" \
    >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt"; fail "the run failed"; }
[ -f "$dir/after.png" ] && [ -f "$dir/after.json" ] || { cat "$dir/out.txt"; fail "no dump or screenshot"; }
# Windows come with the interface; anything else logged as an error is a fault here.
if grep -E "\[error\]" "$dir/out.txt" | grep -viE "window|窗口"; then fail "the run logged errors"; fi

"$py" - "$dir" <<'PY' || exit 1
import json, sys
from PIL import Image
d = sys.argv[1]
def station(dump, child):
    return next(s for s in dump["world"]["stations"] if s["childType"] == child)
before, after = json.load(open(f"{d}/before.json")), json.load(open(f"{d}/after.json"))
def check(ok, what, value):
    if not ok:
        print("FAIL:", what, value); sys.exit(1)
axe0, axe1 = station(before, "Axe"), station(after, "Axe")
check(axe0["view"] == "offer" and axe0["price"] == "Free", "the first yard is offered free", axe0)
check(station(before, "Chainsaws")["view"] == "locked", "the next yard is locked", before)
check(axe1["view"] == "unlocked" and axe1["levelModel"] == 1, "the tap unlocked the yard", axe1)
floor = next(s for s in after["stations"] if s["world"] == 1 and s["FloorID"] == 1)
check(floor["state"] == "Unlock" and floor["level"] == 1, "the economy has it unlocked", floor)
check(after["world"]["scene"] == "World_1(Clone)", "world 1 is shown", after["world"]["scene"])
def is_orange(p):  # the price button's face colour, #FF9600
    r, g, b = p
    return r > 230 and 120 < g < 175 and b < 60
img0 = Image.open(f"{d}/before.png").convert("RGB")
img1 = Image.open(f"{d}/after.png").convert("RGB")
w, h = img0.size
spots = [(x, y) for y in range(0, h, 2) for x in range(0, w, 2) if is_orange(img0.getpixel((x, y)))]
check(len(spots) > 500, "the price button shows before the tap", len(spots))
# Where the button was, the built yard shows after the tap (the HUD may light up elsewhere).
x0, x1 = min(x for x, _ in spots), max(x for x, _ in spots)
y0, y1 = min(y for _, y in spots), max(y for _, y in spots)
left = sum(1 for y in range(y0, y1 + 1, 2) for x in range(x0, x1 + 1, 2)
           if is_orange(img1.getpixel((x, y))))
check(left < len(spots) / 4, "the price button is gone after the tap", (left, len(spots)))
print("world unlock ok")
PY
