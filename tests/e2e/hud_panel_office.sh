#!/usr/bin/env bash
# A station's panel and the office end to end: tapping a station opens its panel, its upgrade
# button raises the level and the price; tapping the office opens the office window, whose
# vehicle button buys one more truck (the window then steps aside); the garage beside it offers
# the first advertisement truck for free.
set -u
bin="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(mktemp -d)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
world="World_1(Clone)"
panel="UIRoot/NormalPanel/FloorUI_1_1/BG/LevelUp/LevelUpBg"
office="UIRoot/ModalPanel/Win_OfficeWindow/Root/BG/missions"

/usr/bin/python3 "$root/tests/e2e/hud_save.py" "$dir/save" 1 5000000 0
cat >"$dir/play.txt" <<SCRIPT
wait 5 frames
tap $world/FloorPoint_1(Clone)/Point_Axe/Axe_1(Clone)/Item/Level
wait 20 frames
dump opened.json
tap $panel/btnUpgrade_Group/btnGreen
wait 3 frames
dump upgraded.json
tap 12% 45%
wait 3 frames
dump closed.json
tap $world/BG/Office
wait 20 frames
dump office.json
tap $office/CarCount/BG/btnCollect
wait 20 frames
dump bought.json
tap $world/BG/AdCarGarage
wait 20 frames
dump garage.json
tap UIRoot/ModalPanel/Win_HireTruckWindow/Root/BG/CEOBG/CEOS/Item0/BG/btnFree
wait 20 frames
dump hired.json
SCRIPT
(cd "$dir" && timeout 60 "$bin" --headless --fixed-dt 0.02 --save-dir "$dir/save" \
    --input-script "$dir/play.txt" >"$dir/out.txt" 2>&1) || { cat "$dir/out.txt"; fail "run failed"; }

/usr/bin/python3 - "$dir" <<'PY' || exit 1
import json
import sys
d = sys.argv[1]
load = lambda n: json.load(open(f"{d}/{n}.json"))
opened, upgraded, closed, office, bought, garage, hired = map(
    load, ("opened", "upgraded", "closed", "office", "bought", "garage", "hired"))
axe = lambda doc: next(s for s in doc["stations"] if s["world"] == 1 and s["FloorID"] == 1)
fails = []
panels = opened["hud"]["openPanels"]
if len(panels) != 1 or panels[0]["FloorID"] != 1 or panels[0]["level"] != "LV:6":
    fails.append(f"open panels after tapping the axe yard: {panels}")
elif "upgrade" not in panels[0]["buttons"]:
    fails.append(f"the panel offers {panels[0]['buttons']}, not the upgrade")
after = upgraded["hud"]["openPanels"]
if axe(upgraded)["level"] != 7 or not after or after[0]["level"] != "LV:7":
    fails.append(f"after the upgrade: level {axe(upgraded)['level']}, panel {after}")
elif after[0]["price"] == panels[0]["price"] or axe(upgraded)["upgradeMoney"] <= axe(opened)["upgradeMoney"]:
    fails.append(f"the price did not rise: {panels[0]['price']} -> {after[0]['price']}")
if closed["hud"]["openPanels"]:
    fails.append("a tap on the world left the panel open")
if "OfficeWindow" not in office["windows"]:
    fails.append(f"tapping the office opened {office['windows']}")
count = lambda doc: doc["worlds"][0]["vehicleCount"]
if count(bought) != count(office) + 1:
    fails.append(f"vehicles {count(office)} -> {count(bought)} after buying one")
if "OfficeWindow" in bought["windows"]:
    fails.append("the office window stayed open after the purchase")
items = garage["hud"].get("hireTruck", {}).get("items", [])
if not items or not items[0]["free"] or any(i["free"] for i in items[1:]):
    fails.append(f"the garage offers {items}")
if "HireTruckWindow" in hired["windows"] or hired["hud"].get("hireTruck"):
    fails.append("the hire window stayed open after the free hire")
trucks = hired.get("transport", {}).get("vehicles", [])
if trucks and not any(v.get("ad") for v in trucks):
    fails.append(f"no advertisement truck among {trucks}")
print("\n".join(fails) or "ok")
sys.exit(1 if fails else 0)
PY
