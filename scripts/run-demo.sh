#!/usr/bin/env bash
# Runs the built-in demo headless in a fresh data folder and checks it left its pictures.
set -eu
bin=$1 data=$2
rm -rf "$data"; mkdir -p "$data"
"$bin" --headless --data-dir "$data" --seed 1 --demo
shots=$(find "$data" -name 'demo-*.png' | wc -l)
if [ "$shots" -lt 3 ]; then
  echo "demo left $shots pictures in $data, expected at least 3" >&2
  exit 1
fi
