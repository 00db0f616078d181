#!/usr/bin/env bash
# veltra-kalender as a script calls it: its tab-separated lines, its readable German, its exit
# status and its message on standard error.
#
# Usage: run-veltra-kalender.sh <path to the built veltra-kalender> [artifacts folder]
set -uo pipefail

program=${1:?program path}
artifacts=${2:-}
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
output=$("$program" --tsv "Taufe 1750" 2>"${TMPDIR:-/tmp}/veltra-kalender-err.$$")
status=$?
message=$(cat "${TMPDIR:-/tmp}/veltra-kalender-err.$$")
rm -f "${TMPDIR:-/tmp}/veltra-kalender-err.$$"
[ "$status" -eq 2 ] || fail "an unreadable phrase ended with $status"
[ -z "$output" ] || fail "an unreadable phrase printed: $output"
[ "$message" = "Das Wort „Taufe“ wurde nicht verstanden." ] || fail "the message was: $message"
expect 2 "" --stil römisch "Oculi 1750"

# A year as a calendar on paper, written without a display: the PDF holds the year, the month
# names and the named days as text; 1700 of the Protestant reckoning says which days it leaves out.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --pdf "$work/1750.pdf" \
  --stil gregorianisch 1750 || fail "--pdf 1750 ended with $?"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --pdf "$work/1700.pdf" 1700 ||
  fail "--pdf 1700 ended with $?"
expect 2 "" --pdf "$work/phrase.pdf" "Oculi 1750"
[ ! -e "$work/phrase.pdf" ] || fail "--pdf with a phrase wrote a file"
if command -v pdftotext >/dev/null; then
  text=$(pdftotext -enc UTF-8 "$work/1750.pdf" -)
  for wanted in "Kirchenkalender 1750 (gregorianisch)" Januar März Dezember Oculi "26. p. Trin." \
    "Ostern: 29. März 1750" "01.03.1750" "Mittwoch"; do
    grep -qF -- "$wanted" <<<"$text" || fail "the PDF of 1750 lacks „$wanted“"
  done
  text=$(pdftotext -enc UTF-8 "$work/1700.pdf" -)
  for wanted in "Kirchenkalender 1700 (gregorianisch)" "Kirchenkalender 1700 (julianisch)" \
    "Kirchenkalender 1700 (evangelisch)" "19.–29. Februar ausgelassen (Kalenderwechsel)"; do
    grep -qF -- "$wanted" <<<"$text" || fail "the PDF of 1700 lacks „$wanted“"
  done
  # The first page as a picture, to be looked at.
  if [ -n "$artifacts" ] && command -v pdftoppm >/dev/null; then
    mkdir -p "$artifacts"
    pdftoppm -png -r 110 -f 1 -l 1 -singlefile "$work/1750.pdf" "$artifacts/kalender-1750-seite-1" ||
      fail "pdftoppm could not render the PDF"
  fi
else
  echo "SKIP: pdftotext is not installed; the PDF's text was not checked"
fi
# Ages: the birth from an age on a day, one day or a range, in each reckoning; the Protestant
# reckoning counts the Julian date before 1700 as the person kept it.
expect 0 "gregorianisch${tab}1686-11-03${tab}1686-11-03${tab}1686-11-03${tab}1686-11-03${tab}geboren am Sonntag, 3. November 1686
julianisch${tab}1686-11-03${tab}1686-11-03${tab}1686-11-13${tab}1686-11-13${tab}geboren am Mittwoch, 3. November 1686
evangelisch${tab}1686-11-03${tab}1686-11-03${tab}1686-11-13${tab}1686-11-13${tab}geboren am Mittwoch, 3. November 1686" \
  --tsv --alter 15.3.1750 "63 Jahre 4 Monate 12 Tage"
expect 0 "gregorianisch: geboren zwischen dem 2. März 1687 und dem 1. März 1688
  im julianischen Kalender: zwischen dem 20. Februar 1687 und dem 20. Februar 1688
  im 63. Lebensjahr: 62 vollendete Jahre" --stil gregorianisch --alter "Dominica Oculi 1750" "im 63. Lebensjahr"
expect 0 "evangelisch${tab}1700-01-26${tab}1700-02-18${tab}1700-02-05${tab}1700-02-28${tab}geboren zwischen dem 26. Januar 1700 und dem 18. Februar 1700; Den 25. Februar 1700 gibt es im Stil evangelisch nicht: gerechnet mit dem letzten Tag davor, dem 18. Februar 1700." \
  --stil evangelisch --tsv --alter 25.3.1700 "mensis 1"
