#!/usr/bin/env bash
# The economy's windows end to end from a mid-game save: the offline earnings greet the
# return and are doubled through an advertisement; the HUD's research button opens research,
# where a level is bought; the managers button opens the managers, where one is hired; the
# mission board pays a finished mission; the lucky wheel spins after its advertisement and pays.
# With SHOTS=DIR the run is drawn off-screen and each window is pictured into DIR.
set -u
bin="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(mktemp -d)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
hud="UIRoot/NormalPanel/Win_MainWindow/Root"
modal="UIRoot/ModalPanel"
shot() { [ -n "${SHOTS:-}" ] && echo "screenshot $SHOTS/$1_540x960.png"; }

/usr/bin/python3 "$root/tests/e2e/econ_save.py" "$dir/save" 3600 300
cat >"$dir/play.txt" <<SCRIPT
wait 40 frames
$(shot OfflineWindow)
dump offline.json
tap $modal/Win_OfflineWindow/Root/BG/btnAD
wait 30 frames
dump collected.json
tap $hud/BG/BtnUpgrade
wait 30 frames
$(shot UpgradeWindow)
dump research.json
tap $modal/Win_UpgradeWindow/Root/BG/ListBG/Scroll/Content/Item1/btnBuy
wait 3 frames
dump bought.json
tap $modal/Win_UpgradeWindow/Root/BG/btnEpic
wait 10 frames
$(shot UpgradeWindow_Epic)
tap $modal/Win_UpgradeWindow/Root/BG/btnClose
wait 20 frames
tap $hud/LeftPanel/CEO/BtnCEO
wait 30 frames
$(shot CEOWindow)
dump managers.json
tap $modal/Win_CEOWindow/Root/BG/Hire/btnHire
wait 3 frames
tap $modal/Win_CEOWindow/Root/BG/Hire/btnHire
wait 3 frames
dump hired.json
tap $modal/Win_CEOWindow/Root/BG/btnClose
wait 20 frames
tap $hud/BG/BtnTask
wait 30 frames
$(shot MissionWindow)
dump missions.json
tap $modal/Win_MissionWindow/Root/BG/ListBG/Missions/Mission0/btnClaim
wait 3 frames
dump claimed.json
tap $modal/Win_MissionWindow/Root/BG/btnClose
wait 20 frames
tap $hud/BtnSpin
wait 30 frames
tap $modal/Win_SpinWindow/Root/BG/btnSpin
wait 20 frames
$(shot SpinWindow_Turning)
dump spinning.json
wait 3.5
$(shot SpinWindow)
dump spun.json
SCRIPT
if [ -n "${SHOTS:-}" ]; then
    mkdir -p "$SHOTS"
    mode=(--size 540x960)
    export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
else
    mode=(--headless)
fi
(cd "$dir" && timeout 90 "$bin" "${mode[@]}" --fixed-dt 0.05 --ads instant --save-dir "$dir/save" \
    --input-script "$dir/play.txt" >"$dir/out.txt" 2>&1) || { cat "$dir/out.txt"; fail "run failed"; }
grep -q "Input script line" "$dir/out.txt" && { grep "Input script line" "$dir/out.txt"; fail "a tap missed"; }

/usr/bin/python3 - "$dir" <<'PY' || exit 1
import json
import sys
d = sys.argv[1]
load = lambda n: json.load(open(f"{d}/{n}.json"))
offline, collected, research, bought, managers, hired, missions, claimed, spinning, spun = map(
    load, ("offline", "collected", "research", "bought", "managers", "hired", "missions", "claimed",
           "spinning", "spun"))
gold = lambda doc: float(doc["gold"])
wins = lambda doc: doc["windows"]
fails = []
if "OfflineWindow" not in wins(offline):
    fails.append(f"no offline window after an hour away: {wins(offline)}")
if "OfflineWindow" in wins(collected) or not gold(collected) > gold(offline):
    fails.append(f"doubled offline earnings: gold {gold(offline)} -> {gold(collected)}, {wins(collected)}")
rows = research.get("economyWindows", {}).get("UpgradeWindow", {}).get("items", [])
if len(rows) != 9 or rows[1]["lv"] != "1":
    fails.append(f"research rows: {rows[:2]}")
after = bought.get("economyWindows", {}).get("UpgradeWindow", {}).get("items", [])
if not after or after[1]["lv"] != "2" or not gold(bought) < gold(research):
    fails.append(f"buying Robotic Arms: {after[1:2]}, gold {gold(research)} -> {gold(bought)}")
before = managers.get("economyWindows", {}).get("CEOWindow", {})
now = hired.get("economyWindows", {}).get("CEOWindow", {})
count = lambda w: sum(1 for i in w.get("items", []) if not i["locked"])
if before.get("hireCost") != "40" or count(now) != count(before) + 1 or now.get("hireCost") != "60":
    fails.append(f"hiring (double tap): {before.get('hireCost')} -> {now.get('hireCost')}, "
                 f"hired {count(before)} -> {count(now)}")
board = missions.get("economyWindows", {}).get("MissionWindow", {}).get("missions", [])
if not board or not board[0] or not board[0]["canClaim"]:
    fails.append(f"the finished mission: {board[:1]}")
if float(claimed["diamonds"]) != float(missions["diamonds"]) + 3:
    fails.append(f"claiming paid {float(claimed['diamonds']) - float(missions['diamonds'])} diamonds, not 3")
wheel = spinning.get("economyWindows", {}).get("SpinWindow", {})
done = spun.get("economyWindows", {}).get("SpinWindow", {})
if not wheel.get("spinning") or done.get("spinning", True):
    fails.append(f"the wheel: turning {wheel.get('spinning')}, then {done.get('spinning')}")
if not (gold(spun) > gold(spinning) or float(spun["diamonds"]) > float(spinning["diamonds"])):
    fails.append("the spin paid nothing")
if fails:
    print("FAIL:\n  " + "\n  ".join(fails))
    sys.exit(1)
print("ok")
PY
