#!/usr/bin/env bash
# End-to-end: text dragged out of the description area into another program, in a private X
# server with real X mouse and key events. The other program (droptarget) prints what it got.
# Ctrl held: the target gets the text as a copy and the entry keeps it. No key held: the target
# gets it as a move and the entry loses it. A target that takes only a copy of a proposed move:
# the entry keeps it. The entry is checked in the file that Ctrl+S writes. Text selected with
# the keyboard is the primary selection another program reads.
#
# Usage: run-drag.sh <path to the built program> <path to droptarget> <artifacts folder>
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick are missing.
set -uo pipefail

program=${1:?program path}
droptarget=${2:?drop target path}
artifacts=${3:?artifacts folder}
# shellcheck source=tests/support/xsession.sh
source "$(dirname "$0")/../support/xsession.sh"
skip_without Xvfb xdotool import
mkdir -p "$artifacts"

start_work veltra-drag
target_pid=""
end_drag() {
  if [ -n "$target_pid" ]; then kill "$target_pid" 2>/dev/null || true; wait "$target_pid" 2>/dev/null || true; fi
  end_work
}
trap end_drag EXIT

fail() {
  echo "FAIL: $*"
  [ -n "${DISPLAY:-}" ] && import -window root "$artifacts/e2e-drag-failure.png" 2>/dev/null
  for log in "$work"/*.log; do
    [ -f "$log" ] && { echo "--- $log"; cat "$log"; }
  done
  exit 1
}

cp "$program" "$work/Veltra"
header='Quarzlindhain - Lexikondatei'
printf '%s\n\nAbusus#Missbrauch#lat.#abuse\nOculi#Erste Zweite Dritte#lat.#\n' "$header" >"$work/Lexikon.LEX"

start_xvfb
echo "X server on $DISPLAY"
mkdir -p "$work/home"
run_env=(env -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME HOME="$work/home" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8)

"${run_env[@]}" "$droptarget" >"$work/drops.log" 2>"$work/droptarget.log" &
target_pid=$!
(cd "$work" && exec "${run_env[@]}" ./Veltra) >"$work/program.log" 2>&1 &
program_pid=$!

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_named "$1")" ]; }
focus() {
  xdotool mousemove --window "$1" 40 40 2>/dev/null
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.3
}

wait_for 30 has_window '^Ablageziel$' || fail "the drop target did not appear"
target=$(window_named '^Ablageziel$')
wait_for 30 has_window 'ber Veltra$' || fail "the about window did not appear"
focus "$(window_named 'ber Veltra$')"
xdotool key Return
wait_for 30 has_window '^Veltra$' || fail "the main window did not appear"
main=$(window_named '^Veltra$')
focus "$main"
sleep 0.5
# The search field has the focus: "oc" selects the entry, whose explanation the area shows.
xdotool type --delay 50 "oc"
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$main")" # X, Y, WIDTH, HEIGHT
# The area is anchored to the bottom: its top 226 pixels above the window's bottom edge. The
# press goes onto the first characters of its first line.
area_x=$((X + 20))
area_y=$((Y + HEIGHT - 226))
press_x=$((area_x + 12))
press_y=$((area_y + 14))
eval "$(xdotool getwindowgeometry --shell "$target" | sed 's/^/TARGET_/')"

select_start() { # $1: characters selected from the start of the text
  xdotool mousemove "$press_x" "$press_y" click 1
  sleep 0.2
  xdotool key Home
  for _ in $(seq "$1"); do xdotool key shift+Right; done
  sleep 0.2
}
drag_to() { # $1: x inside the target; $2: a modifier key held during the drag (or "")
  local to_x=$((TARGET_X + $1)) to_y=$((TARGET_Y + 150))
  xdotool mousemove "$press_x" "$press_y"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  local step
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((press_x + (to_x - press_x) * step / 10)) $((press_y + (to_y - press_y) * step / 10))
    sleep 0.1
    [ "$step" = 2 ] && [ -n "$2" ] && xdotool keydown "$2"
  done
  sleep 0.3
  xdotool mousemove "$to_x" "$((to_y + 2))"
  sleep 0.3
  xdotool mouseup 1
  [ -n "$2" ] && xdotool keyup "$2"
  sleep 0.5
}
drops() { grep -c '^drop' "$work/drops.log"; }
last_drop() { grep '^drop' "$work/drops.log" | tail -n 1; }
saved_entry() { # the entry as Ctrl+S writes it
  focus "$main"
  xdotool key ctrl+s
  sleep 1
  grep '^Oculi#' "$work/Lexikon.LEX"
}

# --- Ctrl held: a copy; the entry keeps the word
select_start 5
drag_to 75 ctrl
wait_for 10 test "$(drops)" -ge 1 || fail "the target got no drop with Ctrl held"
[ "$(last_drop)" = "drop copy Erste" ] || fail "with Ctrl held the target got: $(last_drop)"
import -window root "$artifacts/e2e-drag-copy.png"
[ "$(saved_entry)" = "Oculi#Erste Zweite Dritte#lat.#" ] ||
  fail "a copy changed the entry: $(saved_entry)"

# --- No key held: a move; the word and its blank leave the entry
select_start 6
drag_to 75 ""
wait_for 10 test "$(drops)" -ge 2 || fail "the target got no drop for the move"
[ "$(last_drop)" = "drop move Erste " ] || fail "the move delivered: $(last_drop)"
[ "$(saved_entry)" = "Oculi#Zweite Dritte#lat.#" ] ||
  fail "after the move the entry is: $(saved_entry)"

# --- A move proposed, but the target takes a copy: the entry keeps the text
select_start 6
drag_to 225 ""
wait_for 10 test "$(drops)" -ge 3 || fail "the copying half got no drop"
[ "$(last_drop)" = "drop copy Zweite" ] || fail "the copying half got: $(last_drop)"
import -window root "$artifacts/e2e-drag-done.png"
[ "$(saved_entry)" = "Oculi#Zweite Dritte#lat.#" ] ||
  fail "a copy taken by the target changed the entry: $(saved_entry)"

# --- Text selected with the keyboard is the primary selection, which another program reads
select_start 6
focus "$target"
xdotool key p
wait_for 10 grep -q '^primary' "$work/drops.log" || fail "the target printed no primary selection"
[ "$(grep '^primary' "$work/drops.log")" = "primary Zweite" ] ||
  fail "the primary selection after Shift+Right: $(grep '^primary' "$work/drops.log")"

echo "PASS: dragged out with Ctrl (copy), as a move, and into a target that copies; primary selection"
