#!/usr/bin/env bash
# The guided first session end to end: tutorial_playthrough.script plays a fresh install from
# the first tap to world 2 by tapping what the tutorial points at. The run must end with the
# tutorial over, world 2 current, world 1's first three stations bought and no error logged;
# its dumps at fixed points must match the committed golden file (UPDATE_GOLDEN=1 rewrites it);
# the same script must play the same way on a 1080x1920 screen; the save it leaves must load
# and play on. Five moments are pictured by short windowed runs from saves of runs cut before
# them, into TUTORIAL_SHOTS (default: tutorial_shots beside the build's app folder).
set -u
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
shots="${TUTORIAL_SHOTS:-$(cd "$(dirname "$bin")/.." && pwd)/tutorial_shots}"
dir="$(mktemp -d)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$dir"
py=/usr/bin/python3
[ -x "$py" ] || py=python3
run=(--fixed-dt 0.05 --seed 7)

# play NAME SIZE [CUT]: the script (up to the "# cut CUT" line, then quit) headless into
# $dir/NAME, dumps and save included.
play() {
    local name="$1" size="$2" cut="${3:-}"
    mkdir -p "$dir/$name"
    sed "s#\$D#$dir/$name#g" "$here/tutorial_playthrough.script" >"$dir/$name/full.txt"
    if [ -n "$cut" ]; then
        sed "/^# cut $cut\$/q" "$dir/$name/full.txt" >"$dir/$name/script.txt"
        echo quit >>"$dir/$name/script.txt"
    else
        cp "$dir/$name/full.txt" "$dir/$name/script.txt"
    fi
    timeout 120 "$bin" --headless "${run[@]}" --size "$size" --save-dir "$dir/$name/save" \
        --input-script "$dir/$name/script.txt" >"$dir/$name/out.txt" 2>&1 ||
        { tail -20 "$dir/$name/out.txt"; fail "the $name run failed"; }
    # The floating coin labels' prefab does not load yet; it says so on every sale.
    if grep -E "\[error\]" "$dir/$name/out.txt"; then
        fail "the $name run logged errors"
    fi
}

play main 540x960
play tall 1080x1920

# Quitting while the first lumberjack walks and starting again resumes where the player can
# go on: collecting for the crane, buying it and seeing it lift.
play restart 540x960 first_lumberjack
cat >"$dir/restart/again.txt" <<SCRIPT
wait 2
dump $dir/restart/resumed.json
wait 30
tap UIRoot/NormalPanel/Win_MainWindow/Root/BG/BtnCollect
wait 30
tap UIRoot/NormalPanel/Win_MainWindow/Root/BG/BtnCollect
waitfor 30 **/NotUnlock/UI_Hand/Img
dump $dir/restart/offer.json
tap **/NotUnlock/UnlockUI/Canvas/btnUpgrade
waitfor 15 **/Win_NewFloorWindow/Root/btnOK
wait 1
tap **/Win_NewFloorWindow/Root/btnOK
waitfor 60 World_1(Clone)/BG/Office/UI_Hand/Img
dump $dir/restart/office.json
SCRIPT
timeout 60 "$bin" --headless "${run[@]}" --save-dir "$dir/restart/save" \
    --input-script "$dir/restart/again.txt" >"$dir/restart/again_out.txt" 2>&1 ||
    { tail -20 "$dir/restart/again_out.txt"; fail "the restarted run failed"; }
if grep -E "\[error\]" "$dir/restart/again_out.txt"; then
    fail "the restarted run logged errors"
fi

# The save the run left loads, and play goes on in world 2.
mkdir -p "$dir/again"
cp -r "$dir/main/save" "$dir/again/save"
printf 'wait 20\ndump %s/again/end.json\n' "$dir" >"$dir/again/script.txt"
timeout 60 "$bin" --headless "${run[@]}" --save-dir "$dir/again/save" \
    --input-script "$dir/again/script.txt" >"$dir/again/out.txt" 2>&1 ||
    { tail -20 "$dir/again/out.txt"; fail "the reloaded run failed"; }

