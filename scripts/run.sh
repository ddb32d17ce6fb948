#!/usr/bin/env bash
# Starts the editor: installs what is missing, builds the stand-in host and the plug-in, and
# runs the host with the editor connected to the console emulator, its page showing the mixer
# layer window. Arguments go to the host (kr7310-host --help lists them); with --headless it runs
# its steps without a window, and without a display.
#
# The first build is cold: it compiles in unity batches with clang, links with mold and goes
# through ccache where they are installed. The CI run starts the editor with this script, as a
# user does; the same CI run compiles every source on its own, which unity batches would not.
#
#   KR_BUILD_DIR   the build folder (default: build/run, a Release build)
#   KR_SKIP_SETUP  1: neither install nor build (the folder holds a build already)
#   KR_JOBS        parallel build jobs (default: the usable cores)
#   KR_CCACHE=0    compile without ccache even where it is installed
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KR_BUILD_DIR:-$root/build/run}

# The runs that show no window need no display: the host answers --help, and runs --headless and
# --screenshot on the toolkit's offscreen platform by itself.
needs_display=1
for argument in "$@"; do
  case "$argument" in
    --headless | --help | -h | --screenshot | --screenshot=*) needs_display=0 ;;
  esac
done
if [ "$needs_display" = 1 ] && [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] &&
  [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'TEXT'
No display: the editor's window needs an X11 or Wayland display.
Run it under a virtual display instead:
    sudo apt-get install xvfb
    xvfb-run -a bash scripts/run.sh
or without any window system (nothing visible; --screenshot page.png writes a picture of the page):
    bash scripts/run.sh --screenshot page.png
--headless runs the host's steps (--open, --sync, --save) without a window or a display.
TEXT
  exit 3
fi

if [ "${KR_SKIP_SETUP:-0}" != 1 ]; then
  "$root/scripts/deps.sh"
  source "$root/scripts/build-tools.sh"
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKR_UNITY=ON \
      -DKR_BUILD_TESTS=OFF -DKR_BUILD_BENCH=OFF "${kr_tool_args[@]}" >/dev/null
  fi
  cmake --build "$build" -j "${KR_JOBS:-$(nproc)}" --target kr7310-host kr7310
fi

# The project's own registry file, so a trial run leaves the user's configuration alone.
export KR_REGISTRY_FILE=${KR_REGISTRY_FILE:-$build/registry.json}
exec "$build/hostapp/kr7310-host" "$@"
