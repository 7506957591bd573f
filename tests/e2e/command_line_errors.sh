#!/usr/bin/env bash
# Bad command-line values are errors in every build: a message on stderr, a non-zero exit,
# and no run that ignores what was asked (real-time pacing, endless frames, an unsaved game).
set -u
bin="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
touch "$dir/file"
mkfifo "$dir/fifo"

# options | text the message must hold
cases=(
    "--fixed-dt nan|--fixed-dt"
    "--fixed-dt inf|--fixed-dt"
    "--fixed-dt 0|--fixed-dt"
    "--frames 18446744073709551616|--frames"
    "--frames 1e30|--frames"
    "--frames -1|--frames"
    "--frames 12abc|--frames"
    "--save-dir $dir/file|is not a folder"
    "--save-dir $dir/file/save|cannot be used"
    "--input-script $dir/fifo|is not a regular file"
    "--input-script /dev/zero|is not a regular file"
)
for c in "${cases[@]}"; do
    IFS='|' read -r args want <<<"$c"
    base=(--headless --save-dir "$dir/save")
    [[ "$args" == --save-dir* ]] && base=(--headless)
    # shellcheck disable=SC2086
    timeout 20 "$bin" "${base[@]}" $args >"$dir/out.txt" 2>&1
    rc=$?
    [ "$rc" -ne 0 ] && [ "$rc" -ne 124 ] || { cat "$dir/out.txt"; fail "$args: exit code $rc"; }
    grep -qF -- "$want" "$dir/out.txt" || { cat "$dir/out.txt"; fail "$args: no line with '$want'"; }
done

timeout 20 "$bin" --headless --frames 2 --save-dir "" >"$dir/out.txt" 2>&1
rc=$?
[ "$rc" -ne 0 ] && [ "$rc" -ne 124 ] || { cat "$dir/out.txt"; fail "--save-dir '': exit code $rc"; }
grep -qF "empty path" "$dir/out.txt" || { cat "$dir/out.txt"; fail "--save-dir '': no line"; }

# A dump that cannot be written fails the run, but the quit save still happens.
for target in "$dir" /dev/full; do
    rm -rf "$dir/save"
    timeout 20 "$bin" --headless --frames 2 --fixed-dt 0.02 --save-dir "$dir/save" \
        --dump-state "$target" >"$dir/out.txt" 2>&1
    rc=$?
    [ "$rc" -ne 0 ] && [ "$rc" -ne 124 ] || { cat "$dir/out.txt"; fail "dump to $target: exit code $rc"; }
    grep -qF "State dump" "$dir/out.txt" || { cat "$dir/out.txt"; fail "dump to $target: no line"; }
    [ -f "$dir/save/prefs.json" ] || fail "dump to $target: the quit save was skipped"
done
echo "ok"
