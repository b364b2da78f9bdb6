#!/usr/bin/env bash
# Checks that the package list is complete: every file the build compiled against or linked
# (the headers in the compilers' dependency files, the libraries on the link lines and the
# CMake package folders the configure step found) belongs to a package of the list or to one
# they depend on, so a fresh Debian with only the listed packages builds the same.
#   check-deps.sh BUILD_DIR DEPS_FILE...
set -euo pipefail
build=${1:?usage: check-deps.sh BUILD_DIR DEPS_FILE...}
shift
command -v dpkg-query >/dev/null || { echo "check-deps: no dpkg here, nothing to check"; exit 77; }

# The listed packages and everything they depend on, as installed here; a virtual name stands
# for the installed packages that provide it.
declare -A depends=() providers=()
while IFS=$'\t' read -r pkg deps provides; do
  depends[$pkg]=$deps
  for v in $(echo "$provides" | tr ',' '\n' | sed 's/(.*)//'); do providers[$v]+="$pkg "; done
done < <(dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Depends}, ${Pre-Depends}\t${Provides}\n' | sed -n 's/^ii *\t//p')
mapfile -t queue < <(cat "$@" | sed 's/#.*//' | tr -s ' \t' '\n' | grep -v '^$')
declare -A have=()
while [ ${#queue[@]} -gt 0 ]; do
  next=()
  for p in "${queue[@]}"; do
    [ -n "$p" ] && [ -z "${have[$p]:-}" ] || continue
    have[$p]=1
    for d in $(echo "${depends[$p]:-}" | tr ',|' '\n\n' | sed 's/(.*)//; s/:any//; s/^ *//; s/ *$//') ${providers[$p]:-}; do
      [ -z "${have[$d]:-}" ] && next+=("$d")
    done
  done
  queue=("${next[@]}")
done

# The files of the system the build used.
used=$( {
  find "$build" -name '*.o.d' -print0 | xargs -0 -r cat | tr ' \\' '\n\n' | grep '^/usr/' || true
  find "$build" -name link.txt -print0 | xargs -0 -r cat | tr ' ' '\n' | grep -E '^/usr/.*\.(so|a)(\.[0-9.]+)?$' || true
  sed -n 's/^[A-Za-z0-9_]*_DIR:PATH=\(\/usr\/.*\)$/\1/p' "$build/CMakeCache.txt"
} | sort -u)
[ -n "$used" ] || { echo "check-deps: no compiled files in $build; build it first"; exit 1; }

# Each file's packages, by the path used and by the path it resolves to.
declare -A real=() owners=()
for f in $used; do real[$f]=$(readlink -f "$f"); done
while IFS= read -r line; do
  file=${line#*: }
  for pkg in $(echo "${line%%: *}" | tr ',' ' '); do owners[$file]+="${pkg%%:*} "; done
done < <(printf '%s\n' $used "${real[@]}" | sort -u | xargs -r dpkg-query -S 2>/dev/null || true)

missing=0
for f in $used; do
  ok=0
  for pkg in ${owners[$f]:-} ${owners[${real[$f]}]:-}; do
    [ -n "${have[$pkg]:-}" ] && ok=1 && break
  done
  [ $ok = 1 ] && continue
  # A file installed by hand (no package owns it) says nothing about the list: noted only.
  if [ -z "${owners[$f]:-}${owners[${real[$f]}]:-}" ] && [[ $f == /usr/local/* ]]; then
    echo "check-deps: note: $f is no package's (installed by hand)"
    continue
  fi
  echo "check-deps: $f comes from ${owners[$f]:-${owners[${real[$f]}]:-no package}}, which the package list does not bring in"
  missing=1
done
[ $missing = 0 ] && echo "check-deps: every file the build used comes from the package list ($(echo "$used" | wc -l) files)"
exit $missing