"$py" - "$dir" "$here/tutorial_playthrough.golden.json" "${UPDATE_GOLDEN:-}" <<'PY' || exit 1
import glob, json, os, sys
d, golden_file, update = sys.argv[1], sys.argv[2], sys.argv[3]
fails = []
def check(ok, what, value):
    if not ok:
        fails.append(f"{what}: {value}")

def moment(doc):
    # What the player sees and owns at a moment, without the float noise of positions.
    hud = doc["hud"]["main"] or {}
    world = doc["world"] or {}
    return {
        "step": doc["tutorialStep"],
        "world": doc["currentWorld"],
        "gold": round(doc["gold"]),
        "windows": doc["windows"],
        "buttons": hud.get("buttons"),
        "stations": [[s["FloorID"], s["state"], s["level"]] for s in doc["stations"]
                     if s["world"] == doc["currentWorld"] and s["state"] != "Lock"],
        "views": [[s["childType"], s["view"]] for s in world.get("stations", [])
                  if s["view"] not in ("locked", "hidden")],
        "vehicles": len((doc.get("transport") or {}).get("vehicles", [])),
    }

def moments(run):
    return {os.path.basename(f)[:-5]: moment(json.load(open(f)))
            for f in sorted(glob.glob(f"{d}/{run}/*.json"))}

main, tall = moments("main"), moments("tall")

# The hands: the right one at each moment, on screen, near what it points at and not over its
# middle, at both sizes.
expected_hands = {
    "p00_start": "NotUnlock/UI_Hand", "p01_yard": "BtnSpeedGroup/Hand",
    "p03_collect_hand": "BtnCollect/Click", "p04_crane_offer": "NotUnlock/UI_Hand",
    "p05_office_hand": "Office/UI_Hand", "p06_truck": "Root/UI_Hand",
    "p07_recycle": "BtnSpeedGroup/Hand", "u08": "WaitHint/Hand",
    "p10_machine_offer": "NotUnlock/UI_Hand",
}
for run, (w, h) in (("main", (540, 960)), ("tall", (1080, 1920))):
    for name, suffix in expected_hands.items():
        hands = json.load(open(f"{d}/{run}/{name}.json"))["tutorial"]["hands"]
        ours = [x for x in hands if x["path"].endswith(suffix)]
        if len(ours) != 1:
            fails.append(f"{run} {name}: expected one hand {suffix}, saw {[x['path'] for x in hands]}")
            continue
        hand = ours[0]
        x0, y0, x1, y1 = hand["rect"] or (None,) * 4
        tx, ty = hand["targetAt"] or (None, None)
        if x0 is None or tx is None:
            fails.append(f"{run} {name}: the hand or its target is not on screen: {hand}")
            continue
        check(hand["targetTakesTap"] is True, f"{run} {name}: the hand shows once what it "
              "points at takes a tap", hand)
        on_screen = -1 <= x0 and x1 <= w + 1 and -1 <= y0 and y1 <= h + 1
        check(on_screen, f"{run} {name}: the hand is inside the screen", hand["rect"])
        check(not (x0 < tx < x1 and y0 < ty < y1), f"{run} {name}: the hand leaves its target's "
              "middle free", hand)
        near = ((x0 + x1) / 2 - tx) ** 2 + ((y0 + y1) / 2 - ty) ** 2 <= (0.12 * h) ** 2
        check(near, f"{run} {name}: the hand is by what it points at", hand)
speeds = {k: json.load(open(f"{d}/main/{k}.json"))["tutorial"]["worldSpeed"]
          for k in ("p01_yard", "p02_speed_held", "p07_recycle", "p08_speed_held")}
check(speeds["p01_yard"] == 1 and speeds["p07_recycle"] == 1 and speeds["p02_speed_held"] > 1
      and speeds["p08_speed_held"] > 1, "holding the speed button speeds the world", speeds)
resumed = json.load(open(f"{d}/restart/resumed.json"))
check(resumed["tutorialStep"] == 6, "quitting on step 1 resumes on step 6", resumed["tutorialStep"])
check(json.load(open(f"{d}/restart/office.json"))["tutorialStep"] == 9,
      "after the restart the crane is bought and lifts", "")
play_time = {k: json.load(open(f"{d}/main/{k}.json"))["tutorial"]["playTime"]
             for k in ("p11_end", "p12_world2")}
