#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libraries the Windows build links statically (libpng, libjpeg-turbo,
# GoogleTest and a minimal Qt) from Debian's source packages with the MinGW-w64
# cross compilers, and prints one line for each: its name, its install prefix
# and the folder of its unpacked source (whose debian/copyright is its notice).
#
# Each library is installed under
#   ${GOTARIO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gotario-windows}/<name>-<version>-<options hash>
# and reused while its version, its options, the compiler and the toolchain file stay
# the same, so only the first run pays for Qt's build (about 36 minutes on 2 cores).
# The compiles run under `nice -n 19` so that the machine stays responsive.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${GOTARIO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gotario-windows}
toolchain=$root/cmake/MinGW-w64.cmake
jobs=${GOTARIO_WINDOWS_JOBS:-$(nproc)}
mkdir -p "$cache"

log() { echo "windows-thirdparty: $*" >&2; }
fail() { echo "windows-thirdparty: $*" >&2; exit 1; }

# Debian's source packages come through a private apt configuration that adds only a
# deb-src line, so the system's own sources and lists stay untouched.
apt_dir=$cache/apt
apt_source_index() {
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
    local release
    release=$(. /etc/os-release && echo "${VERSION_CODENAME:?}")
    cat > "$apt_dir/sources.list" <<EOF
deb-src http://deb.debian.org/debian $release main
deb-src http://deb.debian.org/debian $release-updates main
EOF
    cat > "$apt_dir/apt.conf" <<EOF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
APT::Sandbox::User "root";
EOF
    # The index is refreshed once a day at most: a cached build needs no network.
    if [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mtime -1 2>/dev/null)" ]; then
        if ! APT_CONFIG=$apt_dir/apt.conf apt-get update -qq; then
            [ -n "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' 2>/dev/null)" ] ||
                fail "could not read Debian's source index (apt-get update with $apt_dir/apt.conf)"
            log "could not refresh Debian's source index; going on with the one from $(date -r "$apt_dir/lists" +%F)"
        fi
    fi
}

# The newest version of a source package in the index, or the one asked for.
source_version() {
    local package=$1 wanted=${2:-}
    if [ -n "$wanted" ]; then echo "$wanted"; return; fi
    APT_CONFIG=$apt_dir/apt.conf apt-cache showsrc --only-source "$package" 2>/dev/null |
        sed -n 's/^Version: //p' | sort -V | tail -n 1
}

# Unpacks a source package (Debian's patches applied) into $cache/sources and prints
# the folder.
unpack_source() {
    local package=$1 version=$2
    local folder=$cache/sources/$package-$version
    if [ ! -f "$folder/.unpacked" ]; then
        local download=$cache/sources/download
        rm -rf "$folder" && mkdir -p "$download"
        (cd "$download" && APT_CONFIG=$apt_dir/apt.conf apt-get source -qq --download-only "$package=$version") >&2 ||
            fail "could not download the source package $package $version"
        dpkg-source --no-check -x "$download/${package}_${version#*:}.dsc" "$folder" >"$folder.log" 2>&1 ||
            fail "could not unpack $download/${package}_${version#*:}.dsc"
        touch "$folder/.unpacked"
    fi
    echo "$folder"
}

toolchain_key=$( { cat "$toolchain"; x86_64-w64-mingw32-g++-posix --version | head -n 1
                   dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix; } | sha256sum | cut -c1-12)

