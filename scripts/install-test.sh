#!/usr/bin/env bash
# Installs the build into a temporary folder and plays a short scenario with the installed
# game, started from there.
set -eu
cmake=$1 build=$2 script=$3
dest=$(mktemp -d "${TMPDIR:-/tmp}/renovara-install.XXXXXX")
trap 'rm -rf "$dest"' EXIT
"$cmake" --install "$build" --prefix "$dest/prefix" > "$dest/install.log"
bin="$dest/prefix/bin/renovara"
test -x "$bin" || { echo "install-test: no program at $bin" >&2; exit 1; }
mkdir -p "$dest/data"
cd "$dest"
"$bin" --headless --data-dir "$dest/data" --seed 1 --script "$script"
test -s "$dest/data/installed.png" || { echo "install-test: no picture drawn" >&2; exit 1; }
