#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for SECONDS (60 by default) on its seeds, what earlier runs found (kept in the build
# tree), the minimised corpus of long runs kept in fuzz/corpus/ and the regressions in
# fuzz/regressions/. Prints per target the executions, the coverage
# and any finding, and exits non-zero when a target found something.
#   scripts/fuzz.sh [SECONDS]      FUZZ_TARGETS="png midi" limits the run to those targets.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
dir=build/fuzz
bash scripts/deps.sh fuzz
BUILD_TARGET=vk2_fuzz_all bash scripts/build.sh "$dir" -DVK2_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 \
  -DVK2_BUILD_GAME=OFF -DVK2_BUILD_BENCH=OFF

# Scratch files of the runs (the pictures a script makes) go to memory rather than to the disk.
if [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

seeds=$dir/fuzz-seeds
rm -rf "$seeds"
"$dir/fuzz/vk2-fuzz-seeds" "$seeds" tests/scenarios

# target, dictionary, longest input (past the 64 KiB a fighter file may have, so that limit is met)
table="fighter_file fighter_file 70000
settings settings 8192
png - 65536
jpeg - 65536
bmp - 65536
gif - 65536
midi - 16384
cp932 - 4096
script script 8192
replay replay 65536"

findings=$dir/fuzz-findings
mkdir -p "$findings"
failed=()
printf '%-13s %12s %8s %8s  %s\n' target executions cov ft finding
while read -r target dict max_len; do
  if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $target "* ]]; then continue; fi
  corpus=$dir/fuzz-corpus/$target
  regressions=fuzz/regressions/$target
  mkdir -p "$corpus" "$regressions"
  log=$findings/$target.log
  # A feature counts as rare up to 16 hits rather than 255: libFuzzer scans its list of rare features
  # for every rare feature an input reaches, and a target that plays a whole game reaches thousands,
  # so the longer list cost the script and fighter file targets a third or more of their time.
  options=(-max_total_time="$seconds" -max_len="$max_len" -timeout=30 -rss_limit_mb=2560 -print_final_stats=1
           -entropic_feature_frequency_threshold=16 -artifact_prefix="$findings/$target-")
  [ "$dict" = - ] || options+=(-dict="fuzz/dicts/$dict.dict")
  # New finds go to the first folder, the build tree's; the kept corpus is only read.
  inputs=("$corpus" "$seeds/$target" "$regressions")
  [ -d "fuzz/corpus/$target" ] && inputs+=("fuzz/corpus/$target")
  status=0
  "$dir/fuzz/vk2_fuzz_$target" "${options[@]}" "${inputs[@]}" >"$log" 2>&1 || status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || true)
  finding=none
  if [ "$status" -ne 0 ]; then
    finding="$(grep -m1 -E 'ERROR: |property broken|runtime error' "$log" || echo "exit status $status"); see $log"
    failed+=("$target")
  fi
  printf '%-13s %12s %8s %8s  %s\n' "$target" "${executions:-?}" "$(echo "$coverage" | awk '{print $2}')" \
    "$(echo "$coverage" | awk '{print $4}')" "$finding"
done <<<"$table"

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]} (inputs in $findings)"
  exit 1
fi
echo "fuzz: no findings"
