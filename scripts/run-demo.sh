#!/usr/bin/env bash
# Runs the built-in demo headless in a fresh data folder and checks it left its pictures.
# Optional: a screen size (WxH) and a seed.
set -eu
bin=$1 data=$2 size=${3:-1280x720} seed=${4:-1}
rm -rf "$data"; mkdir -p "$data"
"$bin" --headless --data-dir "$data" --seed "$seed" --size "$size" --demo
shots=$(find "$data" -name 'demo-*.png' | wc -l)
if [ "$shots" -lt 3 ]; then
  echo "demo left $shots pictures in $data, expected at least 3" >&2
  exit 1
fi
