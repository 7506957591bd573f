#!/usr/bin/env bash
# The real game in a busy world (all ten stations built, five vehicles, every belt running) on
# the off-screen video driver: resident memory stays flat while frames are drawn, stays under a
# cap, and the main screen draws only from the atlas page that is always loaded (a sprite left
# on a window's page would hold that page for the whole run).
#
# The script dumps the state twice, once the boot caches are released (120 frames) and 75
# frames later; the resident memory is read from /proc the moment each dump appears. Drawing
# the busy world costs the software GL driver 10-20 ms of CPU a frame, hence so few frames.
set -u
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
dir="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; cat "$dir/out.txt" 2>/dev/null | tail -20; exit 1; }
# Sanitizer builds hold freed memory on purpose (quarantine): their memory says nothing here.
if [ -n "${TIMBERFLOW_SANITIZED:-}" ]; then
    echo "skipped: sanitizer build"
    exit 77
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$dir"
python3 "$here/busy_world_save.py" "$dir/save" || fail "cannot write the save"
cat >"$dir/script.txt" <<EOF
wait 125 frames
dump $dir/early.json
wait 75 frames
dump $dir/late.json
wait 5 frames
EOF
"$bin" --save-dir "$dir/save" --size 144x256 --fixed-dt 0.05 --input-script "$dir/script.txt" \
    >"$dir/out.txt" 2>&1 &
pid=$!
rss() { awk '/^VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status" 2>/dev/null; }
early="" late=""
while kill -0 "$pid" 2>/dev/null; do
    [ -z "$early" ] && [ -s "$dir/early.json" ] && early=$(rss)
    [ -z "$late" ] && [ -s "$dir/late.json" ] && late=$(rss) && break
    sleep 0.02
done
wait "$pid" || fail "the run failed"
[ -n "$early" ] && [ -n "$late" ] || fail "the state dumps did not appear"

python3 - "$dir/late.json" <<'EOF' || fail "the world is not the busy one the test needs"
import json, sys
d = json.load(open(sys.argv[1]))
built = [s for s in d["stations"] if s["state"] == "Unlock"]
vehicles = [v for v in d["transport"]["vehicles"] if v["active"]]
assert len(built) == 10 and len(vehicles) == 5, (len(built), len(vehicles))
assert d["windows"] == ["MainWindow", "TopDataWindow"], d["windows"]
EOF
echo "resident memory: $early MB after 125 frames, $late MB after 200"
growth=$((late - early))
# The driver once kept every frame's commands (0.7 MB a frame): 50 MB over these frames.
[ "$growth" -le 6 ] || fail "memory grew by $growth MB over 75 frames"
# The busy world holds about 140 MB in a release build, 145 MB in a debug build; every window
# page held for good would add 2-4 MB, the whole atlas 16 MB.
[ "$late" -le 160 ] || fail "$late MB resident, over the 160 MB cap"
if grep -q "loaded on demand" "$dir/out.txt"; then
    grep "loaded on demand" "$dir/out.txt"
    fail "the main screen drew from an atlas page that is not always loaded"
fi
echo "ok"
