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
# version_strings FILE NAME...: the strings NAME of FILE's version resource
# (ProductName, FileVersion, ...), one NAME=VALUE a line, none for a NAME it
# lacks. All are read in one pass: on a loaded machine reading the installer
# once for each took the most of the test's time.
version_strings() {
    python3 - "$@" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
for name in sys.argv[2:]:
    key = (name + "\0").encode("utf-16-le")
    at = data.find(key)
    if at >= 0:
        at += len(key)
        while data[at:at + 2] == b"\0\0":  # the padding to the value
            at += 2
        end = at
        while data[end:end + 2] != b"\0\0":
            end += 2
        print(name + "=" + data[at:end].decode("utf-16-le"))
PY
}
# version_value NAME: the string NAME of the file last read into
# version_resource, empty when it has none.
version_value() { sed -n "s/^$1=//p" <<<"$version_resource" | head -1; }
# Everything in the Windows user's temporary folder (%TEMP%), one path a line.
temp_dir=$("$wine_run" --prefix "$WINEPREFIX" cmd /c 'echo %TEMP%' | tr -d '\r')
temp_dir=$("$wine_run" --prefix "$WINEPREFIX" winepath -u "$temp_dir" | tr -d '\r')
[ -d "$temp_dir" ] || { echo "installer-test: the temporary folder $temp_dir is not there"; exit 1; }
temp_listing() { (cd "$temp_dir" && find . | LC_ALL=C sort); }
temp_listing >"$work/temp-before.txt"

check "the silent install succeeds" "$wine_run" --prefix "$WINEPREFIX" "$(realpath "$installer")" /S
check "gotario.exe is installed under Program Files" test -f "$install_dir/gotario.exe"
check "the licences are installed beside it" test -f "$install_dir/licences/GPL-3.0-or-later.txt"
check "the Qt notice is installed" test -f "$install_dir/licences/third-party/qt6-base.txt"
check "...with the LGPL-3.0 under which Qt is linked in" \
    grep -q "GNU LESSER GENERAL PUBLIC LICENSE" "$install_dir/licences/third-party/qt6-base-licences/LGPL-3.0-only.txt"
# The version resources, as Windows' Properties show them.
version_names="ProductName FileDescription FileVersion ProductVersion LegalCopyright"
for exe in "$installer" "$install_dir/gotario.exe"; do
    # shellcheck disable=SC2086 # the names are words
    version_resource=$(version_strings "$exe" $version_names)
    for name in $version_names; do
        check "$(basename "$exe") names its $name" test -n "$(version_value "$name")"
    done
    check "...its product is Gotario" is "$(version_value ProductName)" Gotario
    check "...its copyright is the developers'" is "$(version_value LegalCopyright)" \
        "2026 The Gotario developers, GPL-3.0-or-later"
done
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
# While it runs, neither an install over it nor an uninstall goes ahead: run
# silently, they end at once with status 2 and change nothing. The
# uninstaller runs where it lies (_?=), so that its status is its own.
stamp=$(stat -c %Y "$install_dir/gotario.exe")
status=0
"$wine_run" --prefix "$WINEPREFIX" "$(realpath "$installer")" /S || status=$?
check "an install over the running program ends with status 2" is "$status" 2
# _?= must reach it unquoted, as Wine would quote an argument with spaces:
# a command script passes the line as it stands.
printf '%s\r\n' '@"C:\Program Files\Gotario\uninstall.exe" /S _?=C:\Program Files\Gotario' 'exit /b %errorlevel%' \
    >"$work/uninstall-in-place.cmd"
status=0
"$wine_run" --prefix "$WINEPREFIX" cmd /c "$("$wine_run" --prefix "$WINEPREFIX" winepath -w "$work/uninstall-in-place.cmd" | tr -d '\r')" ||
    status=$?
check "an uninstall while it runs ends with status 2" is "$status" 2
check "...and the program is still there, unchanged" is "$(stat -c %Y "$install_dir/gotario.exe" 2>/dev/null)" "$stamp"
check "...with its uninstaller" test -f "$install_dir/uninstall.exe"
check "...and its entry" is "$(registry_value DisplayName)" "Gotario"
close_wine_program
check "...and ends with status 0 when closed" is "$program_status" 0

# The uninstaller copies itself to a temporary folder, starts the copy and
# returns at once: the copy removes the files, the shortcut and the entry,
# in that order, and the prefix's Wine server ends once it has ended.
"$wine_run" --prefix "$WINEPREFIX" "C:\\Program Files\\Gotario\\uninstall.exe" /S || true
timeout "$wait_seconds" wineserver -w ||
    echo "     gave up after $wait_seconds seconds waiting for the uninstaller's copy to end (the Wine server runs on)"
check "the silent uninstall removes the program's folder" test ! -e "$install_dir"
check "...the shortcut" test ! -e "$shortcut"
check "...and the Apps & features entry" is "$(registry_value DisplayName)" ""
# The uninstaller's copy of itself goes a moment after it ends.
temp_is_as_before() { temp_listing | diff "$work/temp-before.txt" - >"$work/temp-diff.txt"; }
check "install and uninstall leave nothing in %TEMP%" wait_until "%TEMP% to be as before the install" temp_is_as_before
temp_is_as_before || { echo "     what they left there:"; cat "$work/temp-diff.txt"; }

[ "$failures" -eq 0 ] || { echo "$failures installer checks failed"; cat "$work/program.log"; exit 1; }
echo "all installer checks passed"
