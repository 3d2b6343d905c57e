#!/usr/bin/env bash
# A benchmark's smoke run: each benchmark once, at the first size it lists (its smallest), so that
# every benchmark still builds and runs to its end without paying for the sizes that show growth.
# Usage: bench_smoke.sh BENCHMARK [benchmark options...]
set -euo pipefail
bench=$1
shift
names=$("$bench" --benchmark_list_tests)
# A name is its family, then its numeric arguments, then options (iterations:2, real_time ...).
# Every instance whose first argument is the family's first listed one is kept.
filter=$(printf '%s\n' "$names" | awk -F/ '
  NF == 0 { next }
  {
    family = ""; arg = ""
    for (i = 1; i <= NF; ++i) {
      if ($i ~ /^-?[0-9]+$/) { arg = $i; break }
      family = family "/" $i
    }
    if (!(family in first)) first[family] = arg
    if (first[family] == arg) {
      name = $0
      gsub(/[][\\.^$*+?(){}|]/, "\\\\&", name)
      kept = kept (kept == "" ? "" : "|") name
    }
  }
  END { print kept }')
exec "$bench" "--benchmark_filter=^(${filter})\$" "$@"