print(f"tutorial over after {play_time['p11_end']:.0f} s of play, world 2 after "
      f"{play_time['p12_world2']:.0f} s")
end = json.load(open(f"{d}/main/p12_world2.json"))
check(end["tutorialStep"] == 16, "the tutorial is over", end["tutorialStep"])
check(end["currentWorld"] == 2, "world 2 is current", end["currentWorld"])
first = {s["childType"]: s["state"] for s in end["stations"] if s["world"] == 1}
for child in ("Axe", "Navyblue", "Furniture"):
    check(first.get(child) == "Unlock", f"world 1's {child} is bought", first.get(child))
# The steps a player passes through, in order, at the script's fixed points.
steps = [main[k]["step"] for k in sorted(main) if k.startswith("p")]
check(steps == sorted(steps), "the tutorial only moves on", steps)
check(main["p01_yard"]["buttons"] == ["speed"], "the speed button shows on step 1",
      main["p01_yard"]["buttons"])
check("speed" in main["p07_recycle"]["buttons"], "the speed button shows on step 13",
      main["p07_recycle"]["buttons"])
check("shop" in main["p09_waiting_for_gold"]["buttons"], "the features show from step 14",
      main["p09_waiting_for_gold"]["buttons"])
check(tall == main, "the 1080x1920 run plays the same",
      [k for k in main if tall.get(k) != main[k]])
again = json.load(open(f"{d}/again/end.json"))
check(again["tutorialStep"] == 16 and again["currentWorld"] == 2, "the save loads in world 2",
      (again["tutorialStep"], again["currentWorld"]))
check(again["gold"] >= end["gold"], "play goes on from the save", (end["gold"], again["gold"]))
if update:
    with open(golden_file, "w") as f:  # a moment a line, so a change reads as a diff
        f.write("{\n" + ",\n".join(f"{json.dumps(k)}: {json.dumps(v, sort_keys=True)}"
                                    for k, v in sorted(main.items())) + "\n}\n")
else:
    golden = json.load(open(golden_file))
    for k in sorted(set(golden) | set(main)):
        check(golden.get(k) == main.get(k), f"moment {k} differs from the golden file",
              {"golden": golden.get(k), "now": main.get(k)})
if fails:
    print("FAIL:", *fails, sep="\n  ")
    sys.exit(1)
PY

# Five moments, each drawn by a short windowed run: from the save of a run cut at FROM (a fresh
# one when empty), the script's lines up to "# shot NAME", then the picture.
mkdir -p "$shots"
shot() {
    local name="$1" from="$2" save="$3" out="$dir/shot_$1"
    mkdir -p "$out"
    [ -n "$save" ] && cp -r "$save" "$out/save"
    if [ -n "$from" ]; then
        echo "wait 2" >"$out/script.txt"  # the world settles in
        sed -n "/^# cut $from\$/,/^# shot $name\$/p" "$dir/main/full.txt" >>"$out/script.txt"
    else
        sed "/^# shot $name\$/q" "$dir/main/full.txt" >"$out/script.txt"
    fi
    sed -i "s#$dir/main/#$out/#g" "$out/script.txt"
    echo "screenshot $shots/$name.png" >>"$out/script.txt"
    timeout 60 "$bin" "${run[@]}" --save-dir "$out/save" --input-script "$out/script.txt" \
        >"$out/out.txt" 2>&1 || { tail -20 "$out/out.txt"; fail "the $name picture failed"; }
    if grep -E "\[error\]" "$out/out.txt"; then
        fail "the $name picture's run logged errors"
    fi
    [ -s "$shots/$name.png" ] || fail "no picture of $name"
}
play cut_crane 540x960 crane_offer
play cut_office 540x960 office
play cut_machine 540x960 machine_offer
play cut_world2 540x960 first_machine
shot first_hand "" ""
shot log_at_crane crane_offer "$dir/cut_crane/save"
shot first_truck office "$dir/cut_office/save"
shot first_machine machine_offer "$dir/cut_machine/save"
shot world2 first_machine "$dir/cut_world2/save"
echo "tutorial playthrough ok (pictures in $shots)"
