#!/usr/bin/env bash
# Runs each fuzz target for a while: seeds from fuzz/corpus/KIND, the inputs it finds kept in the
# build folder. A crash is copied to fuzz/crashes/KIND/ (run by CTest from then on) and makes
# the run fail. Prints executions and the result per target.
set -uo pipefail
build=$1 seconds=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
failed=0
for kind in "$@"; do
  work="$build/fuzz-work/$kind"
  art="$build/fuzz-artifacts/$kind/"
  mkdir -p "$work" "$art"
  log="$build/fuzz-$kind.log"
  echo "fuzz: $kind for ${seconds} s"
  "$build/fuzz_$kind" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -artifact_prefix="$art" "$work" "$root/fuzz/corpus/$kind" >"$log" 2>&1
  status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
  if [ $status -eq 0 ]; then
    echo "fuzz: $kind: clean, ${runs:-?} executions, ${cov:-cov: ?}, corpus $(ls "$work" | wc -l) inputs"
  else
    failed=1
    echo "fuzz: $kind: FAILED (status $status) after ${runs:-?} executions; see $log"
    for f in "$art"*; do
      [ -f "$f" ] || continue
      cp "$f" "$root/fuzz/crashes/$kind/"
      echo "fuzz: $kind: kept $(basename "$f") in fuzz/crashes/$kind/ as a regression input"
    done
  fi
done
exit $failed
