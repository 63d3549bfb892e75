# Sourced by the test and benchmark runners: the environment that runs the
# program without a display, a sound card or a MIDI device (Qt offscreen,
# OpenAL's null output, a JACK server on its dummy driver), and the start
# of that server, stopped again when the runner exits.
export QT_QPA_PLATFORM=offscreen
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
export JACK_NO_AUDIO_RESERVATION=1
# Only read by a sanitizer build (make test-sanitize): stop at the first
# report; leaks inside the libraries underneath are listed in lsan.supp.
# The browser engine of the HTML view frees some objects of its own with a
# size other than their allocation's; that check is left to its makers.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:new_delete_type_mismatch=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/sanitize/lsan.supp:print_suppressions=0}
# Results go to a port where nothing listens, so that an examination's end
# never waits on the network; tests that check the exchange start their own
# server on 127.0.0.1.
export TAVRINO_RESULT_SERVER=${TAVRINO_RESULT_SERVER:-http://127.0.0.1:1}
if [ "$(id -u)" = 0 ]; then
  export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox ${QTWEBENGINE_CHROMIUM_FLAGS:-}"
fi

# A JACK server of the run's own. The runners (run-all.sh, bench/run-all.sh)
# give each run a /dev/shm of its own (own-shm.sh): its server and every
# client of its tests share no registry, socket or lock with any other run
# or the user's JACK, and one server name does. A shell that sources this
# file by hand shares the machine's /dev/shm, and is told so once; so is a
# run where the mount is not allowed. There the runs share JACK's registry
# of at most eight servers, which reuses the entry of a dead server only
# under the same name: the runs then take the first free name of eight, so
# that two runs never share or stop each other's server, and with no server
# running at all, whatever registry is left is stale and is cleared.
# A server that is slow to answer is waited for, not killed after a few
# seconds: killed while it holds one of JACK's locks, it would leave every
# later JACK program waiting for ever.
jack_pid=
if [ -z "${TV_OWN_SHM:-}" ]; then
  echo "note: this shell shares JACK's state in /dev/shm with the rest of the machine; tests/run-all.sh" \
    "gives a run its own" >&2
fi
# Ends the run's server: asked first, then, in a /dev/shm of the run's own
# where nothing of it can wedge anyone else, made to. In the machine's
# /dev/shm a server that does not end is left running rather than killed.
stop_jack() {
  [ -n "$jack_pid" ] || return 0
  kill "$jack_pid" 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$jack_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ "${TV_OWN_SHM:-}" = private ]; then
    kill -9 "$jack_pid" 2>/dev/null || true
  elif kill -0 "$jack_pid" 2>/dev/null; then
    echo "note: the JACK server $JACK_DEFAULT_SERVER (process $jack_pid) did not end; it is left running" >&2
    jack_pid=
    return 0
  fi
  wait "$jack_pid" 2>/dev/null || true
  jack_pid=
}
if command -v jackd >/dev/null; then
  slots="0 1 2 3 4 5 6 7"
  if [ "${TV_OWN_SHM:-}" = private ]; then
    slots=0
  elif ! pgrep -x jackd >/dev/null && ! pgrep -x jackdbus >/dev/null; then
    rm -f /dev/shm/jack-shm-registry /dev/shm/jack_sem.* /dev/shm/jack-[0-9]* /dev/shm/jack_db-* 2>/dev/null
  fi
  for slot in $slots; do
    export JACK_DEFAULT_SERVER=tavrino-test-$slot
    jack_lsp -s "$JACK_DEFAULT_SERVER" >/dev/null 2>&1 && continue  # another run's
    jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 512 \
      >"${1:-build}/jackd-$JACK_DEFAULT_SERVER.log" 2>&1 &
    jack_pid=$!
    # As long as a loaded machine may take (two minutes); a server that
    # ends (its name was taken meanwhile) gives way to the next name.
    for _ in $(seq 1200); do
      kill -0 "$jack_pid" 2>/dev/null || break
      jack_lsp -s "$JACK_DEFAULT_SERVER" >/dev/null 2>&1 && break 2
      sleep 0.1
    done
    stop_jack
  done
  [ -n "$jack_pid" ] || echo "note: no JACK server answered; the tests of MIDI will fail" >&2
fi
stop_headless_services() { stop_jack; }
trap stop_headless_services EXIT
