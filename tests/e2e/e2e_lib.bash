# Helpers shared by the end-to-end scripts (sourced; not a test itself).
# The sourcing script defines fail().

# Polls a command until it succeeds; fails with the given text after the timeout.
wait_for() {
  local what=$1 seconds=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out after ${seconds}s waiting for $what"
    sleep 0.1
  done
}
