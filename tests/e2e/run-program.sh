#!/usr/bin/env bash
# End-to-end run of the real program in a private X server, typed at with real X key events:
# the about window comes first, Return brings the main window with the lexicon beside the
# program, holding Alt switches the button captions, Ctrl+N adds a row, the typed term is saved
# with Ctrl+S, a deleted row comes back with Ctrl+Z, the real save dialog writes the name
# proposed or typed, and Ctrl+Q ends the program. Screenshots are kept in the artifacts folder.
#
# Usage: run-program.sh <path to the built program> <artifacts folder>
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick are missing.
set -uo pipefail

program=${1:?program path}
artifacts=${2:?artifacts folder}
# shellcheck source=tests/support/xsession.sh
source "$(dirname "$0")/../support/xsession.sh"
skip_without Xvfb xdotool import convert
mkdir -p "$artifacts"

start_work veltra-e2e

fail() {
  echo "FAIL: $*"
  [ -n "${DISPLAY:-}" ] && import -window root "$artifacts/e2e-failure.png" 2>/dev/null
  [ -f "$work/program.log" ] && { echo "--- program output"; cat "$work/program.log"; }
  exit 1
}


# --- The program beside its default lexicon
cp "$program" "$work/Veltra"
printf 'Quarzlindhain - Lexikondatei\n\nAbusus#Missbrauch#lat.#abuse\nOculi#dritter Sonntag der Fastenzeit#lat.#\n' \
  >"$work/Lexikon.LEX"

# --- A private X server on a display it picks itself
start_xvfb
echo "X server on $DISPLAY"

# A home of its own: the save dialog starts in its desktop folder.
mkdir -p "$work/home/Desktop"
(cd "$work" && exec env -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME HOME="$work/home" QT_QPA_PLATFORM=xcb \
  LC_ALL=C.UTF-8 ./Veltra) \
  >"$work/program.log" 2>&1 &
program_pid=$!

window_named() { # prints the id of the visible window whose title matches
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}
has_window() { [ -n "$(window_named "$1")" ]; }
focus() {
  xdotool mousemove --window "$1" 40 40 2>/dev/null
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.3
}

# --- Start-up: only the about window
wait_for 30 has_window 'ber Veltra$' || fail "the about window did not appear"
about=$(window_named 'ber Veltra$')
has_window '^Veltra$' && fail "the main window is open before the about window was dismissed"
import -window root "$artifacts/e2e-about-window.png"
focus "$about"
xdotool key Return
wait_for 30 has_window '^Veltra$' || fail "Return in the about window did not bring the main window"
wait_for 10 bash -c "! xdotool search --onlyvisible --name 'ber Veltra$' >/dev/null 2>&1" ||
  fail "the about window stayed open"
main=$(window_named '^Veltra$')
focus "$main"
sleep 0.5

# --- Holding Alt switches the captions of the two buttons at the bottom
eval "$(xdotool getwindowgeometry --shell "$main")" # X, Y, WIDTH, HEIGHT of the content
strip() { # the row of push buttons, 89 pixels above the content's bottom edge
  import -window root -crop "${WIDTH}x20+${X}+$((Y + HEIGHT - 89))" +repage rgb:- 2>/dev/null | md5sum
}
released=$(strip)
xdotool keydown alt
captions_changed() { [ "$(strip)" != "$released" ]; }
if ! wait_for 10 captions_changed; then
  xdotool keyup alt
  fail "holding Alt did not change the button captions"
fi
import -window "$main" "$artifacts/e2e-main-window-alt.png"
xdotool keyup alt
captions_back() { [ "$(strip)" = "$released" ]; }
wait_for 10 captions_back || fail "releasing Alt did not bring the captions back"

