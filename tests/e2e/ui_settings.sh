#!/usr/bin/env bash
# The settings window, driven by a script on the real binary: the top bar's settings button
# opens it; switching the language to
# Japanese, Russian and Thai changes the window's texts on screen; sound switched off stays off
# after a restart; a window whose layout is missing is logged and play goes on.
set -u
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$dir" LANG=en_US.UTF-8 LANGUAGE=
py=/usr/bin/python3
[ -x "$py" ] || py=python3

settings=UIRoot/ModalPanel/Win_SettingWindow/Root/BG
languages=UIRoot/ModalPanel/Win_LanguageWindow/Root/BG/Bg/Layout
{
    echo "wait 0.3"
    echo "tap UIRoot/NormalPanel/Win_TopDataWindow/Root/up/btnSetting"
    echo "wait 0.5"
    echo "screenshot $dir/English.png"
    for name in 日本語:Japanese русский:Russian ไทย:Thai; do
        echo "tap $settings/Language/Button"
        echo "wait 0.4"
        echo "tap $languages/${name%%:*}"
        echo "wait 2 frames"
        echo "key escape"
        echo "wait 0.4"
        echo "screenshot $dir/${name##*:}.png"
        echo "dump $dir/${name##*:}.json"
    done
    echo "tap $settings/btnSound"
    echo "wait 0.2"
    echo "dump $dir/muted.json"
    echo "quit"
} >"$dir/play.txt"
timeout 120 "$bin" --fixed-dt 0.05 --save-dir "$dir/save" --input-script "$dir/play.txt" >"$dir/out.txt" 2>&1 || { cat "$dir/out.txt"; fail "scripted run failed"; }
for shot in English Japanese Russian Thai; do
    [ -f "$dir/$shot.png" ] || { cat "$dir/out.txt"; fail "no screenshot $shot"; }
done

"$py" - "$dir" <<'PY' || exit 1
import json, sys
from PIL import Image, ImageChops, ImageStat
d = sys.argv[1]
expected = {"Japanese": 22, "Russian": 30, "Thai": 36}
for name, number in expected.items():
    settings = json.load(open(f"{d}/{name}.json"))["settings"]
    if settings["language"] != number:
        sys.exit(f"FAIL: {name} chosen, the game says language {settings['language']}")
if "SettingWindow" not in json.load(open(f"{d}/Japanese.json"))["windows"]:
    sys.exit("FAIL: the settings button did not open the settings window")
muted = json.load(open(f"{d}/muted.json"))["settings"]
if muted["sound"] or not muted["music"]:
    sys.exit(f"FAIL: the sound button did not switch only the sound off: {muted}")
def region(path, box):
    im = Image.open(path).convert("L")
    w, h = im.size
    return im.crop((int(box[0] * w), int(box[1] * h), int(box[2] * w), int(box[3] * h)))
# The title ribbon and the two switch labels: their words change with the language.
for box in [(0.25, 0.19, 0.75, 0.26), (0.2, 0.5, 0.8, 0.55)]:
    english = region(f"{d}/English.png", box)
    for name in expected:
        diff = ImageStat.Stat(ImageChops.difference(english, region(f"{d}/{name}.png", box))).mean[0]
        if diff < 2.0:
            sys.exit(f"FAIL: region {box} looks the same in English and {name} ({diff:.2f})")
PY

# A restart keeps the choices.
timeout 60 "$bin" --headless --frames 5 --fixed-dt 0.05 --save-dir "$dir/save" \
    --dump-state "$dir/restart.json" >"$dir/restart.txt" 2>&1 || { cat "$dir/restart.txt"; fail "restart failed"; }
"$py" - "$dir/restart.json" <<'PY' || exit 1
import json, sys
s = json.load(open(sys.argv[1]))["settings"]
if s["sound"] or s["language"] != 36:
    sys.exit(f"FAIL: after a restart the settings are {s}")
PY

# A window without a layout: the three lines, and the run goes on to its end.
timeout 60 "$bin" --headless --frames 20 --fixed-dt 0.05 --save-dir "$dir/save" --window NoSuchWindow \
    --dump-state "$dir/missing.json" >"$dir/missing.txt" 2>&1 || { cat "$dir/missing.txt"; fail "run with a missing window failed"; }
for line in "Failed UIPrb_Local from ui/Win_NoSuchWindow" "无法获得窗口NoSuchWindow资源！" \
    "open window fail window is null NoSuchWindow"; do
    grep -qF "$line" "$dir/missing.txt" || { cat "$dir/missing.txt"; fail "missing line: $line"; }
done
[ -f "$dir/missing.json" ] || fail "the run did not reach its end"
echo "ok"
