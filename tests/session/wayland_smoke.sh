#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland desktop: Weston with its headless backend
# and its desktop shell, whose panel stands at the top of a netbook's screen
# of 1024 × 600, and Skalix on Qt's wayland platform with no X display to
# fall back to, checked from outside through the accessibility bus: the
# window shows 2,6, typing 60 into the reached points gives 3,6; on a
# screenshot of the desktop the window is wholly on the screen, no part of
# it under the panel or beyond an edge; and "Ende" ends it with status 0.
# Skipped (77) only where a tool it needs is not installed (session.sh).
# Usage: wayland_smoke.sh SKALIX
set -uo pipefail
skalix=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/session.sh"

require weston weston-screenshooter convert
/usr/bin/python3 -c "import dogtail" 2>/dev/null ||
    skip "python3-dogtail is not installed"
in_own_session "$@"
work=$(mktemp -d)
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

socket=skalix-test
# A plain background, so that the window stands out on the screenshot.
printf '[shell]\nbackground-color=0xffff00ff\n' >"$work/weston.ini"
weston --backend=headless-backend.so --use-pixman --debug --config="$work/weston.ini" \
    --width=1024 --height=600 --socket=$socket --idle-time=0 >"$work/weston.log" 2>&1 &
wait_until "Weston did not start" "$work/weston.log" test -S "$XDG_RUNTIME_DIR/$socket"
start_accessibility_bus

env -u DISPLAY WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$skalix" >"$work/skalix.log" 2>&1 &
app=$!

/usr/bin/python3 "$here/accessible.py" Skalix \
    expect "Erreichte Note" "2,6" \
    type "Erreichte Punkte" "60" \
    expect "Erreichte Note" "3,6"
checked=$?

# What is seen: the screen's last row, and its last column below the
# panel, show the background only, so nothing of the window lies beyond
# them; the compositor places windows below its panel. The window is
# fitted again once Qt has drawn its frame, which a slow machine (or the
# sanitizers) may show a moment later: a screenshot is taken again until
# the window is seen settled, for up to ten seconds.
other_colours() { # SHOT CROP: colours in that part of the shot other than the magenta
    convert "$1" -crop "$2" +repage -unique-colors txt:- 2>/dev/null | grep -v '^#' |
        grep -vEc ' #[EF][0-9A-F]0[0-9A-F][EF][0-9A-F] '
}
edges=none
for _ in $(seq 20); do
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && WAYLAND_DISPLAY=$socket timeout 20 weston-screenshooter) || break
    shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
    edges=$(($(other_colours "$shot" 1024x1+0+599) + $(other_colours "$shot" 1x560+1023+40)))
    [ "$edges" = 0 ] && break
    sleep 0.5
done
echo "colours other than the background on the screen's bottom and right edges: $edges"
if [ "$edges" != 0 ]; then
    echo "FAIL: the window runs off the screen (${SKALIX_KEEP_SESSION:+screenshot kept in $SKALIX_KEEP_SESSION})"
    [ -n "${SKALIX_KEEP_SESSION:-}" ] && cp "$shot" "$SKALIX_KEEP_SESSION/"
    checked=1
fi

/usr/bin/python3 "$here/accessible.py" Skalix press "Ende" || checked=1

status=timeout
for _ in $(seq 100); do
    if ! kill -0 $app 2>/dev/null; then
        wait $app
        status=$?
        break
    fi
    sleep 0.1
done
echo "Skalix ended with status $status"
cat "$work/skalix.log"
[ $checked -eq 0 ] && [ "$status" = 0 ]
