#!/usr/bin/env bash
# A tap on a truck in world 1 (scripted, seen through the camera) speeds every truck up three
# times for half a second; the state dump shows the boost and then its end.
set -u
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$dir"

mkdir -p "$dir/save"
cat >"$dir/save/prefs.json" <<'SAVE'
{"format": "timberflow-prefs", "version": 1, "floats": {},
 "ints": {"SaveCurrentScene": 1, "TutorialProgressName": 16, "SaveWoodCarCount_1": 3,
          "SaveWoodCarLoad_1": 2, "1_1_SaveFloorLevel": 1, "1_2_SaveFloorLevel": 1},
 "strings": {"Gold": "1000", "Diamond": "0", "1_1_SaveFloorState": "Unlock",
             "1_2_SaveFloorState": "Unlock"}}
SAVE
cat >"$dir/play.txt" <<SCRIPT
wait 2
drag 420 480 140 480 10
drag 270 300 270 560 10
wait 0.5
tap **/WoodCar_Truck(Clone)/Root/Click
wait 2 frames
dump $dir/boosted.json
wait 1
dump $dir/after.json
quit
SCRIPT
timeout 120 "$bin" --fixed-dt 0.02 --save-dir "$dir/save" --input-script "$dir/play.txt" \
    >"$dir/out.txt" 2>&1 || { tail -20 "$dir/out.txt"; fail "the run failed"; }
python3 - "$dir" <<'PY' || exit 1
import json, sys
d = sys.argv[1]
boosted = [v["speedBoost"] for v in json.load(open(f"{d}/boosted.json"))["transport"]["vehicles"]]
after = [v["speedBoost"] for v in json.load(open(f"{d}/after.json"))["transport"]["vehicles"]]
if len(boosted) != 3 or any(b != 3.0 for b in boosted):
    sys.exit(f"FAIL: a tap should boost all three trucks: {boosted}")
if any(a != 1.0 for a in after):
    sys.exit(f"FAIL: the boost should be over a second later: {after}")
PY
echo "ok"
