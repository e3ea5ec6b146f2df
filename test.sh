#!/usr/bin/env bash
# Builds Tasmira and runs its tests, the GUI ones on a virtual X display
# started here when none is set.
#   ./test.sh          the developer's loop: the main suite (unit, screen,
#                      print, GUI tests and the layout walk), a few minutes
#   ./test.sh --full   everything (what CI runs): first the checked build
#                      (build-san/: clang with AddressSanitizer and
#                      UndefinedBehaviorSanitizer), each fuzzer for a short
#                      fixed time and the suite in the checked build, then
#                      the whole main suite with the Debian package test and
#                      the damaged-data matrix.
# The main suite runs last, so its summary ends the output; a failed earlier
# stage still makes the exit status non-zero. Other arguments go to the main
# suite's ctest.
set -euo pipefail
full=0
if [ "${1:-}" = "--full" ]; then
  full=1
  shift
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bash "$here/scripts/deps.sh"
bash "$here/scripts/build.sh"
build="${TASMIRA_BUILD_DIR:-$here/build}"
san="${TASMIRA_SAN_BUILD_DIR:-$here/build-san}"

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    break
  done
fi

etapas=()   # one line per extra stage, printed before the main suite
fallo=0
etapa() {   # NAME COMMAND...: runs a stage, records how it went
  local nombre="$1" inicio=$SECONDS
  shift
  echo "=== $nombre"
  if "$@"; then
    etapas+=("$nombre: passed ($((SECONDS - inicio))s)")
  else
    etapas+=("$nombre: FAILED ($((SECONDS - inicio))s)")
    fallo=1
    return 1
  fi
}
suite_san() {
  # The package test builds a package of its own, with the normal compiler:
  # nothing of the checked build is in it. The damaged-data matrix (561 runs
  # of the whole program) runs in the main suite: under the sanitizers it
  # would take most of CI's time. Benchmarks are not built here.
  ( . "$here/scripts/san-env.sh" && cd "$san" &&
    ctest --output-on-failure --no-label-summary -j"$(nproc)" -LE "package|matrix|layout" )
}

if [ "$full" = "1" ]; then
  if etapa "checked build (ASan+UBSan, fuzzers)" bash "$here/scripts/build-san.sh"; then
    etapa "fuzzers" bash "$here/scripts/fuzz.sh" || true
    etapa "suite in the checked build" suite_san || true
  fi
  echo "=== extra stages"
  printf '  %s\n' "${etapas[@]}"
  echo "=== main suite"
fi

cd "$build"
set +e
if [ "$full" = "1" ]; then
  ctest --output-on-failure --no-label-summary -j"$(nproc)" "$@"
else
  ctest --output-on-failure --no-label-summary -j"$(nproc)" -LE "package|matrix" "$@"
fi
rc=$?
[ $rc -ne 0 ] && exit $rc
exit $fallo
