#!/usr/bin/env bash
# Runs a command with a /dev/shm of its own.
#   bash tests/own-shm.sh command [arguments...]
# JACK keeps its server registry, its servers' sockets and a metadata
# database per user in /dev/shm, guarded by locks that live in that memory.
# A JACK client killed while it holds one of them makes every later JACK
# client and server on the machine wait forever. A private mount of
# /dev/shm keeps a run's JACK state its own: no run, killed or not, can
# wedge another run or the user's JACK; every program the run starts (the
# test programs, the trainers they start, the benchmarks) lives inside it,
# and the mount goes with the run's last process. Where the run may not make
# such a mount, it says so once and goes on with the machine's /dev/shm.
# TV_OWN_SHM tells the command which: "private" or "shared".
if [ -n "${TV_OWN_SHM:-}" ]; then exec "$@"; fi
for how in "" "--user --map-root-user"; do
  # shellcheck disable=SC2086 # $how is a list of options
  if unshare $how --mount --propagation private sh -c 'mount -t tmpfs tmpfs /dev/shm' 2>/dev/null; then
    export TV_OWN_SHM=private
    # shellcheck disable=SC2086
    exec unshare $how --mount --propagation private \
      sh -c 'mount -t tmpfs -o mode=1777 tmpfs /dev/shm && exec "$@"' sh "$@"
  fi
done
echo "note: this run shares JACK's state in /dev/shm with the rest of the machine (no private mount allowed" \
  "here): a JACK client killed in it can make JACK wait for ever for every other program" >&2
export TV_OWN_SHM=shared
exec "$@"
