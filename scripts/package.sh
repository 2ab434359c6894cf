#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes Gotario's Debian package (installing what that needs): the release
# build, with Debian's flags and full hardening, packaged by CPack. Prints the
# path of the package on the last line. Two runs from clean trees make the
# same bytes: every date in the package is SOURCE_DATE_EPOCH, the last
# commit's time unless it is given.
#   package.sh [BUILD_DIR]   the build tree to use, build/package unless given
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
build=${1:-build/package}

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if ! SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) || [ -z "$SOURCE_DATE_EPOCH" ]; then
        echo "package.sh: $(pwd) is not a git checkout, so the package's date cannot be taken from its last" \
             "commit: set SOURCE_DATE_EPOCH to the release's time in seconds since 1970." >&2
        exit 1
    fi
fi
export SOURCE_DATE_EPOCH

# Debian's own flags with every hardening feature (stack protector, fortified
# functions, read-only relocations bound at start: -z now) and without its
# debugging information, since the package's programs are stripped. CMake
# reads no CPPFLAGS, so they join the compiler's flags. The release build
# type's own optimisation would come after Debian's -O2 and win: it is
# left out, keeping only its NDEBUG.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake --preset release -B "$build" -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build"

out="$build/packages"
rm -f "$out"/gotario_*.deb
cpack --config "$build/CPackConfig.cmake" -B "$out"
packages=("$out"/gotario_*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then
    echo "package.sh: cpack did not leave exactly one gotario_*.deb in $out" >&2
    exit 1
fi
realpath "${packages[0]}"
