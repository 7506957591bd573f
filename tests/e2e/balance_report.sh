#!/usr/bin/env bash
# The game's pacing report (--balance-report) agrees line for line with the independent model in
# tools/balance_model.py, and with the results recorded in docs/balance.md. Both compute with the
# same single-precision steps, so the comparison is exact: prices and whole-second times alike.
# It also runs without touching a save: the user data folders stay empty.
set -euo pipefail
BIN="$1"
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$TMP/home" "$TMP/data"

HOME="$TMP/home" XDG_DATA_HOME="$TMP/data" "$BIN" --balance-report >"$TMP/game.txt" 2>"$TMP/game.log" ||
    { echo "--balance-report failed:"; cat "$TMP/game.log"; exit 1; }
if [ -n "$(find "$TMP/home" "$TMP/data" -mindepth 1)" ]; then
    echo "--balance-report wrote into the user data folders:"; find "$TMP/home" "$TMP/data"; exit 1
fi
grep -q "world 29  reached" "$TMP/game.txt" || { echo "report incomplete:"; cat "$TMP/game.txt"; exit 1; }

/usr/bin/python3 "$ROOT/tools/balance_model.py" "$ROOT/assets/refdata" >"$TMP/model.txt"
if ! diff -u "$TMP/model.txt" "$TMP/game.txt"; then
    echo "the game's report (+) differs from tools/balance_model.py (-)"; exit 1
fi

/usr/bin/python3 - "$TMP/game.txt" "$ROOT/docs/balance.md" <<'PY'
import re
import sys

report = open(sys.argv[1], encoding="utf-8").read()
doc = open(sys.argv[2], encoding="utf-8").read()
faults = []
stations = {int(m[1]): (float(m[2]), m[3]) for m in
            re.finditer(r"^  station +(\d+)  price +(\S+)  opened +(\S+) ", report, re.M)}
worlds = {int(m[1]): m.group(2, 3, 4, 5) for m in re.finditer(
    r"^  world +(\d+)  reached +(\S+) .*complete +(\S+)  in world +(\S+)  idle +(\S+)$",
    report, re.M)}
complete1 = re.search(r"world 1 complete \(all at level 25\): (\S+)", report)[1]

doc_stations = {int(m[1]): m.group(2, 3) for m in
                re.finditer(r"^\| 1 \| (\d+) \S+ \| (\S+) \| \S+ \| (\S+) \|$", doc, re.M)}
doc_worlds = {int(m[1]): m.group(2, 3, 4, 5) for m in
              re.finditer(r"^\| (\d+) \| (\S+) \| (\S+) \| (\S+) \| (\S+) \|$", doc, re.M)}
doc_complete1 = re.search(r"World 1 is complete at (\S+), with", doc)[1]

if sorted(doc_stations) != list(range(1, 11)) or sorted(stations) != list(range(1, 11)):
    faults.append(f"world 1 stations: report {sorted(stations)}, doc {sorted(doc_stations)}")
for f, (price, opened) in sorted(doc_stations.items()):
    got_price, got_opened = stations.get(f, (None, None))
    if got_price is None or f"{got_price:.3g}" != price or got_opened != opened:
        faults.append(f"station {f}: report {got_price} {got_opened}, doc {price} {opened}")
if complete1 != doc_complete1:
    faults.append(f"world 1 complete: report {complete1}, doc {doc_complete1}")
if sorted(worlds) != list(range(1, 30)) or sorted(doc_worlds) != sorted(worlds):
    faults.append(f"worlds: report {sorted(worlds)}, doc {sorted(doc_worlds)}")
for w, row in sorted(doc_worlds.items()):
    if worlds.get(w) != row:
        faults.append(f"world {w}: report {worlds.get(w)}, doc {row}")
if faults:
    print("the game's report differs from docs/balance.md:\n  " + "\n  ".join(faults))
    sys.exit(1)
print(f"report agrees with the model and docs/balance.md ({len(worlds)} worlds)")
PY
