#!/usr/bin/env bash
# Configures and builds into build/ (or $TASMIRA_BUILD_DIR).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TASMIRA_BUILD_DIR:-$here/build}"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$here" -B "$build" -DTASMIRA_WERROR="$werror" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
