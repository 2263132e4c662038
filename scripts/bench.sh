#!/usr/bin/env bash
# Builds and runs the benchmarks: one frame's walks and decisions natively, then, under Wine, the
# production frame path against a bare loop of the same platform calls, and the reaction time of
# Skarnel.exe to a target.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset native >/dev/null && cmake --build --preset native -j "$(nproc)" --target frame_benchmarks >/dev/null
cmake --preset windows >/dev/null && cmake --build --preset windows -j "$(nproc)" --target frame_bench >/dev/null

echo "== one frame's walks and decisions (native, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | xargs))"
build/native/bench/frame_benchmarks

source scripts/wine-session.sh
echo
echo "== frame rate and reaction under Wine"
wine build/windows/bench/windows/frame_bench.exe
