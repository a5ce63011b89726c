#!/usr/bin/env bash
# A system-wide install serves every user of the machine. The install
# records the folder for the user who ran it; another user (another HOME)
# who starts the screen saver gets the missing-installation message and, on
# standard error, the command that records the folder for them; once they
# have run that command, the screen saver starts for them too.
# Runs on an X server of its own: the message is a window.
source "$(dirname "$0")/install_into.sh"
prefix="$work/usr"
export HOME="$work/installing_user"
mkdir "$HOME"
install_into "$prefix"

# An unknown switch loads the settings and ends without a window: status 0
# once the installation folder is recorded.
starts() {
  "$prefix/bin/corvala-screensaver" /x
}
starts || fail "the installing user's start ended with status $?"

export HOME="$work/second_user"
mkdir "$HOME"
"$prefix/bin/corvala-screensaver" /S 2>"$work/stderr" &
saver=$!
if window=$(timeout 20 xdotool search --sync --name '^Corvala Screen Saver$' | head -n 1); then
  xdotool windowfocus --sync "$window" key Return
else
  fail "no missing-installation message showed"
  kill "$saver"
fi
status=0
wait "$saver" || status=$?
[ "$status" -eq 1 ] || fail "the second user's start ended with status $status, not 1"

command=$(grep -A1 'record it with:$' "$work/stderr" | sed -n 's/^  //p')
case "$command" in
  *corvala-register-install*) ;;
  *) fail "standard error names no command that records the folder: $(cat "$work/stderr")" ;;
esac
sh -c "$command" || fail "the command on standard error failed: $command"
starts || fail "after that command the second user's start ended with status $?"
[ -s "$HOME/.local/share/corvala-screensaver/Corvala Screen Saver Captions.dat" ] ||
  fail "the second user's first run wrote no caption list"

echo "second user: $failures failed"
[ "$failures" -eq 0 ]
