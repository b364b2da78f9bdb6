#!/usr/bin/env bash
# Installs the Debian packages the project needs when any is missing. Idempotent: when all
# are present it only checks and returns. `setup.sh web` adds those of the browser build and the
# deb-src lines its source packages come from (derived from the machine's own deb lines) and fetches
# missing source indexes; any other argument names another list (e.g.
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
# RENOVARA_APT_ROOT: another root for apt's configuration (the tests' fixtures).
apt_root=${RENOVARA_APT_ROOT:-}
apt_etc=$apt_root/etc/apt
sources_file=$apt_etc/sources.list.d/renovara-deb-src.sources
# The deb-src lines of this release, on the mirrors the machine's own deb lines use.
derived_sources() {
  local codename
  codename=$(. "$apt_root/etc/os-release" && echo "$VERSION_CODENAME")
  {
    # One-line sources (deb [options] URI SUITE COMPONENTS...), written as deb822 stanzas.
    cat "$apt_etc/sources.list" "$apt_etc"/sources.list.d/*.list 2>/dev/null |
      awk -v cn="$codename" '$1 == "deb" { i = 2; extra = ""
          if ($2 ~ /^\[/) { opts = ""; while (i <= NF && $i !~ /\]$/) { opts = opts " " $i; i++ } opts = opts " " $i; i++
            gsub(/[\[\]]/, "", opts); n = split(opts, o, " ")
            for (j = 1; j <= n; j++) { split(o[j], kv, "="); if (kv[1] == "arch") extra = extra "Architectures: " kv[2] "\n"
              if (kv[1] == "signed-by") extra = extra "Signed-By: " kv[2] "\n"; if (kv[1] == "trusted") extra = extra "Trusted: " kv[2] "\n" } }
          if ($(i + 1) != cn && index($(i + 1), cn "-") != 1) next
          comps = ""; for (k = i + 2; k <= NF; k++) comps = comps (comps == "" ? "" : " ") $k
          printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n%s\n", $i, $(i + 1), comps, extra }'
    # deb822 sources: stanzas of "Field: value" lines, apart by blank lines.
    for f in "$apt_etc"/sources.list.d/*.sources; do
      [ -f "$f" ] && [ "$f" != "$sources_file" ] || continue
      awk -v cn="$codename" 'function flush() { if (types ~ /(^| )deb( |$)/ && suites != "") { n = split(suites, s, " "); keep = ""
          for (j = 1; j <= n; j++) if (s[j] == cn || index(s[j], cn "-") == 1) keep = keep " " s[j]
          if (keep != "") { printf "Types: deb-src\nURIs: %s\nSuites:%s\nComponents: %s\n", uris, keep, comps; if (signed != "") printf "Signed-By: %s\n", signed; print "" } }
          types = uris = suites = comps = signed = "" }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        { key = $1; sub(/:$/, "", key); val = $0; sub(/^[^:]*:[ \t]*/, "", val) }
        key == "Types" { types = val } key == "URIs" { uris = val } key == "Suites" { suites = val }
        key == "Components" { comps = val } key == "Signed-By" { signed = val }
        END { flush() }' "$f"
    done
  }
}
need_sources=0 need_update=0
if [ "${1:-}" = web ]; then
  # Lines of the machine's own count; ours are kept to what its deb lines name.
  if ! grep -qsE '^(Types:.*deb-src|deb-src )' "$apt_etc/sources.list" \
    $(ls "$apt_etc"/sources.list.d/* 2>/dev/null | grep -vxF "$sources_file"); then
    want=$(derived_sources)
    [ -n "$want" ] || { echo "setup: no deb lines of this release in $apt_etc to derive deb-src lines from" >&2; exit 1; }
    [ "$(cat "$sources_file" 2>/dev/null)" = "$want" ] || need_sources=1
  fi
  # The source indexes may be missing although the lines are there (lists cleared).
  apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:' || need_update=1
fi
[ ${#missing[@]} -eq 0 ] && [ $need_sources -eq 0 ] && [ $need_update -eq 0 ] && exit 0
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
  # The web build's libraries come from Debian's source packages of this very release, from
  # the mirrors the machine already uses.
  echo "setup: adding deb-src lines from the machine's own sources ($sources_file)"
  printf '%s\n' "$want" | "${runner[@]}" tee "$sources_file" >/dev/null
elif [ $need_update -eq 1 ]; then
  echo "setup: the source package lists are missing; fetching them"
fi
"${runner[@]}" apt-get update -qq
[ ${#missing[@]} -eq 0 ] || "${runner[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
