#!/usr/bin/env bash
# The car-speed item end to end with instant advertisements: two minutes into play the item
# stands beside the road; tapping it opens its offer, whose advertisement button starts two
# minutes of fast vehicles on the advertisement road and closes the offer.
set -u
bin="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(mktemp -d)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

/usr/bin/python3 "$root/tests/e2e/hud_save.py" "$dir/save" 1 5000 0
cat >"$dir/play.txt" <<'SCRIPT'
wait 121
tap World_1(Clone)/AdItemRoot/CarSpeed/AdCarSpeed(Clone)
wait 3 frames
dump offer.json
tap UIRoot/ModalPanel/Win_RacingWindow/Root/BG/btnAD
wait 2
dump running.json
SCRIPT
(cd "$dir" && timeout 120 "$bin" --headless --fixed-dt 0.25 --ads instant --save-dir "$dir/save" \
    --input-script "$dir/play.txt" >"$dir/out.txt" 2>&1) || { cat "$dir/out.txt"; fail "run failed"; }
grep -q "no object at" "$dir/out.txt" && { grep "no object" "$dir/out.txt"; fail "a tap found nothing"; }

/usr/bin/python3 - "$dir" <<'PY' || exit 1
import json
import sys
d = sys.argv[1]
offer, running = (json.load(open(f"{d}/{n}.json")) for n in ("offer", "running"))
fails = []
if "RacingWindow" not in offer["windows"]:
    fails.append(f"tapping the item opened {offer['windows']}")
left = running["hud"]["sceneAds"]["carSpeedLeft"]
if not 115 <= left <= 119:
    fails.append(f"the boost has {left} s left two seconds after the advertisement")
if "RacingWindow" in running["windows"]:
    fails.append("the offer stayed open after the advertisement")
print("\n".join(fails) or "ok")
sys.exit(1 if fails else 0)
PY
