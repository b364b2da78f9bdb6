#!/usr/bin/env bash
# Installs the Debian packages the project needs when any is missing. Idempotent: when all
# are present it only checks and returns. `setup.sh web` adds those of the browser build and the
# deb-src lines its source packages come from; any other argument names another list (e.g.
# deps-fuzz.txt).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$here/deps.txt")
case "${1:-}" in
  "") ;;
  web) lists+=("$here/deps-web.txt") ;;
  *) lists=("$1") ;;
esac
mapfile -t wanted < <(cat "${lists[@]}" | grep -v -E '^\s*(#|$)')
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# node may come from elsewhere than Debian; any node 18 or newer runs the page's test.
if command -v node >/dev/null 2>&1; then
  for i in "${!missing[@]}"; do [ "${missing[$i]}" = nodejs ] && unset 'missing[i]'; done
  missing=("${missing[@]}")
fi
sources_file=/etc/apt/sources.list.d/renovara-deb-src.sources
need_sources=0
if [ "${1:-}" = web ] && ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  need_sources=1
fi
[ ${#missing[@]} -eq 0 ] && [ $need_sources -eq 0 ] && exit 0
[ ${#missing[@]} -gt 0 ] && echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  runner=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  runner=(sudo)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  runner=(sudo)
else
  echo "setup: missing packages (${missing[*]}) and no root or sudo to install them; install them with apt-get and run again" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [ $need_sources -eq 1 ]; then
  # The web build's libraries come from Debian's source packages of this very release.
  . /etc/os-release
  echo "setup: adding deb-src lines for $VERSION_CODENAME ($sources_file)"
  printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" \
    "Suites: $VERSION_CODENAME $VERSION_CODENAME-updates" "Components: main" \
    "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" "" \
    "Types: deb-src" "URIs: http://deb.debian.org/debian-security" "Suites: $VERSION_CODENAME-security" \
    "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
    "${runner[@]}" tee "$sources_file" >/dev/null
fi
"${runner[@]}" apt-get update -qq
[ ${#missing[@]} -eq 0 ] || "${runner[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
