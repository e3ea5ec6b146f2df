# Sourced by the scripts that build or run the checked build: how the
# sanitizers behave. Undefined behaviour stops the program with a stack; the
# desktop libraries' own leaks are suppressed (tests/sanitizers/lsan.supp).
_san_here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$_san_here/tests/sanitizers/lsan.supp:print_suppressions=0}"
# GLib's own checks for leaks read these; they also keep it from caching
# memory in ways that look like leaks.
export G_SLICE=always-malloc G_DEBUG="${G_DEBUG:-gc-friendly}"
