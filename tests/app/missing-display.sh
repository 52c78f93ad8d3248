#!/bin/sh
# SPDX-License-Identifier: MIT
# Starts the program with no display named and with DISPLAY naming one where no server answers:
# both must end with the same status and the same message on stderr, never in a toolkit abort.
set -u
program=$1
# Prints what the program wrote to stderr and its exit status.
attempt() {
    message=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" "$program" 2>&1 >/dev/null)
    echo "$message (status $?)"
}
unset_display=$(attempt -u DISPLAY)
absent_display=$(attempt DISPLAY=:99999)
echo "no DISPLAY:      $unset_display"
echo "DISPLAY=:99999:  $absent_display"
case "$unset_display" in
*"aucun affichage trouvé"*"(status 1)") ;;
*) echo "no clear message without a display" && exit 1 ;;
esac
[ "$absent_display" = "$unset_display" ]
