#!/usr/bin/env bash
# veltra-kalender as a script calls it: its tab-separated lines, its readable German, its exit
# status and its message on standard error.
#
# Usage: run-veltra-kalender.sh <path to the built veltra-kalender>
set -uo pipefail

program=${1:?program path}
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
tab=$'\t'

# Compares the standard output and the exit status of one call with what is expected.
expect() {
  local expected_status=$1 expected_output=$2
  shift 2
  local output status
  output=$("$program" "$@" 2>/dev/null)
  status=$?
  [ "$status" -eq "$expected_status" ] || fail "veltra-kalender $* ended with $status"
  [ "$output" = "$expected_output" ] ||
    fail "veltra-kalender $*"$'\n'"--- printed:"$'\n'"$output"$'\n'"--- expected:"$'\n'"$expected_output"
}

# Without --stil: both calendars, and the Protestant reckoning for 1700 to 1775.
expect 0 "gregorianisch${tab}1750-03-04${tab}1750-03-04${tab}Mittwoch${tab}Mittwoch nach Oculi
julianisch${tab}1750-03-21${tab}1750-04-01${tab}Mittwoch${tab}Mittwoch nach Oculi
evangelisch${tab}1750-03-04${tab}1750-03-04${tab}Mittwoch${tab}Mittwoch nach Oculi" \
  --tsv "Mittwoch nach Oculi 1750"
expect 0 "gregorianisch${tab}1698-04-06${tab}1698-04-06${tab}Sonntag${tab}Quasimodogeniti
julianisch${tab}1698-05-01${tab}1698-05-11${tab}Sonntag${tab}Quasimodogeniti; Philippi und Jacobi; Walpurgis" \
  --tsv "Dom. Quasimodogeniti 1698"
expect 0 "evangelisch${tab}1724-04-09${tab}1724-04-09${tab}Sonntag${tab}Pascha" \
  --stil evangelisch --tsv "Pascha 1724"
expect 0 "gregorianisch: Mittwoch, 4. März 1750
  im julianischen Kalender: 21. Februar 1750
  Mittwoch nach Oculi" --stil gregorianisch Mittwoch nach Oculi 1750

# A year: one line per named Sunday and feast, in date order.
year=$("$program" --stil julianisch --tsv 1750)
[ "$?" -eq 0 ] || fail "the year 1750 was not answered"
[ "$(printf '%s\n' "$year" | head -n 1)" = "julianisch${tab}1750-01-01${tab}1750-01-12${tab}Montag${tab}Neujahr" ] ||
  fail "the year 1750 begins with: $(printf '%s\n' "$year" | head -n 1)"
[ "$(printf '%s\n' "$year" | wc -l)" -eq 117 ] || fail "the year 1750 has $(printf '%s\n' "$year" | wc -l) lines"
[ "$(printf '%s\n' "$year" | cut -f 2 | sort -c 2>&1)" = "" ] || fail "the year 1750 is not in date order"
printf '%s\n' "$year" | grep -qx "julianisch${tab}1750-09-29${tab}1750-10-10${tab}Samstag${tab}Michaelis" ||
  fail "the year 1750 has no Michaelis on 29 September"

# A phrase it cannot read: nothing on standard output, the message on standard error, status 2.
output=$("$program" --tsv "Okuli 1750" 2>"${TMPDIR:-/tmp}/veltra-kalender-err.$$")
status=$?
message=$(cat "${TMPDIR:-/tmp}/veltra-kalender-err.$$")
rm -f "${TMPDIR:-/tmp}/veltra-kalender-err.$$"
[ "$status" -eq 2 ] || fail "an unreadable phrase ended with $status"
[ -z "$output" ] || fail "an unreadable phrase printed: $output"
[ "$message" = "Das Wort „Okuli“ wurde nicht verstanden." ] || fail "the message was: $message"
expect 2 "" --stil römisch "Oculi 1750"

expect 2 "" --stil julianisch --stil gregorianisch "Oculi 1750"

# "--" ends the options: what follows is text even when it begins with a dash.
expect 2 "" --stil gregorianisch -- --tsv "Oculi 1750"
expect 0 "gregorianisch${tab}1750-03-01${tab}1750-03-01${tab}Sonntag${tab}Oculi" \
  --stil gregorianisch --tsv -- Oculi 1750

# A note of the phrase follows the readable answer; the TSV keeps its five columns.
expect 0 "gregorianisch: Sonntag, 21. November 2038
  im julianischen Kalender: 8. November 2038
  22. PostTrinitatis (Dominica XXIII et ultima post Pentecosten)
  Das Jahr 2038 hat im Stil gregorianisch nur 23 Sonntage nach Pfingsten: die Messe des 24. wird am letzten Sonntag vor dem Advent gelesen." \
  --stil gregorianisch "Dominica XXIV post Pentecosten 2038"
expect 0 "gregorianisch${tab}2038-11-21${tab}2038-11-21${tab}Sonntag${tab}22. PostTrinitatis (Dominica XXIII post Pentecosten)" \
  --stil gregorianisch --tsv "Dominica XXIV post Pentecosten 2038"

# A Gregorian year before 1583 says that the calendar was not yet in use; the TSV does not.
[ "$("$program" --stil gregorianisch 1582 | sed -n 2p)" = "  Der gregorianische Kalender galt erst ab dem 15. Oktober 1582." ] ||
  fail "the Gregorian year 1582 has no line on the calendar's introduction"
[ "$("$program" --stil gregorianisch --tsv 1582 | grep -c galt)" -eq 0 ] || fail "the TSV of 1582 has a note"

# Text in Latin-1 is not read as something else.
message=$("$program" --stil gregorianisch "$(printf 'Mari\xe4 Geburt 1750')" 2>&1 >/dev/null)
[ "$message" = "Der Text ist nicht in UTF-8 geschrieben: ein Zeichen ließ sich nicht lesen." ] ||
  fail "Latin-1 text gave: $message"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: veltra-kalender"