# Prints the prefix for a library built with the given options; builds it when the
# cache lacks it. Arguments: name, version, build function, then the options.
cached_build() {
    local name=$1 version=$2 builder=$3; shift 3
    local key
    # The key leaves out where the checkout and the cache are, so that every
    # clone on the machine (CI's too) shares the libraries.
    key=$(printf '%s\n' "$toolchain_key" "$@" | sed "s|$root|@root@|g; s|$cache|@cache@|g" | sha256sum | cut -c1-12)
    local prefix=$cache/$name-${version#*:}-$key
    # Two runs at once (two work trees, CI beside a developer) build a library
    # once: the second waits for the first and takes its result.
    local lock
    exec {lock}>"$prefix.lock"
    flock "$lock"
    # A prebuilt archive of exactly this folder, when one is given, spares the build.
    if [ ! -f "$prefix/.complete" ]; then
        "$root/scripts/prebuilt.sh" restore windows "$cache" "$(basename "$prefix")" || true
    fi
    if [ ! -f "$prefix/.complete" ]; then
        log "building $name $version (options $key) into $prefix"
        local started=$SECONDS
        # A build stopped half-way goes on where it stopped: its folder is
        # named by the same key, so it was configured the same way.
        rm -rf "$prefix"
        "$builder" "$version" "$prefix" "$prefix.build" "$@" ||
            fail "the build of $name $version failed; its log is in $prefix.build"
        rm -rf "$prefix.build"
        touch "$prefix/.complete"
        log "built $name $version in $((SECONDS - started)) s"
    fi
    exec {lock}>&-
    echo "$prefix"
}

cmake_library() {
    local source=$1 prefix=$2 build=$3; shift 3
    nice -n 19 cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "$@" > "$build.log" 2>&1 &&
        nice -n 19 cmake --build "$build" -j "$jobs" >> "$build.log" 2>&1 &&
        cmake --install "$build" >> "$build.log" 2>&1 || { mkdir -p "$build" && mv "$build.log" "$build/"; return 1; }
    rm -f "$build.log"
}

build_libpng() {
    local version=$1 prefix=$2 build=$3; shift 3
    cmake_library "$(unpack_source libpng1.6 "$version")" "$prefix" "$build" "$@"
}

build_libjpeg() {
    local version=$1 prefix=$2 build=$3; shift 3
    cmake_library "$(unpack_source libjpeg-turbo "$version")" "$prefix" "$build" "$@"
}

build_googletest() {
    local version=$1 prefix=$2 build=$3; shift 3
    cmake_library "$(unpack_source googletest "$version")" "$prefix" "$build" "$@"
}

build_qt() {
    local version=$1 prefix=$2 build=$3; shift 3
    local source
    source=$(unpack_source qt6-base "$version")
    mkdir -p "$build"
    (cd "$build" && nice -n 19 "$source/configure" -prefix "$prefix" "$@" > configure.log 2>&1) || return 1
    nice -n 19 cmake --build "$build" --parallel "$jobs" > "$build/build.log" 2>&1 || return 1
    cmake --install "$build" > "$build/install.log" 2>&1
}

apt_source_index

libpng_version=$(source_version libpng1.6)
libjpeg_version=$(source_version libjpeg-turbo)
googletest_version=$(source_version googletest)
# Qt's build runs the host's moc, rcc and uic, which must be of the same version.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
[ -n "$libpng_version" ] && [ -n "$libjpeg_version" ] && [ -n "$googletest_version" ] ||
    fail "Debian's source index names no libpng1.6, libjpeg-turbo or googletest"

zlib_options=(-DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a)
[ -f /usr/x86_64-w64-mingw32/lib/libz.a ] || fail "MinGW's zlib is missing (Debian's libz-mingw-w64-dev)"

libpng=$(cached_build libpng "$libpng_version" build_libpng \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF "${zlib_options[@]}")
libjpeg=$(cached_build libjpeg-turbo "$libjpeg_version" build_libjpeg \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON)
googletest=$(cached_build googletest "$googletest_version" build_googletest \
    -DBUILD_GMOCK=OFF -Dgtest_force_shared_crt=ON)

# Qt: qtbase alone, static, with what a Widgets program needs: Core, Gui, Widgets,
# Test, the windows platform plugin and the offscreen one the tests run on (which
# draws text through FreeType on Windows). The host's Qt provides moc, rcc and uic.
# Without Direct2D, Qt 6.4 leaves its DirectWrite 3 font database out of QtGui
# while the windows plugin still refers to it, so that goes too: the plugin
# keeps its default GDI font database. Debian's source lacks the Wintab
# headers that tablet support needs.
qt=$(cached_build qt "$qt_version" build_qt \
    -release -static -xplatform win32-g++ -nomake examples -nomake tests -nomake benchmarks \
    -qt-host-path /usr \
    -no-feature-network -no-feature-sql -no-feature-dbus -no-feature-concurrent -no-feature-xml \
    -no-feature-printsupport -no-opengl -no-feature-vulkan -no-feature-direct2d -no-feature-directwrite3 \
    -no-feature-tabletevent \
    -no-icu -no-fontconfig -qt-freetype -qt-pcre -qt-harfbuzz -system-zlib -system-libpng \
    -no-libjpeg -no-gif -no-feature-sessionmanager -no-feature-zstd -no-feature-pdf \
    -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_FIND_ROOT_PATH="$libpng" "${zlib_options[@]}")

# The notices come from the sources, which a restored library was not built from here.
for package in "libpng1.6 $libpng_version" "libjpeg-turbo $libjpeg_version" \
               "googletest $googletest_version" "qt6-base $qt_version"; do
    unpack_source $package >/dev/null
done

printf '%s %s %s\n' \
    libpng "$libpng" "$cache/sources/libpng1.6-$libpng_version" \
    libjpeg-turbo "$libjpeg" "$cache/sources/libjpeg-turbo-$libjpeg_version" \
    googletest "$googletest" "$cache/sources/googletest-$googletest_version" \
    qt "$qt" "$cache/sources/qt6-base-$qt_version"
