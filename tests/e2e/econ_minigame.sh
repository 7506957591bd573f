#!/usr/bin/env bash
# The tree-chopping run end to end: two minutes in, the tree's tip comes; its tap flies the camera
# to the big tree, where the hand points at it; a tap on the tree opens the offer, closing it
# leaves the tree on offer, and the offer's start button starts the run; the countdown passes,
# 130 taps fell the tree, the result shows twice the base and its collect button pays it once.
# With SHOTS=DIR the run is drawn off-screen and its moments are pictured into DIR (at SIZE,
# 540x960 unless given).
set -u
bin="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(mktemp -d)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
modal="UIRoot/ModalPanel"
run="UIRoot/NormalPanel/Win_GameTreeWindow/Root"
size="${SIZE:-540x960}"
shot() { [ -n "${SHOTS:-}" ] && echo "screenshot $SHOTS/$1_$size.png"; }

/usr/bin/python3 "$root/tests/e2e/econ_save.py" "$dir/save" 0 300
{
    echo "waitfor 125 **/Tip/TipBtn"
    echo "dump offered.json"
    echo "tap **/Tip/TipBtn"
    echo "wait 1.5"
    shot MiniGameTree
    echo "dump attree.json"
    echo "tap **/MiniGame/BigTree"
    echo "wait 20 frames"
    echo "dump entrance.json"
    echo "tap $modal/Win_MiniGameStartWindow/Root/BG/btnClose"
    echo "wait 20 frames"
    echo "dump declined.json"
    echo "tap **/MiniGame/BigTree"
    echo "wait 20 frames"
    shot MiniGameStartWindow
    echo "tap $modal/Win_MiniGameStartWindow/Root/BG/btnStart"
    echo "wait 1.0"
    shot GameTreeWindow_CountDown
    echo "dump counting.json"
    echo "wait 2.2"
    for i in $(seq 1 30); do echo "tap $run/TapArea"; echo "wait 1 frames"; done
    # The 30th chop knocked a piece out: it is in the air with its coins.
    echo "wait 3 frames"
    shot GameTreeWindow
    echo "dump chopping.json"
    echo "tap $run/Top/btnPause"
    echo "wait 10 frames"
    shot MiniGamePauseWindow
    echo "dump paused.json"
    echo "wait 2.0"
    echo "dump stillpaused.json"
    echo "tap $modal/Win_MiniGamePauseWindow/Root/BG/btnContinue"
    echo "wait 10 frames"
    for i in $(seq 1 100); do echo "tap $run/TapArea"; echo "wait 1 frames"; done
    echo "wait 1.2"
    shot GameTreeWindow_Felled
    echo "wait 2.3"
    shot MiniGameResultWindow
    echo "dump result.json"
    echo "tap $modal/Win_MiniGameResultWindow/Root/BG/Win/btnCollect"
    echo "wait 20 frames"
    echo "dump collected.json"
} >"$dir/play.txt"
if [ -n "${SHOTS:-}" ]; then
    mkdir -p "$SHOTS"
    mode=(--size "$size")
    export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    limit=300  # every frame of the two minutes before the tip is drawn
else
    mode=(--headless)
    limit=90
fi
(cd "$dir" && timeout "$limit" "$bin" "${mode[@]}" --fixed-dt 0.05 --ads instant --save-dir "$dir/save" \
    --input-script "$dir/play.txt" >"$dir/out.txt" 2>&1) ||
    { cat "$dir/out.txt"; fail "run failed"; }
grep -q "Input script line" "$dir/out.txt" && { grep "Input script line" "$dir/out.txt" | head -3; fail "a tap missed"; }

/usr/bin/python3 - "$dir" <<'PY' || exit 1
import json
import sys
d = sys.argv[1]
load = lambda n: json.load(open(f"{d}/{n}.json"))
counting, chopping, paused, stillpaused, result, collected = map(
    load, ("counting", "chopping", "paused", "stillpaused", "result", "collected"))
offered, attree, entrance, declined = map(load, ("offered", "attree", "entrance", "declined"))
fails = []
spot = lambda doc: doc.get("miniGame") or {}
cam = lambda doc: doc["world"]["camera"]
near = lambda a, b, tol: all(abs(x - y) <= tol for x, y in zip(a, b))
# The save's world is the train world: the tree preset of that kind.
if not spot(offered).get("bigTree") or not near(cam(offered)["position"], (-335.975, 355.6, 193.697), 0.5):
    fails.append(f"the tip came with the big tree on offer, the camera at home: {spot(offered)}, {cam(offered)}")
if not near(cam(attree)["position"], (-299.371, 355.6, 241.732), 0.5) or abs(cam(attree)["fieldOfView"] - 10) > 0.2:
    fails.append(f"the tip's tap flies the camera to the tree: {cam(attree)}")
if not spot(attree).get("handShown") or "MiniGameStartWindow" in attree["windows"]:
    fails.append(f"at the tree the hand points at it and no offer is open yet: {spot(attree)}, {attree['windows']}")
if "MiniGameStartWindow" not in entrance["windows"]:
    fails.append(f"tapping the tree opens its offer: {entrance['windows']}")
if "MiniGameStartWindow" in declined["windows"] or not spot(declined).get("hand") or not spot(declined).get("bigTree"):
    fails.append(f"a closed offer leaves the tree and its hand: {spot(declined)}, {declined['windows']}")
if spot(counting).get("hand"):
    fails.append(f"the hand goes with the run: {spot(counting)}")
mid = spot(chopping)
if (mid.get("chops"), mid.get("pieces")) != (30, 10) or not mid.get("chopper") or not mid.get("chips"):
    fails.append(f"30 chops in, the tree shows {mid}")
if abs(chopping["world"]["camera"]["position"][1] - 48.662) > 0.5:
    fails.append(f"the camera is not at the tree: {chopping['world']['camera']}")
if "GameTreeWindow" not in counting["windows"] or "MainWindow" in counting["windows"]:
    fails.append(f"the run's screen replaces the HUD: {counting['windows']}")
tree = lambda doc: doc.get("economyWindows", {}).get("GameTreeWindow", {})
if tree(paused).get("time") != tree(stillpaused).get("time"):
    fails.append(f"the clock ran while paused: {tree(paused).get('time')} -> {tree(stillpaused).get('time')}")
if tree(chopping).get("coinsSent", 0) < 18:
    fails.append(f"too few coins flew to the counter: {tree(chopping)}")
if spot(result).get("crownFallen") != 1 or spot(collected).get("running") or spot(collected).get("bigTree"):
    fails.append(f"the felled tree: {spot(result)}, after collecting: {spot(collected)}")
res = result.get("economyWindows", {}).get("MiniGameResultWindow", {})
if not res.get("felled"):
    fails.append(f"the tree did not fall: {res}")
paid = float(collected["gold"]) - float(result["gold"])
if not res.get("reward") or abs(paid - res["reward"]) > 1e-6 * res["reward"]:
    fails.append(f"collect paid {paid}, the result showed {res.get('reward')}")
if "MainWindow" not in collected["windows"] or "MiniGameResultWindow" in collected["windows"]:
    fails.append(f"after collecting: {collected['windows']}")
if fails:
    print("FAIL:\n  " + "\n  ".join(fails))
    sys.exit(1)
print("ok")
PY
