#!/usr/bin/env bash
# veltra-lesehilfe as a script calls it: its tab-separated findings from a file, from standard
# input and from a Windows-1252 file, its readable lines, its exit status and its messages.
#
# Usage: run-veltra-lesehilfe.sh <path to the built veltra-lesehilfe>
set -uo pipefail

program=${1:?program path}
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
tab=$'\t'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A small lexicon of the terms the record uses.
printf '%s\n' "Quarzlindhain - Lexikondatei" "" \
  "Tagelöhner#Arbeiter gegen Tageslohn.<br>Ohne eigenes Land.#Beruf#day labourer" \
  "Kätner#Besitzer einer Kate.#Stand#cottager" \
  "sel.#selig: verstorben.#Abkürzung#late" \
  "Wassersucht#Ödem.#Krankheit#dropsy" >"$work/lexikon.LEX"
printf '%s\n' "Den 3. Septembris starb des sel. Köthners Wittwe, alt 62 Jahr 6 Monat 20 Tage," \
  "an der Wassersucht; eodem die Tagelöhnerin Anna Maria, alhier." >"$work/eintrag.txt"

expected="Datum${tab}1${tab}1${tab}Den 3. Septembris${tab}gregorianisch${tab}1763-09-03${tab}1763-09-03${tab}Samstag${tab}Samstag nach 13. PostTrinitatis${tab}
Begriff${tab}1${tab}29${tab}sel.${tab}sel.${tab}Abkürzung${tab}genau${tab}selig: verstorben.
Begriff${tab}1${tab}34${tab}Köthners${tab}Kätner${tab}Stand${tab}Schreibweise von${tab}Besitzer einer Kate.
Alter${tab}1${tab}51${tab}alt 62 Jahr 6 Monat 20 Tage${tab}gregorianisch${tab}1701-02-11${tab}1701-02-14${tab}geboren zwischen dem 11. Februar 1701 und dem 14. Februar 1701; rückwärts vom Sterbe- oder Begräbnistag gezählt: geboren am Freitag, 11. Februar 1701; vorwärts von der Geburt gezählt (Jahre, dann Monate, dann Tage): geboren am Montag, 14. Februar 1701
Begriff${tab}2${tab}8${tab}Wassersucht${tab}Wassersucht${tab}Krankheit${tab}genau${tab}Ödem.
Datum${tab}2${tab}21${tab}eodem die${tab}gregorianisch${tab}1763-09-03${tab}1763-09-03${tab}Samstag${tab}Samstag nach 13. PostTrinitatis${tab}derselbe Tag wie zuvor
Begriff${tab}2${tab}31${tab}Tagelöhnerin${tab}Tagelöhner${tab}Beruf${tab}Form von${tab}Arbeiter gegen Tageslohn.
Unbekannt${tab}2${tab}56${tab}alhier"

# Compares the standard output and the exit status of one call with what is expected.
expect() {
  local expected_status=$1 expected_output=$2
  shift 2
  local output status
  output=$("$program" "$@" 2>/dev/null </dev/null)
  status=$?
  [ "$status" -eq "$expected_status" ] || fail "veltra-lesehilfe $* ended with $status"
  [ "$output" = "$expected_output" ] ||
    fail "veltra-lesehilfe $*"$'\n'"--- printed:"$'\n'"$output"$'\n'"--- expected:"$'\n'"$expected_output"
}

expect 0 "$expected" --lexikon "$work/lexikon.LEX" --jahr 1763 --tsv "$work/eintrag.txt"
expect 0 "$expected" --tsv --jahr=1763 --lexikon="$work/lexikon.LEX" -- "$work/eintrag.txt"

# Standard input, named "-" or not named at all.
output=$("$program" --lexikon "$work/lexikon.LEX" --jahr 1763 --tsv - <"$work/eintrag.txt")
[ "$output" = "$expected" ] || fail "standard input named - printed:"$'\n'"$output"
output=$("$program" --lexikon "$work/lexikon.LEX" --jahr 1763 --tsv <"$work/eintrag.txt")
[ "$output" = "$expected" ] || fail "standard input printed:"$'\n'"$output"