# --- Ctrl+N adds a row whose term is typed at once; Ctrl+S writes the file
xdotool key ctrl+n
sleep 0.5
xdotool type --delay 50 "Zeitwort"
xdotool key Return
sleep 0.3
import -window "$main" "$artifacts/e2e-main-window.png"
xdotool key ctrl+s
saved() { grep -q '^Zeitwort###$' "$work/Lexikon.LEX" 2>/dev/null; }
wait_for 15 saved || fail "Ctrl+S did not write the new term; the file holds: $(cat "$work/Lexikon.LEX")"
expected=$'Quarzlindhain - Lexikondatei\n\nAbusus#Missbrauch#lat.#abuse\nOculi#dritter Sonntag der Fastenzeit#lat.#\nZeitwort###'
[ "$(cat "$work/Lexikon.LEX")" = "$expected" ] ||
  fail "the saved file differs: $(cat "$work/Lexikon.LEX")"

# --- Ctrl+L deletes the selected row (saved without it), Ctrl+Z brings it back, and the next
# save writes the file as it was before the deletion
xdotool key ctrl+l
sleep 0.3
xdotool key ctrl+s
deleted() { ! grep -q '^Zeitwort###$' "$work/Lexikon.LEX" 2>/dev/null; }
wait_for 15 deleted || fail "Ctrl+L and Ctrl+S did not remove the row; the file holds: $(cat "$work/Lexikon.LEX")"
xdotool key ctrl+z
sleep 0.3
import -window "$main" "$artifacts/e2e-main-window-undone.png"
xdotool key ctrl+s
wait_for 15 saved || fail "Ctrl+Z did not bring the row back; the file holds: $(cat "$work/Lexikon.LEX")"
[ "$(cat "$work/Lexikon.LEX")" = "$expected" ] ||
  fail "the file after undoing the deletion differs: $(cat "$work/Lexikon.LEX")"

# --- "Lexikon sichern als..." (Ctrl+Shift+S) shows the real save dialog in the desktop folder. It
# proposes "Lexikon.LEX", and the file written is exactly the name accepted, or the one typed.
desktop="$work/home/Desktop"
other_window() { # prints the id of a visible window other than the main window
  xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$main" | head -n 1
}
has_other_window() { [ -n "$(other_window)" ]; }
save_as() { # $1: text typed over the proposed name (empty to accept it), $2: the file expected
  local file="$desktop/$2"
  xdotool key ctrl+shift+s
  wait_for 15 has_other_window || fail "Ctrl+Shift+S did not show the save dialog"
  local dialog
  dialog=$(other_window)
  focus "$dialog"
  if [ -n "$1" ]; then
    xdotool key ctrl+a
    xdotool type --delay 50 "$1"
  else
    import -window "$dialog" "$artifacts/e2e-save-dialog.png"
  fi
  xdotool key Return
  wait_for 15 test -f "$file" || fail "the save dialog did not write \"$2\"; the desktop holds: $(ls "$desktop")"
  wait_for 10 bash -c "! xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vxq '$main'" ||
    fail "the save dialog stayed open"
  [ "$(cat "$file")" = "$expected" ] || fail "\"$2\" differs: $(cat "$file")"
  focus "$main"
}
save_as "" "Lexikon.LEX"
[ "$(ls "$desktop")" = "Lexikon.LEX" ] || fail "accepting the proposed name wrote: $(ls "$desktop")"
save_as "Eigenes Lexikon.Lex" "Eigenes Lexikon.Lex"
[ "$(ls "$desktop" | sort | tr '\n' '|')" = "Eigenes Lexikon.Lex|Lexikon.LEX|" ] ||
  fail "typing a name wrote: $(ls "$desktop")"

# --- Ctrl+K opens the Kirchenkalender; the year 1750 fills its table (kept as a screenshot)
focus "$main"
xdotool key ctrl+k
wait_for 15 has_window '^Kirchenkalender$' || fail "Ctrl+K did not open the Kirchenkalender"
kalender=$(window_named '^Kirchenkalender$')
focus "$kalender"
xdotool type --delay 50 "1750"
sleep 0.5
import -window "$kalender" "$artifacts/e2e-kirchenkalender-1750.png"
focus "$main"

# --- Ctrl+Q ends the program (nothing is left unsaved, so no question comes)
xdotool key ctrl+q
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_for 15 ended || fail "Ctrl+Q did not end the program"
wait "$program_pid"
status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: about window, main window, Alt captions, new row, save, delete and undo, quit"

echo "PASS: about window, main window, Alt captions, new row, save, save dialog, quit"
