#!/usr/bin/env bash
# A short fuzz run for ctest: builds the fuzz targets with clang in a folder of the build tree
# and runs each of them for its share of the time. Exits 77 (reported as skipped) when clang++
# or its libFuzzer runtime is not installed.
#   fuzz_smoke.sh SOURCE_DIR WORK_DIR [TOTAL_SECONDS]
set -euo pipefail
source_dir=$1
work_dir=$2
total_seconds=${3:-20}

cxx=$(command -v clang++ || command -v clang++-14 || true)
cc=$(command -v clang || command -v clang-14 || true)
if [ -z "$cxx" ] || [ -z "$cc" ]; then
  echo "clang is not installed: fuzz run skipped"
  exit 77
fi

mkdir -p "$work_dir"
probe="$work_dir/libfuzzer-probe"
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
    "$cxx" -x c++ -fsanitize=fuzzer - -o "$probe" 2>/dev/null; then
  echo "libFuzzer is not installed: fuzz run skipped"
  exit 77
fi

build="$work_dir/build"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" -DDUCKISLE_FUZZ=ON "${launcher[@]}" \
    >"$work_dir/configure.log"
fi
cmake --build "$build" --target fuzz_targets

targets=("$build"/fuzz/*_fuzz)
each=$((total_seconds / ${#targets[@]}))
[ "$each" -ge 1 ] || each=1
for target in "${targets[@]}"; do
  name=$(basename "$target")
  corpus="$work_dir/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "$source_dir/fuzz/seeds/$name" ] && seeds=("$source_dir/fuzz/seeds/$name")
  echo "== $name for ${each}s"
  # The entropic scheduler costs more than it gains on runs this short.
  "$target" -max_total_time="$each" -entropic=0 -rss_limit_mb=1024 -timeout=10 -print_final_stats=1 \
    "$corpus" "${seeds[@]}" 2>"$work_dir/$name.log" || {
    tail -n 60 "$work_dir/$name.log"
    exit 1
  }
  grep -E '^(Done|stat::number_of_executed_units)' "$work_dir/$name.log" || true
done
