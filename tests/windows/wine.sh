#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows program under Wine, the way the Windows build's tests run:
#   wine.sh --prefix DIR PROGRAM.exe [ARGUMENT ...]
# in the Wine prefix DIR, made on first use (one caller at a time makes it,
# the others wait), with Wine's own messages off, and ended after
# GOTARIO_WINE_TIMEOUT seconds (300 by default), writing nothing into the
# user's home (the desktop's folders are DIR.desktop). The program's exit status is
# wine.sh's; 124 means it ran out of time.
set -euo pipefail

[ "${1:-}" = "--prefix" ] && [ $# -ge 3 ] || { echo "usage: wine.sh --prefix DIR PROGRAM.exe [ARGUMENT ...]" >&2; exit 2; }
export WINEPREFIX=$2
shift 2

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || { echo "wine.sh: Wine is not installed (Debian's wine64; scripts/install-deps.sh windows)" >&2; exit 1; }
export WINEDEBUG=-all
# Wine keeps the Unix side's QT_ variables from Windows programs (they would
# be the host Qt's); the tests' QT_QPA_PLATFORM and QT_SCALE_FACTOR are the
# program's own, passed on under the name Wine hands on as QT_.
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
# No Mono or Gecko install prompts: nothing here needs .NET or a browser.
# No menu entries, icons or file associations in the user's desktop either:
# winemenubuilder, which writes them, is off, and whatever it or Wine would
# still put in the desktop's data and settings folders lands beside the
# prefix. Overrides the caller gave are kept.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}mscoree,mshtml=;winemenubuilder.exe=d"
export XDG_DATA_HOME=$WINEPREFIX.desktop/data XDG_CONFIG_HOME=$WINEPREFIX.desktop/config
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

mkdir -p "$(dirname "$WINEPREFIX")"
{
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        timeout -k 10 300 "$wine" wineboot --init >"$WINEPREFIX.log" 2>&1 ||
            { echo "wine.sh: making the Wine prefix $WINEPREFIX failed; see $WINEPREFIX.log" >&2; exit 1; }
    fi
} 9>"$WINEPREFIX.lock"

# Wine gives Windows the user's language and formats of the Unix locale,
# which glibc knows only once it is compiled (Debian compiles none but
# C.UTF-8 unless asked). The locale the caller names (LC_ALL, LC_MESSAGES,
# LANG), when the system lacks it, is compiled beside the prefix from
# Debian's locales package, so LANG=es_AR.UTF-8 runs a program on a
# Spanish Windows as it does on a Spanish Linux.
locales=$WINEPREFIX.locales
for variable in LC_ALL LC_MESSAGES LANG; do
    name=${!variable:-}
    [ -n "$name" ] || continue
    case "$name" in C | C.* | POSIX) break ;; esac
    if ! locale -a 2>/dev/null | grep -qxF "$(echo "$name" | sed 's/\.UTF-8$/.utf8/')"; then
        {
            flock 9
            if [ ! -d "$locales/$name" ]; then
                mkdir -p "$locales"
                localedef -i "${name%%.*}" -f UTF-8 "$locales/$name" 2>>"$locales.log" ||
                    { echo "wine.sh: the locale $name could not be compiled (Debian's locales); see $locales.log" >&2; exit 1; }
            fi
            # glibc then looks for every locale there, C.UTF-8 too.
            [ -d "$locales/C.utf8" ] || [ ! -d /usr/lib/locale/C.utf8 ] || cp -r /usr/lib/locale/C.utf8 "$locales/"
        } 9>"$locales.lock"
        export LOCPATH=$locales
    fi
    break
done

status=0
timeout -k 10 "${GOTARIO_WINE_TIMEOUT:-300}" "$wine" "$@" || status=$?
[ "$status" -eq 124 ] && echo "wine.sh: $1 was still running after ${GOTARIO_WINE_TIMEOUT:-300} seconds and was ended" >&2
exit "$status"
