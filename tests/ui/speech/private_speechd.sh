#!/bin/sh
# Debian's speech-dispatcher for a speech test, in the foreground until SIGTERM, with the tests' settings (speechd/):
# its socket SOCKET, its logs and pid file beside it, and what it says written to HEARD (speechd/modules/heard.conf).
# Nothing of the user's own server, settings or runtime folder is used.
# Usage: private_speechd.sh SOCKET HEARD
export PLIMZO_HEARD="$2"
exec speech-dispatcher --run-single --config-dir "$(dirname "$(realpath "$0")")/speechd" \
    --communication-method unix_socket --socket-path "$1" --log-dir "$(dirname "$1")" --pid-file "$1.pid" \
    --timeout 0
