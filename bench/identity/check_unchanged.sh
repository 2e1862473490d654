#!/bin/sh
# Checks that a change to the given files leaves the program's behaviour byte for byte as it
# was: builds a copy of the working tree with those files as committed (in $BASE, HEAD unless
# set), dumps both builds on the same inputs (dump_all.sh) and compares the dumps.
#   [BASE=commit] bench/identity/check_unchanged.sh BUILD_DIR FILE...
# BUILD_DIR is a configured build of the working tree (talvero_behaviour_dump and fgr-sim are
# built in it). Prints "unchanged" or the differences; exits 1 on a difference.
set -eu
base=${BASE:-HEAD}
build=$(cd "$1" && pwd)
shift
src=$(cd "$(dirname "$0")/../.." && pwd)
work=${TMPDIR:-/tmp}/talvero-identity
mkdir -p "$work"

# The reference tree: the working tree with the files put back.
rm -rf "$work/src"
mkdir -p "$work/src"
# -m: every file gets a fresh time, or the reused build below would keep stale objects.
(cd "$src" && tar --exclude='./build*' --exclude=./.git -cf - .) | tar -xmf - -C "$work/src"
for f in "$@"; do
    if git -C "$src" cat-file -e "$base:$f" 2>/dev/null; then
        git -C "$src" show "$base:$f" > "$work/src/$f"
    else
        rm -f "$work/src/$f"  # a file the change added
    fi
done
# The dump tool of the working tree in both, so that both dump the same things.
cp "$src"/bench/identity/* "$work/src/bench/identity/"
cp "$src"/bench/CMakeLists.txt "$work/src/bench/"

cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTALVERO_BUILD_BENCH=ON -DTALVERO_BUILD_GUI=OFF > "$work/cmake.log"
cmake --build "$work/build" -j2 --target talvero_behaviour_dump fgr-sim > "$work/build.log"
cmake --build "$build" -j2 --target talvero_behaviour_dump fgr-sim > "$work/build-current.log"

"$src/bench/identity/dump_all.sh" "$work/build" "$work/reference" 2> "$work/reference.log"
"$src/bench/identity/dump_all.sh" "$build" "$work/current" 2> "$work/current.log"
if diff -r "$work/reference" "$work/current" > "$work/diff.txt"; then
    echo unchanged
else
    head -100 "$work/diff.txt"
    echo "differences: $work/diff.txt"
    exit 1
fi
