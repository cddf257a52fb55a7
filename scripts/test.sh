#!/usr/bin/env bash
# Builds everything and runs every test. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build_dir=${KT_BUILD_DIR:-build}
jobs=$(nproc)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" --parallel "$jobs"

# No test may touch the home of whoever runs the suite: CTest runs with HOME pointing at an
# empty read-only folder outside the build tree (every test gets its own folders inside the
# build tree), and the folder must still be empty afterwards.
guard_home=$(mktemp -d "${TMPDIR:-/tmp}/kt-untouched-home.XXXXXX")
chmod 555 "$guard_home"
trap 'chmod 755 "$guard_home"; rm -rf "$guard_home"' EXIT

# QML and OpenGL tests need a display: one virtual X server (Mesa) serves the whole run;
# widget and non-graphical tests use the offscreen platform set in their environment.
cd "$build_dir"
status=0
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR -u KT_APP_SUPPORT_DIR \
  HOME="$guard_home" \
  xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --output-on-failure --parallel "$jobs" --timeout 300 || status=$?

if [ -n "$(find "$guard_home" -mindepth 1 -print -quit)" ]; then
  echo "The test run wrote into the home folder it was started with:" >&2
  find "$guard_home" -mindepth 1 >&2
  status=1
fi
exit "$status"
