#!/usr/bin/env bash
# Runs one scenario in a data directory of its own, so that runs never share a store. Further
# arguments go to the program (for example --fps 30).
set -euo pipefail
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$1" --headless --script "$2" --data-dir "$dir" "${@:3}"
