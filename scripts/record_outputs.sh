#!/usr/bin/env bash
# Writes everything a player or a script sees from one build into a folder, so that a change meant to
# keep behaviour can be checked byte for byte against the build before it:
#   scripts/record_outputs.sh BUILD_DIR OUT_DIR
#   diff -r OUT_BEFORE OUT_AFTER
# It records what every scenario prints, the checksums of whole seeded battles between the sample
# pictures and six one-element pictures, and the analysis of every sample picture.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
out=$2
cli=$build/vellumark2-cli
rm -rf "$out"
mkdir -p "$out/scenarios" "$out/battle" "$out/analyse"

for script in tests/scenarios/*.vk2s; do
  name=$(basename "$script" .vk2s)
  status=0
  "$cli" script "$script" >"$out/scenarios/$name.out" 2>"$out/scenarios/$name.err" || status=$?
  echo "$status" >"$out/scenarios/$name.status"
done

pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
python3 bench/battle_pictures.py "$pictures" >/dev/null
mapfile -t samples < <(find "$build/data" -path "$build/data/icons" -prune -o -type f \
  \( -iname '*.png' -o -iname '*.jpg' -o -iname '*.gif' -o -iname '*.bmp' \) -print | sort)
mapfile -t elements < <(find "$pictures" -name '*.png' | sort)

# The battles per second is a timing; everything else of the summary must stay the same.
battle() {
  local name=$1
  shift
  "$cli" battle "$@" --json --quiet | sed 's/"battles_per_second": *[0-9.e+-]*/"battles_per_second": -/' \
    >"$out/battle/$name.json"
}
battle samples-1v1 "${samples[0]}" -- "${samples[1]}" --repeat 20 --seed 1
battle samples-2v2 "${samples[@]:0:2}" -- "${samples[@]:2:2}" --repeat 20 --seed 7
battle samples-3v3 "${samples[@]:0:3}" -- "${samples[@]:3:3}" --repeat 20 --seed 100
battle elements-1v1 "${elements[0]}" -- "${elements[5]}" --repeat 30 --seed 3
battle elements-2v2 "${elements[@]:0:2}" -- "${elements[@]:4:2}" --repeat 30 --seed 42
battle elements-3v3 "${elements[@]:0:3}" -- "${elements[@]:3:3}" --repeat 30 --seed 1000
battle elements-3v3-noboo "${elements[@]:0:3}" -- "${elements[@]:3:3}" --repeat 30 --seed 5 --booty off
"$cli" battle "${elements[@]:1:3}" -- "${elements[0]}" --seed 11 | sed "s|$pictures|PICTURES|g" >"$out/battle/elements-3v1.txt"

for picture in "${samples[@]}" "${elements[@]}"; do
  "$cli" analyse "$picture" --json
done | sed "s|$pictures|PICTURES|g; s|$build/data|DATA|g" >"$out/analyse/analyse.json"
