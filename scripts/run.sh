#!/usr/bin/env bash
# Starts the game in a window; without a display it says what to do instead.
#   run.sh BINARY [ARGS...]   start it
#   run.sh --check [ARGS...]  only check that it could start (a display, or --headless)
set -u
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; else bin=$1; shift; fi
headless=0
for a in "$@"; do [ "$a" = "--headless" ] && headless=1; done
if [ "$headless" = 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "renovara: no display found; run it under a display server (xvfb-run make run) or headless (make run ARGS='--headless --demo')" >&2
  exit 1
fi
[ "$check" = 1 ] && exit 0
exec "$bin" "$@"
