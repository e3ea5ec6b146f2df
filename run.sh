#!/usr/bin/env bash
# Builds Tasmira and starts it. Extra arguments go to the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bash "$here/scripts/deps.sh"
bash "$here/scripts/build.sh"
build="${TASMIRA_BUILD_DIR:-$here/build}"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found; starting Tasmira on a virtual one (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/tasmira" "$@"
fi
exec "$build/bin/tasmira" "$@"
