#!/usr/bin/env bash
# Builds the sanitize configuration (clang, ASan and UBSan), runs the unit tests under the
# sanitizers, then runs every fuzz target at once for SECONDS (default 60), each on a scratch copy
# of its seed corpus so that the committed corpus stays as it is. Fails when a unit test fails or
# a fuzz target finds an input that breaks it; such inputs are kept under build/sanitize/findings.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [SECONDS]" >&2
  exit 2
fi

jobs=$(nproc)
cmake --preset sanitize >/dev/null && cmake --build --preset sanitize -j "$jobs" || exit 1

echo "== unit tests under ASan and UBSan"
ctest --preset sanitize -j "$jobs" || exit 1

targets=(fuzz_value_decoder fuzz_command_line fuzz_number_word)
root=$PWD
scratch=$(mktemp -d)
pids=()  # the fuzzers still running
cleanup() {
  for pid in "${pids[@]}"; do [ -n "$pid" ] && kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

echo "== fuzzing each target for $seconds s"
rm -rf build/sanitize/findings
for target in "${targets[@]}"; do
  mkdir -p "$scratch/$target/corpus" "$scratch/$target/artifacts"
  cp fuzz/corpus/"$target"/* "$scratch/$target/corpus/"
  # From the scratch directory, so that nothing the fuzzer writes lands in the work tree.
  (cd "$scratch/$target" &&
     exec "$root/build/sanitize/fuzz/$target" -max_total_time="$seconds" \
       -artifact_prefix="$scratch/$target/artifacts/" corpus >log 2>&1) &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  wait "${pids[$i]}"
  code=$?
  pids[i]=""
  log=$scratch/$target/log
  runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
  if [ "$code" -eq 0 ] && [ -n "$runs" ]; then
    printf '%-20s %12s runs, nothing found\n' "$target" "$runs"
    continue
  fi
  status=1
  findings=build/sanitize/findings/$target
  mkdir -p "$findings"
  cp "$scratch/$target/artifacts/"* "$findings/" 2>/dev/null
  cp "$log" "$findings/log"
  printf '%-20s FAILED (exit code %s); inputs and log in %s\n' "$target" "$code" "$findings"
  grep -E 'property failed|ERROR|SUMMARY|runtime error' "$log" | head -n 10 | sed 's/^/    /'
done
exit $status
