#!/usr/bin/env bash
# Builds the editor and starts it on the user's display. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build_dir=${KT_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --parallel "$(nproc)" --target KelvaraTavrenor
exec "$build_dir/console/Editor/KelvaraTavrenor" "$@"
