#!/usr/bin/env bash
# The log keeps two files: a full zedfall.log becomes zedfall.log.1 (replacing the one before)
# when the next run starts. Usage: log_rotation.sh [EMULATOR ARGS...] ZEDFALL
set -euo pipefail
zedfall=("$@")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
echo "frames 1" >"$dir/one.zs"
head -c $((5 * 1024 * 1024)) /dev/zero | tr '\0' 'a' >"$dir/zedfall.log"
echo "older" >"$dir/zedfall.log.1"
"${zedfall[@]}" --headless --script "$dir/one.zs" --data-dir "$dir" >/dev/null
test "$(stat -c %s "$dir/zedfall.log.1")" -eq $((5 * 1024 * 1024)) # the full file, whole
test -s "$dir/zedfall.log" # the new run's lines
test "$(stat -c %s "$dir/zedfall.log")" -lt $((5 * 1024 * 1024))
# A log under the limit is appended to.
before=$(stat -c %s "$dir/zedfall.log")
"${zedfall[@]}" --headless --script "$dir/one.zs" --data-dir "$dir" >/dev/null
test "$(stat -c %s "$dir/zedfall.log")" -gt "$before"
test "$(stat -c %s "$dir/zedfall.log.1")" -eq $((5 * 1024 * 1024))
test "$(ls "$dir" | grep -c zedfall.log)" -eq 2 # never a third file
