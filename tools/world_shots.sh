#!/usr/bin/env bash
# Screenshots of the three loop worlds at the default camera, as a player sees them with gold
# to spend: worlds 2 and 3 on a fresh save past the tutorial (the first station on offer, the
# later ones locked), world 1 with its first yard built (a fresh world 1 flies the camera to the
# first yard instead), each world fully built, and the built train world scrolled down a little.
#
#   bash tools/world_shots.sh build/release/app/timberflow OUT_DIR
set -eu
bin="$1"
out="$2"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$tmp"
py=/usr/bin/python3
[ -x "$py" ] || py=python3

save() {  # save FOLDER WORLD LEVEL_OF_EVERY_STATION|first
    "$py" - "$@" <<'PY'
import json, sys
from pathlib import Path
folder, world, built = Path(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
ints = {"SaveCurrentScene": world, "TutorialProgressName": 16}
strings = {"Gold": "1000000000000000000", "Diamond": "500"}
stations = {1: 1} if built == "first" else {f: int(built) for f in range(1, 11)} if built != "none" else {}
for fid, level in stations.items():
    ints[f"{world}_{fid}_SaveFloorLevel"] = level
    strings[f"{world}_{fid}_SaveFloorState"] = "Unlock"
folder.mkdir(parents=True, exist_ok=True)
(folder / "prefs.json").write_text(json.dumps(
    {"format": "timberflow-prefs", "version": 1, "ints": ints, "floats": {}, "strings": strings}))
PY
}

shot() {  # shot NAME WORLD BUILT [SCRIPT-LINES...]
    local name="$1"
    save "$tmp/$name" "$2" "$3"
    shift 3
    printf '%s\n' "wait 1.5" "$@" "screenshot $out/$name.png" >"$tmp/$name.txt"
    timeout 120 "$bin" --fixed-dt 0.05 --save-dir "$tmp/$name" --input-script "$tmp/$name.txt" \
        >"$tmp/$name.log" 2>&1 || { cat "$tmp/$name.log"; exit 1; }
}

shot world1 1 first
shot world2 2 none
shot world3 3 none
for w in 1 2 3; do shot "world${w}_built" "$w" 25; done
# The train world dragged down a little: its third crane, under the bottom bar at the default
# view, comes up clear of it.
shot world2_built_scrolled 2 25 "drag 270 300 270 450 20" "wait 1.5"
echo "screenshots in $out"
