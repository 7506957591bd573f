#!/usr/bin/env bash
# The main screen end to end: tapping the collect button moves the waiting money into gold and
# the top bar shows it; the world arrows move between worlds.
set -u
bin="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
hud="UIRoot/NormalPanel/Win_MainWindow/Root"

/usr/bin/python3 "$root/tests/e2e/hud_save.py" "$dir/save" 2 5000 123456
cat >"$dir/play.txt" <<SCRIPT
wait 3 frames
dump before.json
tap $hud/BG/BtnCollect
wait 3 frames
dump collected.json
tap $hud/BtnLast/BtnLast
wait 2 frames
dump last.json
wait 3
tap $hud/BtnNext/BtnNext
wait 3
dump next.json
SCRIPT
(cd "$dir" && timeout 60 "$bin" --headless --fixed-dt 0.02 --save-dir "$dir/save" \
    --input-script "$dir/play.txt" >"$dir/out.txt" 2>&1) || { cat "$dir/out.txt"; fail "run failed"; }

/usr/bin/python3 - "$dir" <<'PY' || exit 1
import json
import sys
d = sys.argv[1]
before, collected, last, nxt = (json.load(open(f"{d}/{n}.json"))
                                 for n in ("before", "collected", "last", "next"))
fails = []
main, top = before["hud"]["main"], before["hud"]["top"]
if main["collectText"] != "123.45K":
    fails.append(f"collect button shows {main['collectText']!r}, not the waiting 123.45K")
if "collect" not in main["buttons"] or "lastWorld" not in main["buttons"]:
    fails.append(f"buttons shown: {main['buttons']}")
if top["goldText"] != "5.00K":
    fails.append(f"top bar shows {top['goldText']!r} before collecting")
gold = collected["gold"]
if gold < 5000 + 123456:
    fails.append(f"gold {gold} after collecting 123456 onto 5000")
if collected["hud"]["top"]["goldText"] != "128.45K":
    fails.append(f"top bar shows {collected['hud']['top']['goldText']!r} after collecting")
if collected["hud"]["main"]["collectText"] != "0":
    fails.append(f"collect button still shows {collected['hud']['main']['collectText']!r}")
if last["currentWorld"] != 1:
    fails.append(f"the previous-world arrow left the game in world {last['currentWorld']}")
if nxt["currentWorld"] != 2:
    fails.append(f"the next-world arrow left the game in world {nxt['currentWorld']}")
print("\n".join(fails) or "ok")
sys.exit(1 if fails else 0)
PY
