#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Windows build's tests hand Wine (tests/windows/wine.sh), checked
# with a stand-in for Wine that records its environment and writes menu
# entries where Wine's menu builder would: the menu builder is off, the
# caller's own DLL overrides are kept, the desktop's folders lie beside the
# prefix, and nothing lands in the user's home.
#   wine_sandbox_test.sh PATH/TO/wine.sh
set -euo pipefail
wine_run=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
source "$(dirname "$(realpath "$0")")/lib/checks.sh"

mkdir -p "$work/bin" "$work/home"
cat >"$work/bin/wine64" <<'STANDIN'
#!/usr/bin/env bash
[ "$1" = wineboot ] && { mkdir -p "$WINEPREFIX" && touch "$WINEPREFIX/system.reg"; exit 0; }
env >"$WINEPREFIX/../environment.txt"
# Wine's menu builder, unless overridden off, writes beside the desktop's other entries.
case ";$WINEDLLOVERRIDES;" in
    *";winemenubuilder.exe=d;"*) ;;
    *) mkdir -p "${XDG_DATA_HOME:-$HOME/.local/share}/applications/wine" &&
       touch "${XDG_DATA_HOME:-$HOME/.local/share}/applications/wine/gotario.desktop" ;;
esac
STANDIN
chmod +x "$work/bin/wine64"

PATH=$work/bin:$PATH HOME=$work/home WINEDLLOVERRIDES="d3d11=n" \
    "$wine_run" --prefix "$work/build/prefix" gotario.exe
value() { sed -n "s/^$1=//p" "$work/build/environment.txt"; }

check "the menu builder is off" grep -qx 'WINEDLLOVERRIDES=.*winemenubuilder.exe=d.*' "$work/build/environment.txt"
check "...no Mono or Gecko is asked for" grep -qx 'WINEDLLOVERRIDES=.*mscoree,mshtml=\(;.*\)\?' "$work/build/environment.txt"
check "...and the caller's overrides are kept" grep -qx 'WINEDLLOVERRIDES=d3d11=n;.*' "$work/build/environment.txt"
for folder in XDG_DATA_HOME XDG_CONFIG_HOME; do
    check "$folder lies beside the prefix" eval '[[ "$(value $folder)" == "$work/build/"* ]]'
done
check "nothing is written into the user's home" [ -z "$(ls -A "$work/home")" ]

[ "$failures" -eq 0 ] || { echo "$failures checks of Wine's environment failed"; exit 1; }
echo "all checks of Wine's environment passed"
