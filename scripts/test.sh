#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test with CTest; then builds
# the code without widgets and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs them too. Run again, it reuses both build trees.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
install_missing_packages

jobs=$(nproc)

# The print queue that the printing tests print to (PDF files in ~/PDF). Where CUPS cannot
# run, those tests skip and say why, so a failure here does not stop the run.
cups_running() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }
start_print_queue() {
  cups_running || /usr/sbin/cupsd || return 1
  local attempt
  for attempt in $(seq 20); do
    cups_running && break
    sleep 0.5
  done
  lpstat -p GlyphwrightPDF >/dev/null 2>&1 ||
    lpadmin -p GlyphwrightPDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -E
}
echo "== print queue"
start_print_queue || echo "No CUPS print queue; the tests that print will be skipped." >&2

echo "== build (build/)"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j "$jobs"

echo "== build with sanitizers (build-sanitize/)"
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLYPHWRIGHT_SANITIZE=ON
cmake --build "$root/build-sanitize" -j "$jobs"

status=0
echo "== tests"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs" || status=1
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs" || status=1
exit $status
