# Shell helpers shared by the runs of the real program in a private X server (tests/e2e/*.sh,
# tools/check-install.sh). Sourced; the caller defines fail().

# Exits 77 (skipped) unless every tool named is installed.
skip_without() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
}

# Makes the run's own folder $work (named after $1) and, on exit, stops the program
# ($program_pid, with the signal in $program_signal, TERM unless set) and Xvfb ($xvfb_pid) and
# removes the folder.
start_work() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  xvfb_pid=""
  program_pid=""
  trap end_work EXIT
}
# Every step runs whatever the one before gave: under "set -e" a program that has already ended
# would otherwise end the cleanup before Xvfb is stopped, and leave it running.
end_work() {
  if [ -n "$program_pid" ]; then kill "-${program_signal:-TERM}" "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "$program_pid" ]; then wait "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}

# Polls a command until it succeeds, for at most the given number of seconds.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.2
  done
}

# Starts Xvfb on a display it picks itself and exports DISPLAY for it; sets xvfb_pid. Without
# -noreset the server resets when its last client goes, and a program started again at that
# moment cannot connect.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_for 30 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
}
