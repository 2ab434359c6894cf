#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a blind pupil hears: the desktop's own screen reader, Orca, speaking
# through speech-dispatcher and espeak-ng to a null sound device, on a
# virtual X server with a window manager and a session bus of its own, while
# listen.py drives the program with keys and reads what Orca said.
#   screen_reader_test.sh PATH/TO/gotario WORKDIR [LANGUAGE]
# LANGUAGE (es, the default, or en) is the one the program speaks.
# WORKDIR (in the build tree) holds the private home and runtime folders,
# made anew each run, and the cache, kept: Orca's first start builds
# GStreamer's plug-in registry there, which takes a while.
set -euo pipefail
program=$(realpath "$1")
work=$(mkdir -p "$2" && realpath "$2")
language=${3:-es}
here=$(dirname "$(realpath "$0")")
for tool in Xvfb dbus-run-session openbox orca speech-dispatcher xdotool /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "screen_reader_test: '$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done
[ -e /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] \
    || { echo "screen_reader_test: speech-dispatcher's espeak-ng module is not installed (speech-dispatcher-espeak-ng)"; exit 1; }
# Orca will not start beside another Orca of the same user: the project's own
# screen-reader tests take turns through a lock in /tmp, which the Debian 13
# chroot shares, so the host's and the chroot's runs wait for each other.
exec 8>"/tmp/gotario-screen-reader-$(id -u).lock"
if ! flock -w 900 8; then
    echo "screen_reader_test: FAIL - another screen-reader test held /tmp/gotario-screen-reader-$(id -u).lock for 15 minutes"
    exit 1
fi
if pgrep -x -u "$(id -u)" orca >/dev/null; then
    echo "screen_reader_test: a screen reader (Orca) already runs for this user; this test needs its own. Skipped."
    exit 77
fi

# A clean log too: an old one would tell of a screen reader that has long stopped.
rm -rf "$work/home" "$work/run" "$work/prefs" "$work/screen-reader.log"
mkdir -p "$work/home/.config" "$work/run" "$work/prefs" "$work/cache"
chmod 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
       XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run"
# The same words on every machine, whatever its language: the program's
# own Spanish, or the language listen.py asks it for through LANGUAGE.
export LC_ALL=C.UTF-8 LANGUAGE=
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE

# Sound goes nowhere: ALSA's null device, written as a file.
cat >"$HOME/.asoundrc" <<'EOF'
pcm.!default { type file slave.pcm "null" file "/dev/null" format "raw" }
EOF
# speech-dispatcher's own settings, but its sound through ALSA: the machine
# may have no sound server.
cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/speech-dispatcher"
echo 'AudioOutputMethod "alsa"' >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
# Orca's debug log, written a line at a time so that it can be read as it grows.
cat >"$work/prefs/orca-customizations.py" <<'EOF'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1)
EOF

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; true; }
trap cleanup EXIT
source "$here/../lib/virtual-display.sh"
start_virtual_display "$work" || exit 1

dbus-run-session -- /usr/bin/python3 "$here/listen.py" "$program" "$work" "$work/prefs" "$language"
