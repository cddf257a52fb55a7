#!/usr/bin/env bash
# Runs every fuzz target (fuzz_* programs) of a build for the given number of seconds
# each, starting from a fresh copy of its seed corpus (fuzz/corpus/<target>). A crash,
# sanitizer report, time-out or memory blow-up fails the run: the input that caused it is
# kept under <build_dir>/fuzz-artifacts/<target>/ and its path printed.
#   bash scripts/fuzz.sh <build_dir> <seconds>
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <build_dir> <seconds per target>" >&2
  exit 2
fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "$1" && pwd) || exit 2
seconds=$2

mapfile -t targets < <(find "$build_dir" -type f -perm -u+x -name 'fuzz_*' -not -path '*/CMakeFiles/*' \
                         -not -path "$build_dir/fuzz-*" | sort)
if [ ${#targets[@]} -eq 0 ]; then
  echo "No fuzz targets in $build_dir (they are built by a clang build with the sanitizers on)" >&2
  exit 1
fi

work_root="$build_dir/fuzz-work"
artifact_root="$build_dir/fuzz-artifacts"
rm -rf "$work_root"
mkdir -p "$work_root" "$artifact_root"

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=()
summary=()
for binary in "${targets[@]}"; do
  name=$(basename "$binary")
  corpus="$work_root/$name/corpus"
  temp="$work_root/$name/tmp"
  artifacts="$artifact_root/$name"
  log="$work_root/$name/log.txt"
  mkdir -p "$corpus" "$temp" "$artifacts"
  if [ -d "$source_dir/fuzz/corpus/$name" ]; then
    cp "$source_dir/fuzz/corpus/$name"/* "$corpus"/ 2>/dev/null || true
  fi
  before=$(find "$artifacts" -type f | wc -l)

  echo "== $name: $seconds s"
  # Run from the target's own temporary folder; the program's output (stdout) is closed,
  # the fuzzer reports on stderr.
  (cd "$temp" && TMPDIR="$temp" "$binary" "$corpus" \
    -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 \
    -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$artifacts/") >"$log" 2>&1
  status=$?

  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  line=$(printf '%-28s %8s exec/s %10s runs' "$name" "${rate:-?}" "${runs:-?}")
  after=$(find "$artifacts" -type f | wc -l)
  if [ $status -ne 0 ] || [ "$after" -gt "$before" ]; then
    reproducer=$(ls -t "$artifacts"/* 2>/dev/null | head -1)
    echo "FAILED: $name (exit $status)"
    grep -E "==[0-9]+==ERROR|runtime error|FUZZ INVARIANT|SUMMARY|Sanitizer" "$log" | head -20
    echo "log: $log"
    echo "reproducer: ${reproducer:-none written}"
    echo "  run again: TMPDIR=\$(mktemp -d) $binary ${reproducer:-<input>}"
    failed+=("$name")
    line="$line  FAILED ${reproducer:-}"
  fi
  summary+=("$line")
  echo "$line"
done

echo
echo "== Fuzzing summary ($seconds s per target)"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzz targets that failed: ${failed[*]}"
  exit 1
fi
echo "All ${#targets[@]} fuzz targets ran clean"
