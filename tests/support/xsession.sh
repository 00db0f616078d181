# Shell helpers shared by the runs of the real program in a private X server (tests/e2e/*.sh,
# tools/check-install.sh). Sourced; the caller defines fail() and $work, and kills $xvfb_pid in
# its cleanup.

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

# Starts Xvfb on a display it picks itself and exports DISPLAY for it; sets xvfb_pid.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_for 30 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
}
