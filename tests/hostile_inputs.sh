#!/usr/bin/env bash
# Hostile scripts and command lines: each case names the exit status and a part of the message
# the program must give. Usage: hostile_inputs.sh [EMULATOR ARGS...] ZEDFALL
set -uo pipefail
zedfall=("$@")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
data="$dir/data"
failures=0

nots() { for ((i = 0; i < $1; i++)); do printf 'not '; done; }
printf 'expect %stime >= 0\n' "$(nots 64)" >"$dir/nest64.zs"
printf 'expect %stime >= 0\n' "$(nots 65)" >"$dir/nest65.zs"
printf 'expect %stime >= 0\n' "$(nots 12000)" >"$dir/nest12000.zs"
# repeats N [ENDS]: N nested `repeat 1` around one expectation, closed by ENDS `end` lines.
repeats() {
    yes 'repeat 1' | head -n "$1"
    echo 'expect time >= 0'
    yes 'end' | head -n "${2:-$1}"
}
repeats 64 >"$dir/repeat64.zs"
repeats 65 >"$dir/repeat65.zs"
repeats 50000 >"$dir/repeat50000.zs"
repeats 50000 0 >"$dir/repeat50000open.zs"
printf 'expect log "%s"\n' "$(head -c 70000 /dev/zero | tr '\0' x)" >"$dir/longline.zs"
head -c $((16 * 1024 * 1024 + 1)) /dev/zero | tr '\0' '\n' >"$dir/huge.zs"
yes 'frames 0' | head -c $((16 * 1024 * 1024)) >"$dir/manylines.zs"
# Blocks refused for running too long, one after another: none of them is written out.
for ((i = 0; i < 1000; i++)); do
    printf 'repeat 100000\nrepeat 100000\nframes 0\nend\nend\n'
done >"$dir/refused.zs"
mkdir "$dir/scripts.zs"
echo "frames 1" >"$dir/one.zs"
echo "wait 3" >"$dir/wait.zs"
# A pipe nobody writes to: opening it to read would block for good.
mkfifo "$dir/pipe.zs" "$dir/pipe.json"

# check STATUS MESSAGE ARGS...: runs the program and checks its status and output.
check() {
    local want=$1 message=$2
    shift 2
    local out status
    # A hang is a failure too, not a stuck suite.
    out=$(timeout 60 "${zedfall[@]}" "$@" 2>&1)
    status=$?
    if [[ $status -ne $want || $out != *"$message"* ]]; then
        echo "FAIL: zedfall $* gave $status, wanted $want with \"$message\""
        echo "$out" | tail -5
        failures=$((failures + 1))
    fi
}

run=(--headless --data-dir "$data" --script)
check 0 "script: 1 passed, 0 failed" "${run[@]}" "$dir/nest64.zs"
check 1 "may nest at most 64 'not', this one nests 65" "${run[@]}" "$dir/nest65.zs"
check 1 "this one nests 12000" "${run[@]}" "$dir/nest12000.zs"
check 0 "script: 1 passed, 0 failed" "${run[@]}" "$dir/repeat64.zs"
check 1 "line 65: repeat 1 (a script may nest at most 64 'repeat', this one nests 65)" \
    "${run[@]}" "$dir/repeat65.zs"
check 1 "this one nests 50000" "${run[@]}" "$dir/repeat50000.zs"
check 1 "line 1: repeat 1 (repeat without end)" "${run[@]}" "$dir/repeat50000open.zs"
check 2 "it is a directory" "${run[@]}" "$dir/scripts.zs"
check 1 "a script may hold at most 200000 lines; line 200001 is past them" \
    "${run[@]}" "$dir/manylines.zs"
check 1 "script: 0 passed, 1000 failed" "${run[@]}" "$dir/refused.zs"
check 2 "No such file" "${run[@]}" "$dir/absent.zs"
check 2 "a script may hold at most 16 MB" "${run[@]}" "$dir/huge.zs"
check 2 "it is not a regular file" "${run[@]}" /dev/zero
check 2 "it is not a regular file" "${run[@]}" "$dir/pipe.zs"
check 0 "not a regular file: $dir/pipe.json" --config-url "file://$dir/pipe.json" \
    "${run[@]}" "$dir/wait.zs"
# The address is printed without its user name and password.
secret=(--config-url "http://ann:secret@127.0.0.1:9/c.json" "${run[@]}" "$dir/wait.zs")
check 0 "http GET http://127.0.0.1:9/c.json failed" "${secret[@]}"
if timeout 60 "${zedfall[@]}" "${secret[@]}" 2>&1 | grep -q secret; then
    echo "FAIL: zedfall ${secret[*]} printed the password"
    failures=$((failures + 1))
fi
check 1 "a line may hold at most 65536 characters" "${run[@]}" "$dir/longline.zs"
check 2 "--at takes seconds from 0 to 86400, not '1e9'" --screenshot "$dir/x.png" --at 1e9
check 2 "--at takes seconds from 0 to 86400, not '-1'" --screenshot "$dir/x.png" --at -1
check 2 "--at takes seconds from 0 to 86400, not 'inf'" --screenshot "$dir/x.png" --at inf
check 2 "--levels takes a whole number from 1 to 10000" --headless --levels 1000000000
check 2 "--fps takes a whole number from 1 to 1000" --headless --fps 99999999999
check 2 "--seed takes a whole number from 0 to 4294967295" --headless --seed 4294967296
check 1 "cannot write the journal file /dev/full: No space left on device" \
    --journal /dev/full "${run[@]}" "$dir/one.zs"
check 1 "cannot open the journal file $dir/absent/j.txt" \
    --journal "$dir/absent/j.txt" "${run[@]}" "$dir/one.zs"
mkdir -p "$dir/full" && ln -s /dev/full "$dir/full/zedfall.log"
check 1 "cannot write the log file $dir/full/zedfall.log: No space left on device" \
    --headless --data-dir "$dir/full" --script "$dir/one.zs"
check 0 "script: 0 passed, 0 failed" "${run[@]}" "$dir/one.zs"

exit $((failures > 0))
