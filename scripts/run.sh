#!/usr/bin/env bash
# Starts the game in a window; without a display it says what to do instead.
#   run.sh BINARY [ARGS...]   start it
#   run.sh --check [ARGS...]  only check that it could start (a display, or --headless)
#   run.sh --build BUILD_DIR JOBS   build the game, showing what is built and what goes wrong
#                                   but not make's own directory and target lines
set -u
if [ "${1:-}" = "--build" ]; then
  set -o pipefail
  cmake --build "$2" -j "$3" --target renovara 2>&1 |
    { grep -v -E '^(\[ *[0-9]+%\] Built target |g?make(\[[0-9]+\])?: (Entering|Leaving) directory)' || true; }
  exit
fi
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
