#!/usr/bin/env bash
# Screenshots of every window over the world, one PNG per window and size:
#   bash tools/ui_gallery.sh OUT_DIR [WxH ...]       (default sizes: 540x960 1080x1920)
# Uses the debug build (TIMBERFLOW_BIN overrides) and the off-screen video driver; each window
# opens in a fresh save through --window, which gives windows that show a record a sample one.
set -eu
out="${1:?usage: ui_gallery.sh OUT_DIR [WxH ...]}"
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(540x960 1080x1920)
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${TIMBERFLOW_BIN:-$root/build/debug/app/timberflow}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$tmp"
mkdir -p "$out"
windows=$(cd "$root/assets/ui" && ls Win_*.json | sed 's/^Win_//; s/\.json$//')
for size in "${sizes[@]}"; do
    for window in $windows; do
        rm -rf "$tmp/save"
        printf 'wait 1.0\nscreenshot %s\nquit\n' "$out/${window}_${size}.png" >"$tmp/script.txt"
        "$bin" --size "$size" --fixed-dt 0.05 --save-dir "$tmp/save" --window "$window" \
            --input-script "$tmp/script.txt" >"$tmp/log.txt" 2>&1 || { cat "$tmp/log.txt"; exit 1; }
        echo "$out/${window}_${size}.png"
    done
done
