#!/usr/bin/env bash
# Pictures of the main screen for review: worlds 1 and 2 at 540x960 and 1080x1920, both again
# with every manager hired, an open station panel, the office window and an offer window.
#   bash tools/hud_shots.sh BUILD/app/timberflow OUT_DIR
set -euo pipefail
bin="$1"
out="$2"
root="$(cd "$(dirname "$0")/.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$tmp"

managers=0
shot() {  # name world size script-lines...
    local name="$1" world="$2" size="$3"
    shift 3
    rm -rf "$tmp/save"
    /usr/bin/python3 "$root/tests/e2e/hud_save.py" "$tmp/save" "$world" 5000000 123456 "$managers"
    printf '%s\n' "wait 40 frames" "$@" "screenshot $out/$name.png" >"$tmp/play.txt"
    "$bin" --save-dir "$tmp/save" --fixed-dt 0.033 --size "$size" --input-script "$tmp/play.txt" \
        >"$tmp/$name.log" 2>&1 || { cat "$tmp/$name.log"; exit 1; }
}
w1="World_1(Clone)"
shot main_world1_540x960 1 540x960
shot main_world1_1080x1920 1 1080x1920
shot main_world2_540x960 2 540x960
shot main_world2_1080x1920 2 1080x1920
managers=10
shot managers_world1_540x960 1 540x960
shot managers_world1_1080x1920 1 1080x1920
shot managers_world2_540x960 2 540x960
managers=0
shot station_panel_540x960 1 540x960 \
    "tap $w1/FloorPoint_1(Clone)/Point_Axe/Axe_1(Clone)/Item/Level" "wait 30 frames"
shot office_540x960 1 540x960 "tap $w1/BG/Office" "wait 30 frames"
rm -rf "$tmp/save"
/usr/bin/python3 "$root/tests/e2e/hud_save.py" "$tmp/save" 1 5000000 123456
printf 'wait 40 frames\nscreenshot %s\n' "$out/offer_hire_truck_540x960.png" >"$tmp/play.txt"
"$bin" --save-dir "$tmp/save" --fixed-dt 0.033 --window HireTruckWindow --input-script "$tmp/play.txt" \
    >"$tmp/offer.log" 2>&1
echo "pictures in $out"