# The age between two days, and the days in all by day number.
expect 0 "gregorianisch${tab}63${tab}4${tab}12${tab}23142
julianisch${tab}63${tab}4${tab}12${tab}23143
evangelisch${tab}63${tab}4${tab}12${tab}23132" --tsv --zwischen 3.11.1686 15.3.1750
expect 0 "gregorianisch: 1 Monat; insgesamt 31 Tage
  vom Samstag, 28. Februar 1750 bis Dienstag, 31. März 1750
  im julianischen Kalender: vom 17. Februar 1750 bis 20. März 1750
  rückwärts vom späteren Tag gezählt: 1 Monat
  vorwärts vom früheren Tag gezählt (Jahre, dann Monate, dann Tage): 1 Monat, 3 Tage
  Den 31. Februar 1750 gibt es nicht: gerechnet mit dem letzten Tag des Monats, dem 28. Februar 1750." \
  --stil gregorianisch --zwischen 28.2.1750 31.3.1750
# Counted back from the burial and forward from the birth: where the two differ, both births
# (the TSV line reaching over both) and both ages.
expect 0 "gregorianisch: geboren zwischen dem 11. Februar 1701 und dem 14. Februar 1701
  im julianischen Kalender: zwischen dem 31. Januar 1701 und dem 3. Februar 1701
  rückwärts vom Sterbe- oder Begräbnistag gezählt: geboren am Freitag, 11. Februar 1701
  vorwärts von der Geburt gezählt (Jahre, dann Monate, dann Tage): geboren am Montag, 14. Februar 1701" \
  --stil gregorianisch --alter 3.9.1763 "62 Jahre 6 Monate 20 Tage"
expect 0 "julianisch${tab}1701-02-11${tab}1701-02-14${tab}1701-02-22${tab}1701-02-25${tab}geboren zwischen dem 11. Februar 1701 und dem 14. Februar 1701; rückwärts vom Sterbe- oder Begräbnistag gezählt: geboren am Dienstag, 11. Februar 1701; vorwärts von der Geburt gezählt (Jahre, dann Monate, dann Tage): geboren am Freitag, 14. Februar 1701" \
  --stil julianisch --tsv --alter 3.9.1763 "62 Jahre 6 Monate 20 Tage"
expect 0 "gregorianisch${tab}62${tab}6${tab}17${tab}22846${tab}62${tab}6${tab}20" \
  --stil gregorianisch --tsv --zwischen 14.2.1701 3.9.1763
# Before 1700 alone the Protestant reckoning is the Julian one and is left out.
[ "$("$program" --tsv --zwischen 1.1.1650 1.1.1660 | cut -f 1 | tr '\n' ' ')" = "gregorianisch julianisch " ] ||
  fail "the reckonings of a span before 1700"

# Anything but one question with two arguments is the usage; input it cannot read its message.
expect_message() {
  local expected_message=$1 output status message
  shift
  output=$("$program" "$@" 2>"${TMPDIR:-/tmp}/veltra-kalender-err.$$")
  status=$?
  message=$(cat "${TMPDIR:-/tmp}/veltra-kalender-err.$$")
  rm -f "${TMPDIR:-/tmp}/veltra-kalender-err.$$"
  [ "$status" -eq 2 ] || fail "veltra-kalender $* ended with $status"
  [ -z "$output" ] || fail "veltra-kalender $* printed: $output"
  case "$message" in
  "$expected_message"*) ;;
  *) fail "veltra-kalender $*: the message was: $message" ;;
  esac
}
expect_message "Aufruf: veltra-kalender" --alter 15.3.1750 63 Jahre
expect_message "Aufruf: veltra-kalender" --zwischen 15.3.1750
expect_message "Aufruf: veltra-kalender" --alter --zwischen 15.3.1750 "63 Jahre"
expect_message "Ein Alter von 200 Jahren ist nicht glaubhaft; höchstens 150 Jahre." --alter 15.3.1750 "200 Jahre"
expect_message "Neben Jahren sind höchstens 11 Monate möglich, nicht 40." --alter 15.3.1750 "63 Jahre 40 Monate"
expect_message "Den 31. Februar 1750 gibt es nicht." --stil julianisch --alter 31.2.1750 "63 Jahre"
expect_message "Für ein Alter ist ein Tag nötig, nicht nur das Jahr 1686." --zwischen 1686 1750
expect_message "Der erste Tag (15. März 1750) liegt nach dem zweiten (3. November 1686)" \
  --stil gregorianisch --zwischen 15.3.1750 3.11.1686
help=$("$program" --help)
case "$help" in
*'--alter 15.3.1750 "63 Jahre 4 Monate 12 Tage"'*'--zwischen 3.11.1686 15.3.1750'*) ;;
*) fail "--help shows no example of the ages: $help" ;;
esac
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
