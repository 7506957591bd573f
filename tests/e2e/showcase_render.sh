#!/usr/bin/env bash
# The renderer's showcase draws a lit world with water, ground and shadows under the UI, a
# scripted tap on its button shows in the next screenshot, and every language line has glyphs.
set -u
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
stats="$here/../../tools/png_stats.py"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$dir"
py=/usr/bin/python3
[ -x "$py" ] || py=python3

cat >"$dir/tap.txt" <<SCRIPT
wait 2 frames
screenshot $dir/before.png
tap 425 230
wait 2 frames
screenshot $dir/after.png
SCRIPT
"$bin" --scene showcase --fixed-dt 0.02 --frames 12 --input-script "$dir/tap.txt" \
    >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt"; fail "showcase run failed"; }
[ -f "$dir/before.png" ] && [ -f "$dir/after.png" ] || { cat "$dir/out.txt"; fail "no screenshots"; }
if grep -E "\[(error|warning)\]" "$dir/out.txt"; then fail "the showcase logged problems"; fi

"$py" - "$stats" "$dir/before.png" "$dir/after.png" <<'PY' || exit 1
import importlib.util, sys
module_spec = importlib.util.spec_from_file_location("png_stats", sys.argv[1])
ps = importlib.util.module_from_spec(module_spec); module_spec.loader.exec_module(ps)
before, after = ps.load(sys.argv[2]), ps.load(sys.argv[3])
assert before.size == (540, 960), before.size
def check(ok, what, s):
    if not ok:
        print("FAIL:", what, s); sys.exit(1)
grass = ps.region_stats(before, (0.80, 0.40, 0.95, 0.46))
check(grass["g"] > grass["r"] + 25 and grass["g"] > grass["b"] + 40, "grass is green", grass)
water = ps.region_stats(before, (0.12, 0.30, 0.20, 0.33))
check(water["b"] > water["r"] + 40 and water["b"] > water["g"], "river is blue", water)
world = ps.region_stats(before, (0.0, 0.22, 1.0, 0.68))
check(world["std"] > 20, "the world has detail", world)
button0 = ps.region_stats(before, (0.70, 0.73, 0.88, 0.79))
button1 = ps.region_stats(after, (0.70, 0.73, 0.88, 0.79))
check(button0["g"] > button0["r"] + 40, "the button starts green", button0)
check(button1["r"] > button1["g"] + 20, "the tapped button turned orange", button1)
# Two columns of language lines on the sign board at the bottom: row r is centred 819.5 + 16.5 r
# pixels from the top; the columns start 15 and 277 pixels from the left.
def line_box(col, row):
    centre = 819.5 + 16.5 * row
    x0 = (15 if col == 0 else 277) / 540
    return (x0, (centre - 6) / 960, x0 + 105 / 540, (centre + 6) / 960)
for i in range(15):
    s = ps.region_stats(before, line_box(i % 2, i // 2))
    check(s["ink"] > 0.004 and s["std"] > 15, f"language line {i} has glyphs", s)
empty = ps.region_stats(before, line_box(1, 7))  # there is no sixteenth line
check(empty["ink"] < 0.001 and empty["std"] < 5, "an empty board spot has no ink", empty)
print("showcase ok")
PY
