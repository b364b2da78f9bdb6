#!/usr/bin/env bash
# Runs one scenario file headless in a data folder of its own (made fresh each run).
set -eu
bin=$1 file=$2 data=$3
rm -rf "$data"; mkdir -p "$data"
exec "$bin" --headless --data-dir "$data" --seed 1 --script "$file"
