#!/usr/bin/env bash
# Starts the game in a window; without a display it says what to do instead.
set -u
bin=$1; shift
for a in "$@"; do [ "$a" = "--headless" ] && exec "$bin" "$@"; done
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "renovara: no display found; run it under a display server (xvfb-run make run) or headless (make run ARGS='--headless --demo')" >&2
  exit 1
fi
exec "$bin" "$@"
