#!/usr/bin/env bash
# An input script drives a headless run: it ends the run when it ends, and a bad script is
# refused before the game starts, naming the line.
set -u
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cat >"$dir/play.txt" <<'SCRIPT'
# tap the middle of the screen, drag, wait, look
tap 270 480
wait 0.5
press 100 100
move 200 100
release 300 100
drag 10% 10% 90% 10% 5
pinch 50% 50% 100 200
wait 10 frames
key Escape
screenshot shot.png
SCRIPT
start=$(date +%s)
timeout 60 "$bin" --headless --fixed-dt 0.02 --save-dir "$dir/save" --input-script "$dir/play.txt" \
    >"$dir/out.txt" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { cat "$dir/out.txt"; fail "exit code $rc for a good script"; }
[ $(( $(date +%s) - start )) -lt 20 ] || fail "the run did not end with its script"
grep -qF "shot.png not written" "$dir/out.txt" || { cat "$dir/out.txt"; fail "no note on the screenshot"; }
[ -f "$dir/save/prefs.json" ] || fail "no save at the end of a scripted run"

printf 'tap 1 2\nwait soon\n' >"$dir/bad.txt"
timeout 60 "$bin" --headless --save-dir "$dir/save2" --input-script "$dir/bad.txt" >"$dir/bad_out.txt" 2>&1
rc=$?
[ "$rc" -eq 2 ] || { cat "$dir/bad_out.txt"; fail "exit code $rc for a bad script"; }
grep -qF "line 2" "$dir/bad_out.txt" || { cat "$dir/bad_out.txt"; fail "the bad line is not named"; }
grep -qF "Launch Awake" "$dir/bad_out.txt" && fail "the game started with a bad script"
echo "ok"
