#!/usr/bin/env bash
# A hand-written save in world 3 boots headless; its state dump shows the prices and profits
# the economy's formulas give for it (computed apart from the game code).
set -u
exec python3 "$(dirname "$0")/economy_prepared_save.py" "$1"
