#!/usr/bin/env bash
# A fuzzing campaign on the records-file reader (or another reader).
#   tools/fuzz/run.sh [RUNS [TARGET]]  (default 1000000 executions of fuzz_settings;
#                                       TARGET fuzz_preferences: the preferences file;
#                                       fuzz_replay: replay files;
#                                       fuzz_highscores, fuzz_statistics: the records)
# Builds build-fuzz/ with clang (libFuzzer, ASan, UBSan), writes the seed
# corpus, runs, and copies any input that broke something into
# tests/reliability/fuzz-regressions/ (replay files: replay-regressions/,
# the records: highscore-regressions/ and statistics-regressions/),
# which make test replays.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-1000000}
target=${2:-fuzz_settings}
kept=fuzz-regressions
[ "$target" != fuzz_replay ] || kept=replay-regressions
[ "$target" != fuzz_highscores ] || kept=highscore-regressions
[ "$target" != fuzz_statistics ] || kept=statistics-regressions
bld=$root/build-fuzz
cmake -S "$root" -B "$bld" -DKEZORA_FUZZ=ON -DKEZORA_WERROR=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
nice cmake --build "$bld" -j2 --target "$target"
corpus=$bld/corpus-$target
mkdir -p "$corpus"
[ "$target" != fuzz_settings ] || python3 "$root/tools/fuzz/make_seeds.py" "$corpus"
[ "$target" != fuzz_replay ] || python3 "$root/tools/fuzz/make_replay_seeds.py" "$corpus"
[ "$target" != fuzz_highscores ] || python3 "$root/tools/fuzz/make_record_seeds.py" highscores "$corpus"
[ "$target" != fuzz_statistics ] || python3 "$root/tools/fuzz/make_record_seeds.py" statistics "$corpus"
[ "$target" != fuzz_preferences ] || cp "$root"/tools/fuzz/preferences-seeds/* "$corpus"/
artifacts=$bld/artifacts-$target
mkdir -p "$artifacts"
status=0
# One worker; a hang is anything slower than five seconds; inputs up to 64 kB.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  nice "$bld/$target" -runs="$runs" -timeout=5 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$corpus" 2>&1 | tee "$bld/last-run-$target.log" || status=$?
found=0
for f in "$artifacts"/*; do
  [ -e "$f" ] || continue
  cp "$f" "$root/tests/reliability/$kept/$(basename "$f")"
  found=$((found + 1))
done
grep -E '^stat::number_of_executed_units' "$bld/last-run-$target.log" || true
echo "fuzz: exit $status, $found new fault input(s) kept under tests/reliability/$kept/"
exit $status
