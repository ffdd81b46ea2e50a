#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind teacher hears: the real program with the Orca screen reader
# on a virtual X display with a window manager, in a D-Bus session of its
# own with the accessibility bus (session.sh). Orca needs no speech
# synthesizer here: its debug log holds every utterance it would speak, and
# the test reads what it said there after each key press. It checks that
# the maximum points are spoken whole when their field takes the focus
# ("100", never "10"), that a slider is presented as a slider, that a Tab
# from one field to the next says the next once (name, role, value, tool
# tip) and nothing of the one left, that typing 60 into the reached points
# is followed by the new grade, 3,6, that the help ("?") has its text read,
# once, and that the MSS preset, which moves
# the focus into the key, has the field it moved to spoken, then the points.
# Skipped (77) only where a tool it needs is not installed.
# Usage: orca_smoke.sh SKALIX
set -uo pipefail
skalix=$(realpath "$1")
source "$(dirname "$0")/session.sh"

require xdotool xwininfo
in_own_session "$@"
work=$(mktemp -d)
trap cleanup EXIT
start_x_desktop
start_accessibility_bus
start_orca

# Orca presents a window when it becomes active. Openbox activates it as it
# maps it, which can come before Skalix has joined the accessibility bus (Qt
# joins as its event loop starts), so it is activated again once Orca knows
# the program.
start_skalix() {
    "$skalix" >"$work/skalix.log" 2>&1 &
    window=""
    find_window() { window=$(xdotool search --onlyvisible --name '^Skalix - von' | head -n 1); [ -n "$window" ]; }
    wait_until "the Skalix window did not appear" "$work/skalix.log" find_window
    find_window
    wait_until "Orca did not learn of Skalix" "$orca_log" \
        sh -c "tail -c +$1 '$orca_log' | grep -q 'children-changed:add.*application | Skalix'"
    xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id:/ { print $4 }')" 2>/dev/null
    xdotool windowactivate --sync "$window" 2>/dev/null
}

echo "== The window opens"
from=$(log_mark)
start_skalix "$from"
heard 'Skalix - von' "$from" || exit 1

echo "== From Text4(0) back to the slider of the maximum points"
said=$(press_until 'Regler für die Maximalpunkte' shift+Tab shift+Tab shift+Tab shift+Tab \
    shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab) || { echo "$said"; exit 1; }
echo "$said"
grep -q "slider" <<<"$said" || fail "the slider is not presented as a slider"
grep -qi "scroll" <<<"$said" && fail "the slider is presented as a scroll bar"

echo "== On to the maximum points"
said=$(press_until '^100\b|\b10\b' shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab) ||
    { echo "$said"; exit 1; }
echo "$said"
grep -qE "^10( |$)|'10 " <<<"$said" && fail "100 was spoken as 10"

echo "== Tab on to the reached points: spoken once, nothing of the field left"
from=$(log_mark)
xdotool key Tab
heard 'tatsächlich erreicht' "$from" >/dev/null || exit 1 # the tool tip, last
sleep 1 # anything more Orca has to say of it
said=$(spoken_since "$from")
echo "$said"
[ "$(grep -c 'Erreichte Punkte' <<<"$said")" = 1 ] || fail "the field's name was not spoken once"
[ "$(grep -oE '(^|[^0-9,])75([^0-9]|$)' <<<"$said" | wc -l)" = 1 ] ||
    fail "the field's value was not spoken once"
grep -qiE 'unselected|nicht mehr ausgew' <<<"$said" && fail "Orca spoke of the field left"

echo "== 60 typed into the reached points"
said=$(press_until '3,6' 6 0) || { echo "$said"; exit 1; }
echo "$said"

echo "== The help: its text read once"
help_read_once tab_until Hilfe

echo "== The MSS preset: the field it moves the focus to, then the points"
# 60 of 100 points, 60 %, earn 7 MSS points: the standard MSS key's limit
# of 7 points is 63, that of 6 points 59.
tab_until 'Standard MSS' >/dev/null || exit 1
from=$(log_mark)
xdotool key space
heard '(^|[^0-9])7 Punkte\.?$' "$from" >/dev/null || exit 1
said=$(spoken_since "$from")
echo "$said"
field=$(grep -n 'Obergrenze für 15 Punkte' <<<"$said" | head -n 1 | cut -d: -f1)
points=$(grep -nE '(^|[^0-9])7 Punkte\.?$' <<<"$said" | grep -v Obergrenze | head -n 1 | cut -d: -f1)
[ -n "$field" ] || fail "the field the preset moved the focus to was not spoken"
[ "$field" -lt "$points" ] || fail "the points were spoken before the field"
echo "PASS"
