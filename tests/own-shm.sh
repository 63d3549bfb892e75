#!/usr/bin/env bash
# Runs a command with a /dev/shm of its own.
#   bash tests/own-shm.sh command [arguments...]
# JACK keeps its server registry and a metadata database per user in
# /dev/shm, guarded by locks that live in that memory. A JACK client killed
# while it holds one of them makes every later JACK client and server on the
# machine wait forever. A private mount of /dev/shm keeps a run's JACK state
# its own: no run, killed or not, can wedge another run or the user's JACK.
# Where the run may not make such a mount, it says so once and goes on with
# the machine's /dev/shm.
if [ -n "${TV_OWN_SHM:-}" ]; then exec "$@"; fi
export TV_OWN_SHM=1
if unshare --mount --propagation private true 2>/dev/null; then
  exec unshare --mount --propagation private \
    sh -c 'mount -t tmpfs -o mode=1777 tmpfs /dev/shm && exec "$@"' sh "$@"
fi
if unshare --user --map-root-user --mount --propagation private true 2>/dev/null; then
  exec unshare --user --map-root-user --mount --propagation private \
    sh -c 'mount -t tmpfs -o mode=1777 tmpfs /dev/shm && exec "$@"' sh "$@"
fi
echo "note: this run shares JACK's state in /dev/shm with the rest of the machine (no private mount allowed here)" >&2
exec "$@"
