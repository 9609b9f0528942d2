#!/usr/bin/env bash
# Runs one scenario in a data directory of its own, so that runs never share a store.
#   run_script.sh [EMULATOR ARGS...] PROGRAM [PROGRAM ARGS...] SCRIPT
set -euo pipefail
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"${@:1:$#-1}" --headless --script "${@: -1}" --data-dir "$dir"
