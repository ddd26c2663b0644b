#!/bin/sh
# Started by the desktop's autostart entry at log-on: runs Torvex Senzo from this script's own
# folder, hidden in the tray.
dir=${0%/*}
[ "$dir" = "$0" ] && dir=.
dir=${dir:-/}
case $dir in
    /*) ;;
    *) dir=./$dir ;;  # a relative folder never reads as an option
esac
exec "$dir/TorvexSenzo" -s
