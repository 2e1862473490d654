#!/usr/bin/env bash
# Builds the normal suite (core, CLI, simulator, their tests; no GUI, no benchmarks) with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (or $TALVERO_ASAN_BUILD_DIR)
# and runs every test there. Any sanitizer report fails the test that caused it. Extra
# arguments go to cmake. Called by ./test.sh. Warnings are not errors here: the normal build
# holds them, and GCC warns falsely (-Wrestrict) on code the sanitizers instrument.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TALVERO_ASAN_BUILD_DIR:-$root/build-asan}
generator=()
command -v ninja >/dev/null && [ ! -f "$build/CMakeCache.txt" ] && generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALVERO_SANITIZE=ON -DTALVERO_BUILD_GUI=OFF -DTALVERO_BUILD_BENCH=OFF \
  -DTALVERO_WERROR=OFF "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"

# Leaks count as failures; a UBSan finding stops the program (the build also sets
# -fno-sanitize-recover) and prints where it came from.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build"
ctest --output-on-failure -j"$(nproc)"
