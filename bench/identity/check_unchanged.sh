#!/bin/sh
# Checks that a change leaves the program's behaviour byte for byte as it was, by dumping a
# reference build and the working tree's build on the same inputs (dump_all.sh) and comparing.
#
#   [BASE=commit] bench/identity/check_unchanged.sh BUILD_DIR FILE...
#     The reference is the working tree with FILE... as committed in $BASE (HEAD unless set),
#     dumped by the working tree's dump tool: for a change to a few files.
#   BASE=commit bench/identity/check_unchanged.sh BUILD_DIR
#     The reference is the commit itself, built from its own sources and dumped by its own
#     tool: for a redesign, where one dump tool cannot build against both. The dump's format
#     is the contract between the two tools (README.md).
#
# BUILD_DIR is a configured build of the working tree (talvero_behaviour_dump and fgr-sim are
# built in it). Both dumps read the files of the working tree's simulator. Prints "unchanged"
# or the differences; exits 1 on a difference.
set -eu
base=${BASE:-HEAD}
build=$(cd "$1" && pwd)
shift
src=$(cd "$(dirname "$0")/../.." && pwd)
work=${TMPDIR:-/tmp}/talvero-identity
mkdir -p "$work"

rm -rf "$work/src"
mkdir -p "$work/src"
if [ $# -eq 0 ]; then
    # The whole commit, with its own dump tool.
    git -C "$src" archive --format=tar "$base" | tar -xmf - -C "$work/src"
    rm -rf "$work/build"  # another commit's objects would not match their times
else
    # The reference tree: the working tree with the files put back.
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
fi

cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTALVERO_BUILD_BENCH=ON -DTALVERO_BUILD_GUI=OFF > "$work/cmake.log"
cmake --build "$work/build" -j2 --target talvero_behaviour_dump > "$work/build.log"
cmake --build "$build" -j2 --target talvero_behaviour_dump fgr-sim > "$work/build-current.log"

SIM="$build/tools/fgr-sim/fgr-sim" DUMP="$work/build/bench/talvero_behaviour_dump" \
    "$src/bench/identity/dump_all.sh" "$work/build" "$work/reference" 2> "$work/reference.log"
"$src/bench/identity/dump_all.sh" "$build" "$work/current" 2> "$work/current.log"
if diff -r "$work/reference" "$work/current" > "$work/diff.txt"; then
    echo unchanged
else
    head -100 "$work/diff.txt"
    echo "differences: $work/diff.txt"
    exit 1
fi
