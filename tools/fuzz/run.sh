#!/usr/bin/env bash
# A fuzzing campaign on a file reader.
#   tools/fuzz/run.sh [RUNS] [settings|replay]   (default 1000000 executions, the records file)
# Builds build-fuzz/ with clang (libFuzzer, ASan, UBSan), writes the seed
# corpus, runs, and copies any input that broke something into
# tests/reliability/fuzz-regressions/ (records file) or replay-regressions/,
# which make test replays.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-1000000}
what=${2:-settings}
case $what in
  settings) seeds=make_seeds.py; kept=fuzz-regressions ;;
  replay) seeds=make_replay_seeds.py; kept=replay-regressions ;;
  *) echo "run.sh: settings or replay, not $what" >&2; exit 2 ;;
esac
bld=$root/build-fuzz
cmake -S "$root" -B "$bld" -DKEZORA_FUZZ=ON -DKEZORA_WERROR=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
nice cmake --build "$bld" -j2 --target "fuzz_$what"
corpus=$bld/corpus-$what
python3 "$root/tools/fuzz/$seeds" "$corpus"
artifacts=$bld/artifacts-$what
mkdir -p "$artifacts"
status=0
# One worker; a hang is anything slower than five seconds; inputs up to 64 kB.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  nice "$bld/fuzz_$what" -runs="$runs" -timeout=5 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$corpus" 2>&1 | tee "$bld/last-run-$what.log" || status=$?
found=0
for f in "$artifacts"/*; do
  [ -e "$f" ] || continue
  cp "$f" "$root/tests/reliability/$kept/$(basename "$f")"
  found=$((found + 1))
done
grep -E '^stat::number_of_executed_units' "$bld/last-run-$what.log" || true
echo "fuzz: exit $status, $found new fault input(s) kept under tests/reliability/$kept/"
exit $status
