#!/usr/bin/env bash
# Checks the program as a desktop sees it once installed: installs the build into a temporary
# prefix, validates the desktop entry, the AppStream metadata and the lexicon file type (a lexicon
# under another name is recognised by its first line through the prefix's MIME database), builds
# the Debian package and checks its contents, dependencies and lintian's verdict, then starts the
# installed program under Xvfb, once with a lexicon named on the command line and once without,
# when the user's own lexicon is created from the starter. Screenshots go to <build>/artifacts.
#
# Usage: check-install.sh [build folder]   (default: build/; it must have been built)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
artifacts=$build/artifacts
mkdir -p "$artifacts"
# shellcheck source=tests/support/xsession.sh
source "$top/tests/support/xsession.sh"

start_work veltra-install
prefix=$work/usr

fail() {
  echo "FAIL: $*"
  [ -n "${DISPLAY:-}" ] && import -window root "$artifacts/install-failure.png" 2>/dev/null
  [ -f "$work/program.log" ] && { echo "--- program output"; cat "$work/program.log"; }
  exit 1
}
step() { echo "-- $*"; }

for tool in desktop-file-validate appstreamcli update-mime-database lintian dpkg-deb dpkg-shlibdeps \
  Xvfb xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (tools/install-deps.sh installs it)"
done

step "build what the check needs"
cmake --build "$build" --target Veltra veltra-kalender veltra-lesehilfe veltra_package_docs tst_installation -j "$(nproc)" >/dev/null

step "install into $prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
  cat "$work/install.log"
  fail "cmake --install failed"
}
id=org.example.Veltra
expected_files=(
  bin/veltra
  bin/veltra-kalender
  bin/veltra-lesehilfe
  share/veltra/Lexikon.LEX
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/mime/packages/veltra-lexikon.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/veltra.1.gz
  share/man/man1/veltra-kalender.1.gz
  share/man/man1/veltra-lesehilfe.1.gz
  share/doc/veltra/copyright
  share/doc/veltra/changelog.gz
)
for size in 16 22 24 32 48 64 128 256 512; do
  expected_files+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected_files[@]}"; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for size in 16 32 64 128 256 512; do
  actual=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
  [ "$actual" = "${size}x${size}" ] || fail "the ${size}-pixel icon is $actual"
done
[ -x "$prefix/bin/veltra" ] || fail "bin/veltra is not executable"

step "desktop entry"
desktop_output=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) ||
  fail "desktop-file-validate: $desktop_output"
[ -z "$desktop_output" ] || fail "desktop-file-validate is not silent: $desktop_output"
grep -qx 'Exec=veltra %f' "$prefix/share/applications/$id.desktop" || fail "Exec is not 'veltra %f'"
grep -qx 'MimeType=application/x-veltra-lexikon;' "$prefix/share/applications/$id.desktop" ||
  fail "the desktop entry does not name the lexicon type"

step "AppStream metadata"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli validate"

step "file type through the prefix's MIME database"
update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || fail "update-mime-database"
VELTRA_INSTALL_PREFIX=$prefix QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
  "$build/tests/tst_installation" >"$work/tst_installation.log" 2>&1 || {
  cat "$work/tst_installation.log"
  fail "tst_installation against the installed prefix"
}
grep -q 'SKIP' "$work/tst_installation.log" && {
  cat "$work/tst_installation.log"
  fail "tst_installation skipped a check"
}

step "--help and --version of the installed program without a display"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/veltra" --help |
  grep -q '^Aufruf: veltra \[Optionen\] \[Datei\]$' || fail "veltra --help"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/veltra" --version)
[[ "$version" =~ ^Veltra\ [0-9] ]] || fail "veltra --version says: $version"

step "Debian package"
rm -f "$build"/veltra_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  fail "cpack -G DEB"
}
deb=$(ls "$build"/veltra_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||' >"$work/deb-contents"
for file in "${expected_files[@]}"; do
  grep -qx "usr/$file" "$work/deb-contents" || fail "not in the package: usr/$file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libxlsxwriter4 libc6 libstdc++6; do
  [[ "$depends" == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done
dpkg-deb -x "$deb" "$work/deb"
program_kind=$(file -b "$work/deb/usr/bin/veltra")
[[ "$program_kind" == *", stripped"* ]] || fail "the program in the package is not stripped: $program_kind"
lintian_status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors"
cp "$deb" "$artifacts/"

step "the installed program under Xvfb"
start_xvfb

# A home of its own, so that the user's data folder starts empty.
home=$work/home
mkdir -p "$home"
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_named "$1")" ]; }
ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# Starts the installed program with the given arguments, dismisses the about window and leaves
# the main window's id in $main.
start_program() {
  (cd "$work" && exec env -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" \
    QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$prefix/bin/veltra" "$@") >"$work/program.log" 2>&1 &
  program_pid=$!
  wait_for 30 has_window 'ber Veltra$' || fail "the about window did not appear"
  local about
  about=$(window_named 'ber Veltra$')
  xdotool windowfocus --sync "$about" 2>/dev/null || xdotool windowfocus "$about"
  sleep 0.3
  xdotool key Return
  wait_for 30 has_window '^Veltra$' || fail "the main window did not appear"
  main=$(window_named '^Veltra$')
  xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
  sleep 1
}
quit_program() {
  xdotool key ctrl+q
  wait_for 15 ended || fail "Ctrl+Q did not end the program"
  wait "$program_pid" || fail "the program ended with status $?"
  program_pid=""
}

# A lexicon under a name without the usual ending, double-clicked in a file manager.
lexicon=$work/Familienbegriffe
printf 'Quarzlindhain - Lexikondatei\n\nHufe#So viel Land, wie eine Bauernfamilie braucht#Recht#hide\nOheim#Onkel#Verwandtschaft#uncle\n' \
  >"$lexicon"
start_program "$lexicon"
import -window "$main" "$artifacts/install-named-lexicon.png"
[ -e "$home/.local/share/Veltra/Lexikon.LEX" ] &&
  fail "the user's own lexicon was created although a file was named"
quit_program

# No file: the user's own lexicon is created from the starter and opened.
start_program
own=$home/.local/share/Veltra/Lexikon.LEX
[ -f "$own" ] || fail "the user's own lexicon was not created"
cmp -s "$own" "$prefix/share/veltra/Lexikon.LEX" || fail "the user's own lexicon is no copy of the starter"
import -window "$main" "$artifacts/install-starter-lexicon.png"
quit_program

echo "PASS: install, desktop entry, AppStream, file type, package, lintian, installed program"
