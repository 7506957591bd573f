#!/usr/bin/env bash
# The real binary boots headless, runs its frames and exits cleanly, and a SIGTERM saves first.
set -u
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

timeout 60 "$bin" --headless --frames 120 --fixed-dt 0.016 --save-dir "$dir/save" >"$dir/out.txt" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { cat "$dir/out.txt"; fail "exit code $rc after 120 frames"; }
grep -qF " Launch Awake Begin......" "$dir/out.txt" || { cat "$dir/out.txt"; fail "no boot line"; }
grep -qF " QuillFrameWork Version:0.2.9" "$dir/out.txt" || { cat "$dir/out.txt"; fail "no version line"; }
[ -f "$dir/save/prefs.json" ] || fail "no save after a normal quit"

"$bin" --headless --frames 1 --no-such-option >"$dir/bad.txt" 2>&1 && fail "an unknown option was accepted"

# Runs until stopped; SIGTERM must run the quit save point before exiting.
"$bin" --headless --save-dir "$dir/term" >"$dir/term.txt" 2>&1 &
pid=$!
for _ in $(seq 1 100); do
    grep -qF "QuillFrameWork" "$dir/term.txt" 2>/dev/null && break
    sleep 0.05
done
sleep 0.2
kill -TERM "$pid"
for _ in $(seq 1 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    fail "still running 10 s after SIGTERM"
fi
wait "$pid"
rc=$?
[ "$rc" -eq 0 ] || { cat "$dir/term.txt"; fail "exit code $rc after SIGTERM"; }
[ -f "$dir/term/prefs.json" ] || { cat "$dir/term.txt"; fail "no save after SIGTERM"; }
python3 -c "import json,sys; d=json.load(open(sys.argv[1])); assert d['format']=='timberflow-prefs'" \
    "$dir/term/prefs.json" || fail "the save written on SIGTERM is not a complete store"
echo "ok"
