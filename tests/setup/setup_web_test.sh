#!/usr/bin/env bash
# `setup.sh web` against a fixture of apt's configuration with stand-ins for apt and dpkg: the
# deb-src lines it writes name the mirror the machine's own deb lines use, and missing source
# indexes are fetched again although the lines are there.
#   setup_web_test.sh SETUP_SH
set -euo pipefail
setup=${1:?usage: setup_web_test.sh SETUP_SH}
work=$(mktemp -d "${TMPDIR:-/tmp}/renovara-setup-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAIL: $1"; fail=1; else echo "ok: $1"; fi; }

mkdir -p "$work/bin" "$work/root/etc/apt/sources.list.d"
printf 'VERSION_CODENAME=bookworm\n' >"$work/root/etc/os-release"
cat >"$work/root/etc/apt/sources.list.d/debian.sources" <<'SRC'
Types: deb
URIs: http://mirror.example.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.example.org/debian-security
Suites: bookworm-security
Components: main
SRC
echo "deb [arch=amd64] http://other.example.org/debian bookworm main" >"$work/root/etc/apt/sources.list"
# Every package is installed; no source index is there; apt-get only says what it was asked.
printf '#!/bin/sh\necho "install ok installed"\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/apt-cache"
printf '#!/bin/sh\necho "$*" >>"%s/apt-get.log"\n' "$work" >"$work/bin/apt-get"
printf '#!/bin/sh\n[ "$1" = -n ] && shift\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*
run() { PATH="$work/bin:$PATH" RENOVARA_APT_ROOT="$work/root" "$setup" web >"$work/out" 2>&1; }

written=$work/root/etc/apt/sources.list.d/renovara-deb-src.sources
check "setup runs" run
check "deb-src lines are written" "[ -f '$written' ]"
check "they name the machine's mirror" "grep -q 'URIs: http://mirror.example.org/debian$' '$written'"
check "and its security mirror" "grep -q 'URIs: http://mirror.example.org/debian-security$' '$written'"
check "and the one-line source's mirror" "grep -q 'URIs: http://other.example.org/debian$' '$written'"
check "no fixed archive address" "! grep -q deb.debian.org '$written'"
check "the lists are fetched" "grep -q '^update' '$work/apt-get.log'"

# The lines stay, the source lists are gone: setup fetches them again.
rm -f "$work/apt-get.log"
check "setup runs again" run
check "missing source indexes are fetched again" "grep -q '^update' '$work/apt-get.log' 2>/dev/null"
[ $fail = 0 ] || { cat "$work/out"; exit 1; }
