#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Gotario for 64-bit Windows on this Debian machine, with the MinGW-w64
# cross compilers, and makes its installer and zip:
#   scripts/windows.sh          build/windows/gotario-VERSION-windows-x86_64-installer.exe and .zip
#   scripts/windows.sh --test   the same, then every Windows test under Wine
#
# The static libraries it links (libpng, libjpeg-turbo, GoogleTest and Qt) are
# built from Debian's source packages by scripts/windows-thirdparty.sh and kept
# in a cache outside the tree (GOTARIO_WINDOWS_CACHE): the first run takes
# about 40 minutes on 2 cores, later ones a few. The build runs the picture
# encoder built for this machine; GOTARIO_HOST_BUILD names a host build tree
# that has it (and gotario-render, which the tests compare with), otherwise
# they are built in build/windows-host.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
run_tests=false
case "${1:-}" in
    "") ;;
    --test) run_tests=true ;;
    *) echo "usage: scripts/windows.sh [--test]" >&2; exit 2 ;;
esac
cd "$root"

"$root/scripts/install-deps.sh" windows

declare -A prefix source
while read -r name library_prefix library_source; do
    prefix[$name]=$library_prefix source[$name]=$library_source
done < <("$root/scripts/windows-thirdparty.sh")
for name in libpng libjpeg-turbo googletest qt; do
    [ -n "${prefix[$name]:-}" ] || { echo "windows.sh: $name for Windows could not be built" >&2; exit 1; }
done

# The build machine's own picture encoder and renderer.
host=$(realpath -m "${GOTARIO_HOST_BUILD:-$root/build/windows-host}")
if [ -z "${GOTARIO_HOST_BUILD:-}" ]; then
    cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGOTARIO_TESTS=OFF >/dev/null
fi
cmake --build "$host" --target picture-encoder gotario-render
encoder=$host/tools/picture-encoder
renderer=$host/tools/gotario-render

# The notices of everything linked into gotario.exe, from the sources it was
# built from and from Debian's MinGW packages, for the install's licences folder.
build=$root/build/windows
notices=$build/third-party-notices
rm -rf "$notices" && mkdir -p "$notices"
copy_notice() {  # copy_notice NAME FILE
    [ -f "$2" ] || { echo "windows.sh: the notice $2 is missing" >&2; exit 1; }
    cp "$2" "$notices/$1.txt"
}
copy_notice qt6-base "${source[qt]}/debian/copyright"
copy_notice libpng "${source[libpng]}/debian/copyright"
copy_notice libjpeg-turbo "${source[libjpeg-turbo]}/debian/copyright"
copy_notice zlib /usr/share/doc/libz-mingw-w64/copyright
copy_notice mingw-w64-runtime /usr/share/doc/mingw-w64-x86-64-dev/copyright
copy_notice gcc-runtime /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
# The licence texts Qt's notice names (the LGPL-3.0 under which it is linked
# in, and those of the code it bundles), from Qt's own source: the notice
# itself points at where a Debian system keeps them.
mkdir -p "$notices/qt6-base-licences"
for text in "${source[qt]}"/LICENSES/*.txt; do
    case $(basename "$text") in LicenseRef-Qt-Commercial.txt) continue ;; esac
    cp "$text" "$notices/qt6-base-licences/"
done
[ -f "$notices/qt6-base-licences/LGPL-3.0-only.txt" ] ||
    { echo "windows.sh: Qt's source has no LICENSES/LGPL-3.0-only.txt" >&2; exit 1; }

# MinGW's zlib is taken as its static library, not its DLL's import library.
search_path="${prefix[qt]};${prefix[libpng]};${prefix[libjpeg-turbo]};${prefix[googletest]}"
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/MinGW-w64.cmake" \
    -DCMAKE_PREFIX_PATH="$search_path" -DCMAKE_FIND_ROOT_PATH="$search_path" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/windows/wine.sh;--prefix;$build/wineprefix" \
    -DGOTARIO_HOST_PICTURE_ENCODER="$encoder" -DGOTARIO_HOST_RENDERER="$renderer" \
    -DGOTARIO_THIRD_PARTY_NOTICES="$notices" \
    -DGOTARIO_TESTS=ON
cmake --build "$build"
cmake --build "$build" --target installer zip

if $run_tests; then
    # Wine on a loaded machine has been seen to end a program before it ran
    # (once in some thousands of starts), so a test that fails runs once
    # more; a fault of the program fails both times. (A Wine server kept for
    # the whole run would not do: the services it starts with the first test
    # keep that test's output open, and ctest waits for it.)
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --repeat until-pass:2
fi
echo "$build/$(cd "$build" && ls gotario-*-installer.exe)"
