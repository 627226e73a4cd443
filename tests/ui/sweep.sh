#!/usr/bin/env bash
# The whole sweep of the windows' edges on a private Xvfb: every scale factor from 1 to 3 in
# steps of 0.05 and every Xft.dpi from 96 to 288 in steps of 8 (and 173), each window's edges
# free of unpainted (black) device pixels; every font resolution from 96 to 192 dpi with the
# windows unscaled, every text of every language at 8 to 12 pt in its box; then the colour
# schemes, on the same kind of server.
# make test runs a sample of each. Usage: sweep.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
here=$(dirname "${BASH_SOURCE[0]}")
scale_tests=$build/tests/ui/ui_scale_tests
filter='Windows/WindowEdgeTest.*'
failed=0

run() {
    local label=$1
    shift
    local output
    if output=$("$@" 2>&1); then
        echo "$label: clean"
    else
        echo "$label: FAILED"
        grep -E 'black device pixels|needs|Failure' <<<"$output" || true
        failed=1
    fi
}

for hundredths in $(seq 100 5 300); do
    scale=$(printf '%d.%02d' $((hundredths / 100)) $((hundredths % 100)))
    run "QT_SCALE_FACTOR=$scale" env QT_SCALE_FACTOR="$scale" \
        bash "$here/on-x-server.sh" "$scale_tests" --gtest_filter="$filter"
done
for dpi in $(seq 96 8 288) 173; do
    run "Xft.dpi $dpi" bash "$here/on-x-server.sh" --xft-dpi "$dpi" "$scale_tests" \
        --gtest_filter="$filter"
done
for dpi in $(seq 96 8 192); do
    run "font resolution $dpi dpi, windows unscaled" env QT_ENABLE_HIGHDPI_SCALING=0 \
        bash "$here/on-x-server.sh" --xft-dpi "$dpi" "$build/tests/ui/ui_tests" \
        --gtest_filter='DesktopPointSizes/*:LanguagesAndSizes/*'
done
for scheme in /usr/share/qt6ct/colors/*.conf; do
    run "qt6ct $(basename "$scheme" .conf)" bash "$here/on-x-server.sh" --platform-theme qt6ct \
        --qt6ct-colours "$scheme" "$build/tests/ui/ui_desktop_scheme_tests"
done
run "made-up schemes and a live switch" bash "$here/on-x-server.sh" "$build/tests/ui/ui_scheme_tests"
exit "$failed"
