#!/usr/bin/env bash
# Builds everything and runs every test. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build_dir=${KT_BUILD_DIR:-build}
jobs=$(nproc)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --parallel "$jobs"

# QML and OpenGL tests need a display: one virtual X server (Mesa) serves the whole run;
# widget and non-graphical tests use the offscreen platform set in their environment.
cd "$build_dir"
xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --output-on-failure --parallel "$jobs" --timeout 300
