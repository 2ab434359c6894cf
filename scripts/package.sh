#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes Gotario's Debian package (installing what that needs): the release
# build, with Debian's hardening flags, packaged by CPack. Prints the path of
# the package on the last line.
#   package.sh [BUILD_DIR]   the build tree to use, build/package unless given
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
build=${1:-build/package}

# Debian's own flags (stack protector, fortified functions, read-only
# relocations) without its debugging information: the package's programs are
# stripped. CMake reads no CPPFLAGS, so they join the compiler's flags.
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake --preset release -B "$build" -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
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
