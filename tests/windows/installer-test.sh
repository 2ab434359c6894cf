#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer under Wine: a silent install lays out the program, its
# licences, the Start-menu shortcut and the Apps & features entry; the
# installed program starts and ends cleanly; the zip holds the same files; a
# silent uninstall leaves nothing of them behind.
#   installer-test.sh PATH/TO/wine.sh PATH/TO/SETUP.exe PATH/TO/ZIP
set -euo pipefail

wine_run=$(realpath "$1")
installer=$2
zip=$3
for file in "$installer" "$zip"; do
    [ -f "$file" ] || { echo "installer-test: $file is missing: build the targets 'installer' and 'zip' first"; exit 1; }
done
for tool in Xvfb xdotool python3; do
    command -v "$tool" >/dev/null || { echo "installer-test: '$tool' is not installed (scripts/install-deps.sh windows)"; exit 1; }
done

here=$(dirname "$(realpath "$0")")
source "$here/wine-desktop.sh"
start_wine_desktop || exit 1

failures=0
source "$(dirname "$(realpath "$0")")/../lib/checks.sh"
is() { [ "$1" = "$2" ]; }

install_dir="$WINEPREFIX/drive_c/Program Files/Gotario"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Gotario.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Gotario'
registry_value() {  # registry_value NAME: the uninstall entry's value, empty when there is none
    "$wine_run" --prefix "$WINEPREFIX" reg query "$uninstall_key" /v "$1" 2>/dev/null |
        tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}
listing() {  # the files under a folder, one relative path a line, sorted
    (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
}

check "the silent install succeeds" "$wine_run" --prefix "$WINEPREFIX" "$(realpath "$installer")" /S
check "gotario.exe is installed under Program Files" test -f "$install_dir/gotario.exe"
check "the licences are installed beside it" test -f "$install_dir/licences/GPL-3.0-or-later.txt"
check "the Qt notice is installed" test -f "$install_dir/licences/third-party/qt6-base.txt"
check "the Start-menu shortcut Gotario exists" test -f "$shortcut"
check "the shortcut names the installed program" grep -aq 'gotario.exe' "$shortcut"
check "Apps & features lists Gotario" is "$(registry_value DisplayName)" "Gotario"
check "...with a silent uninstall command" is "$(registry_value QuietUninstallString)" \
    '"C:\Program Files\Gotario\uninstall.exe" /S'
check "...and the program's icon" is "$(registry_value DisplayIcon)" 'C:\Program Files\Gotario\gotario.exe,0'

# The zip holds what the installer lays out, less the uninstaller.
python3 -c 'import sys, zipfile; [print(n[len("Gotario/"):]) for n in zipfile.ZipFile(sys.argv[1]).namelist() if not n.endswith("/")]' \
    "$zip" | LC_ALL=C sort >"$work/zip.txt"
listing "$install_dir" | grep -vx uninstall.exe >"$work/installed.txt" || true
check "the zip holds the installed files" diff "$work/zip.txt" "$work/installed.txt"

start_wine_program 'C:\Program Files\Gotario\gotario.exe'
check "the installed program opens its 1169 x 583 window" is "$win_w,$win_h" "1169,583"
close_wine_program
check "...and ends with status 0 when closed" is "$program_status" 0

# The uninstaller copies itself to a temporary folder and returns at once:
# the files go a moment later.
"$wine_run" --prefix "$WINEPREFIX" "C:\\Program Files\\Gotario\\uninstall.exe" /S || true
for _ in $(seq 100); do [ -e "$install_dir" ] || break; sleep 0.2; done
check "the silent uninstall removes the program's folder" test ! -e "$install_dir"
check "...the shortcut" test ! -e "$shortcut"
check "...and the Apps & features entry" is "$(registry_value DisplayName)" ""

[ "$failures" -eq 0 ] || { echo "$failures installer checks failed"; cat "$work/program.log"; exit 1; }
echo "all installer checks passed"
