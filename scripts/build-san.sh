#!/usr/bin/env bash
# Configures and builds the checked build into build-san/ (or
# $TASMIRA_SAN_BUILD_DIR): clang with AddressSanitizer and
# UndefinedBehaviorSanitizer on every target, plus the fuzzers of tests/fuzz.
# The benchmarks are left out: their timings mean nothing under the sanitizers.
set -euo pipefail
# Test discovery runs the test programs while building: same sanitizer settings.
. "$(dirname "${BASH_SOURCE[0]}")/san-env.sh"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TASMIRA_SAN_BUILD_DIR:-$here/build-san}"
# Warnings are held to zero by the normal build; clang's own set here would
# only stop the checks from running.
werror=OFF
CC=clang-14 CXX=clang++-14 cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTASMIRA_SANITIZE=ON -DTASMIRA_FUZZ=ON -DTASMIRA_LAYERS="ui;tools;data;screens;app" \
  -DTASMIRA_WERROR="$werror" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