# A file in Windows-1252 reads as the same text.
iconv -f UTF-8 -t WINDOWS-1252 "$work/eintrag.txt" >"$work/eintrag-1252.txt"
expect 0 "$expected" --lexikon "$work/lexikon.LEX" --jahr 1763 --tsv "$work/eintrag-1252.txt"

# Without a year the dates say what is missing; the reckoning is the one chosen.
output=$("$program" --lexikon "$work/lexikon.LEX" --stil julianisch --tsv "$work/eintrag.txt")
[ "$(printf '%s\n' "$output" | head -n 1)" = "Datum${tab}1${tab}1${tab}Den 3. Septembris${tab}julianisch${tab}${tab}${tab}${tab}${tab}Jahr fehlt" ] ||
  fail "a date without a year printed: $(printf '%s\n' "$output" | head -n 1)"

# The readable lines.
output=$("$program" --lexikon "$work/lexikon.LEX" --jahr 1763 "$work/eintrag.txt")
printf '%s\n' "$output" | grep -qx "1:34 Begriff „Köthners“: Schreibweise von Kätner (Stand): Besitzer einer Kate." ||
  fail "the readable lines were:"$'\n'"$output"

# Bad arguments and unreadable files: nothing on standard output, a German message, status 2.
refuse() {
  local expected_message=$1
  shift
  local output status message
  output=$("$program" "$@" 2>"$work/err" </dev/null)
  status=$?
  message=$(head -n 1 "$work/err")
  [ "$status" -eq 2 ] || fail "veltra-lesehilfe $* ended with $status"
  [ -z "$output" ] || fail "veltra-lesehilfe $* printed: $output"
  [ "$message" = "$expected_message" ] || fail "veltra-lesehilfe $*: the message was: $message"
}
refuse "Unbekannter Stil „römisch“: gregorianisch, julianisch oder evangelisch." \
  --stil römisch "$work/eintrag.txt"
refuse "Das Jahr „17x0“ ist keine Jahreszahl von 1 bis 9999." --jahr 17x0 "$work/eintrag.txt"
refuse "Unbekannte Option „--farbe“." --farbe "$work/eintrag.txt"
refuse "Nach „--lexikon“ fehlt der Wert." "$work/eintrag.txt" --lexikon
refuse "Die Option „--stil“ ist mehrfach angegeben." --stil julianisch --stil julianisch
refuse "Es kann nur eine Datei gelesen werden." "$work/eintrag.txt" "$work/eintrag.txt"
refuse "Die Datei „$work/fehlt.txt“ gibt es nicht." \
  --lexikon "$work/lexikon.LEX" "$work/fehlt.txt"
refuse "„$work“ ist keine Datei." --lexikon "$work/lexikon.LEX" "$work"
refuse "Das Lexikon „$work/fehlt.LEX“ gibt es nicht." --lexikon "$work/fehlt.LEX" "$work/eintrag.txt"
printf '%s\n' "Eine Einkaufsliste" "Brot" >"$work/liste.txt"
refuse "„$work/liste.txt“ ist keine Lexikondatei." --lexikon "$work/liste.txt" "$work/eintrag.txt"

# Output that cannot be written (a full disk) ends with status 2 and says so.
if [ -w /dev/full ]; then
  "$program" --lexikon "$work/lexikon.LEX" "$work/eintrag.txt" >/dev/full 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "writing to a full disk ended with $status"
  [ "$(cat "$work/err")" = "Die Funde konnten nicht vollständig ausgegeben werden." ] ||
    fail "writing to a full disk said: $(cat "$work/err")"
fi

# --help answers on standard output.
"$program" --help | head -n 1 | grep -q "^Aufruf: veltra-lesehilfe" || fail "--help printed no usage"

[ "$failures" -eq 0 ] || exit 1
echo "veltra-lesehilfe: all checks passed"
