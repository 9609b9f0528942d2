#!/usr/bin/env bash
# An installed copy has every file a player's desktop looks for, and plays a level on a fresh
# data folder with only what was installed (its data found from its own place, not the build's).
# Usage: installed_copy.sh BUILD_DIR [EMULATOR ARGS...]
set -euo pipefail
build=$1
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cmake --install "$build" --prefix "$dir/prefix" >/dev/null
cd "$dir/prefix"
for size in 16 32 48 64 128 256; do
  test "$(file -b share/icons/hicolor/${size}x${size}/apps/zedfall.png | cut -d, -f2)" = \
    " $size x $size"
done
test -s share/icons/hicolor/scalable/apps/zedfall.svg
grep -qx "Icon=zedfall" share/applications/zedfall.desktop
grep -q "<launchable type=\"desktop-id\">zedfall.desktop</launchable>" share/metainfo/*.metainfo.xml
zcat share/man/man6/zedfall.6.gz | grep -q '^\\fB\\-\\-data\\-dir'
test -s share/games/zedfall/ads_config.json
test -s share/doc/zedfall/copyright
mkdir "$dir/data"
"$@" "$dir/prefix/games/zedfall" --headless --levels 1 --log info --data-dir "$dir/data" \
  >"$dir/run.txt"
grep -q "Remote ad configuration applied" "$dir/data/zedfall.log"
