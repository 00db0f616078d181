#!/usr/bin/env bash
# End-to-end crash recovery with the real program in a private X server: a row is added, the
# program is killed (kill -9) once its recovery file is written, and the next start offers the
# unsaved changes; "Wiederherstellen" (Return) brings back the same rows, which Ctrl+S then
# writes to the lexicon file they belong to. The program lies in a folder whose name is not UTF-8
# and is started from another folder: the lexicon beside it is the one opened, and the recovery
# file names it by its real bytes.
#
# Usage: run-recovery.sh <path to the built program> <artifacts folder>
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick are missing.
set -uo pipefail

program=${1:?program path}
artifacts=${2:?artifacts folder}
# shellcheck source=tests/support/xsession.sh
source "$(dirname "$0")/../support/xsession.sh"
skip_without Xvfb xdotool import
mkdir -p "$artifacts"

program_signal=KILL # the cleanup ends the program as the test itself does, with kill -9
start_work veltra-recovery

fail() {
  echo "FAIL: $*"
  [ -n "${DISPLAY:-}" ] && import -window root "$artifacts/e2e-recovery-failure.png" 2>/dev/null
  for log in "$work"/program*.log; do
    [ -f "$log" ] && { echo "--- $log"; cat "$log"; }
  done
  exit 1
}


program_folder="$work/Programm-"$'\xff\xfe'
mkdir -p "$program_folder"
cp "$program" "$program_folder/Veltra"
lexicon="$program_folder/Lexikon.LEX"
original=$'Quarzlindhain - Lexikondatei\n\nAbusus#Missbrauch#lat.#abuse\nOculi#dritter Sonntag der Fastenzeit#lat.#'
printf '%s\n' "$original" >"$lexicon"
# The user's data folder, where the recovery files lie, is the test's own.
mkdir -p "$work/home" "$work/data"
recovery_folder="$work/data/Veltra"

start_xvfb

start_program() { # $1: log name
  (cd "$work" && exec env -u WAYLAND_DISPLAY HOME="$work/home" XDG_DATA_HOME="$work/data" \
    QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$program_folder/Veltra") >"$work/$1.log" 2>&1 &
  program_pid=$!
}
window_named() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}
has_window() { [ -n "$(window_named "$1")" ]; }
focus() {
  xdotool mousemove --window "$1" 40 40 2>/dev/null
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.3
}
dismiss_about() {
  wait_for 30 has_window 'ber Veltra$' || fail "the about window did not appear"
  focus "$(window_named 'ber Veltra$')"
  xdotool key Return
}
recovery_files() { ls "$recovery_folder"/*.wiederherstellung 2>/dev/null; }
has_recovery_file() { [ -n "$(recovery_files)" ]; }

# --- First run: a new row, not saved; the recovery file follows within 30 seconds
start_program program-first
dismiss_about
wait_for 30 has_window '^Veltra$' || fail "the main window did not appear"
focus "$(window_named '^Veltra$')"
sleep 0.5
xdotool key ctrl+n
sleep 0.5
xdotool type --delay 50 "Zeitwort"
xdotool key Return
wait_for 45 has_recovery_file || fail "no recovery file 45 seconds after the change"
sleep 1 # the write is atomic; let the writer thread finish before the kill
kill -9 "$program_pid"
wait "$program_pid" 2>/dev/null
program_pid=""
[ "$(cat "$lexicon")" = "$original" ] || fail "the lexicon file changed without a save"
# The recovery file's second line is the lexicon's path, percent-encoded byte for byte.
recorded=$(sed -n 2p "$(recovery_files | head -n 1)")
[ "$(printf '%b' "${recorded//%/\\x}")" = "$lexicon" ] ||
  fail "the recovery file names another lexicon: $recorded"

# --- Second run: the question comes after the about window, before the main window
start_program program-second
dismiss_about
wait_for 30 has_window '^Veltra$' || fail "the recovery question did not appear"
question=$(window_named '^Veltra$')
import -window root "$artifacts/e2e-recovery-question.png"
focus "$question"
xdotool key Return # "Wiederherstellen", the default button
sleep 1
wait_for 30 has_window '^Veltra$' || fail "the main window did not appear after the question"
main=$(window_named '^Veltra$')
focus "$main"
import -window "$main" "$artifacts/e2e-recovered.png"

# The recovered rows belong to Lexikon.LEX: Ctrl+S writes them there, sorted by term.
xdotool key ctrl+s
saved() { grep -q '^Zeitwort###$' "$lexicon" 2>/dev/null; }
wait_for 15 saved || fail "the recovered row was not saved; the file holds: $(cat "$lexicon")"
expected="$original"$'\nZeitwort###'
[ "$(cat "$lexicon")" = "$expected" ] || fail "the saved file differs: $(cat "$lexicon")"
[ ! -e "$work/Lexikon.LEX" ] || fail "a lexicon was written into the folder the program started in"
# Saved: no recovery file is left but the lock of the running program.
wait_for 5 bash -c "! ls '$recovery_folder'/*.wiederherstellung >/dev/null 2>&1" ||
  fail "the recovery file stayed after the save: $(recovery_files)"
echo "PASS: the unsaved row came back after kill -9"
exit 0
