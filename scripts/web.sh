#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Gotario for the browser (Qt for WebAssembly) into build/web/, a folder
# of static files that any web server can serve:
#   scripts/web.sh              the page
#   scripts/web.sh --test       the page, then its tests (tests/web/*_test.py)
#   scripts/web.sh --libraries  only the chroot, its packages, the libraries and Qt
#
# The compilers are Debian 13's emscripten and binaryen, so the build runs in
# a Debian 13 system: on a Debian 13 host directly, elsewhere in a chroot of
# scripts/debian13-chroot.sh of its own (GOTARIO_WEB_ROOT, by default
# ~/.cache/gotario-web/root), so that its long first build never keeps the
# chroot of scripts/debian13.sh from other builds. zlib, libpng,
# libjpeg-turbo and Qt are built for WebAssembly from Debian 13's source
# packages and kept in a cache named by their versions and options
# (GOTARIO_WEB_CACHE, by default ~/.cache/gotario-web inside that system):
# the first run takes about half an hour, later ones a minute or two.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$(pwd -P)

# Long builds share the machine: they run at a low priority and on at most
# four jobs unless told otherwise.
jobs=${GOTARIO_WEB_JOBS:-$(($(nproc) < 4 ? $(nproc) : 4))}
low=(nice -n "${GOTARIO_WEB_NICE:-15}")

say() { echo "web.sh: $*"; }

# The Debian 13 packages the build needs, with the versions that name the
# cache.
install_toolchain() {
    scripts/install-deps.sh web-toolchain
    # The source packages come from the same archive as the binary ones.
    if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/gotario-web-sources.list
        apt-get update -qq
    fi
}

# A library counts as built once the file its users link is where they look.
installed() {  # installed NAME FILE
    [ -f "$2" ] || { echo "web.sh: $1 built, but $2 is missing" >&2; exit 1; }
}

# The cache folder of one library: NAME-VERSION-emscripten-VERSION-OPTIONS.
cache_key() {  # cache_key NAME VERSION OPTIONS...
    local name=$1 version=$2
    shift 2
    echo "$name-$version-emscripten-$emscripten_version-$(printf '%s\n' "$@" | sha256sum | cut -c1-12)"
}

# Unpacks Debian 13's source package of PACKAGE at VERSION into a fresh
# folder WORK and prints the folder it made. The archive does not serve every
# package's .dsc: without one, the original tarball is unpacked and Debian's
# patches applied from its debian tarball where that is served; SOURCE in the
# folder says which.
fetch_source() {  # fetch_source PACKAGE VERSION WORK
    local package=$1 version=$2 work=$3 uri file size hash dir files
    # What an interrupted run unpacked is used again.
    if [ -f "$work/.unpacked" ]; then
        cat "$work/.unpacked"
        return 0
    fi
    rm -rf "$work" && mkdir -p "$work"
    # Asked first: once apt-get source has fetched a file, it no longer lists it.
    files=$(cd "$work" && apt-get source --print-uris -qq "$package=$version")
    if (cd "$work" && apt-get source -qq "$package=$version" >"$work/apt-source.log" 2>&1); then
        dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -1)
        echo "Debian's source package $package $version (.dsc, patches applied by dpkg-source)" >"$dir/SOURCE"
        echo "$dir" | tee "$work/.unpacked"
        return 0
    fi
    local orig="" debian=""
    while read -r uri file size hash; do
        uri=${uri//\'/}
        case "$file" in *.dsc) continue ;; esac
        if /usr/lib/apt/apt-helper -qq download-file "$uri" "$work/$file" "$hash" </dev/null >>"$work/apt-source.log" 2>&1; then
            case "$file" in *.orig.tar.*) orig=$work/$file ;; *.debian.tar.*) debian=$work/$file ;; esac
        fi
    done <<<"$files"
    if [ -z "$orig" ]; then
        echo "web.sh: neither the source package $package $version nor its original tarball could be fetched" \
             "from Debian 13's archive:" >&2
        tail -5 "$work/apt-source.log" >&2
        exit 1
    fi
    dir=$work/$package
    mkdir -p "$dir"
    tar -xf "$orig" -C "$dir" --strip-components=1
    if [ -n "$debian" ]; then
        tar -xf "$debian" -C "$dir"
        if [ -f "$dir/debian/patches/series" ]; then
            local patch
            while read -r patch _; do
                [ -n "$patch" ] && [ "${patch#\#}" = "$patch" ] || continue
                patch -d "$dir" -p1 -s <"$dir/debian/patches/$patch" >/dev/null
            done <"$dir/debian/patches/series"
        fi
        echo "$package $version: its .dsc is not served; the original tarball with Debian's patches" >"$dir/SOURCE"
    else
        echo "$package $version: neither its .dsc nor its debian tarball is served; the original tarball alone" >"$dir/SOURCE"
    fi
    echo "web.sh: $(cat "$dir/SOURCE")" >&2
    echo "$dir" | tee "$work/.unpacked"
}

# True when the prefix folder is complete, or restored so from a prebuilt
# archive of exactly that name (scripts/prebuilt.sh).
ready() {  # ready FOLDER
    [ -e "$1/.complete" ] || scripts/prebuilt.sh restore web "$cache" "$(basename "$1")"
}

source_version() {  # source_version PACKAGE: the version apt-get source fetches
    apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1
}

# zlib: its CMake build wants win32/zlib1.rc, which Debian's tarball lacks; its
# own configure script makes the static library.
build_zlib() {
    local version key
    version=$(source_version zlib)
    key=$(cache_key zlib "$version" static)
    zlib=$cache/$key
    ready "$zlib" && return 0
    say "building zlib $version for WebAssembly"
    local src
    src=$(fetch_source zlib "$version" "$cache/scratch/zlib")
    (cd "$src" && emconfigure ./configure --static --prefix="$zlib" >"$cache/scratch/zlib.log" 2>&1 \
        && "${low[@]}" emmake make -j"$jobs" install >>"$cache/scratch/zlib.log" 2>&1) \
        || { tail -30 "$cache/scratch/zlib.log" >&2; say "zlib did not build (log: $cache/scratch/zlib.log)" >&2; exit 1; }
    installed zlib "$zlib/lib/libz.a"
    rm -rf "$cache/scratch/zlib"
    touch "$zlib/.complete"
}

build_libpng() {
    local version key src
    version=$(source_version libpng1.6)
    key=$(cache_key libpng "$version" static "$(basename "$zlib")")
    libpng=$cache/$key
    ready "$libpng" && return 0
    say "building libpng $version for WebAssembly"
    src=$(fetch_source libpng1.6 "$version" "$cache/scratch/libpng")
    # No SIMD: the browser's WebAssembly has none of libpng's kinds.
    "${low[@]}" emcmake cmake -S "$src" -B "$cache/scratch/libpng/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$libpng" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_TOOLS=OFF \
        -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
        -DZLIB_INCLUDE_DIR="$zlib/include" -DZLIB_LIBRARY="$zlib/lib/libz.a" >"$cache/scratch/libpng.log" 2>&1 \
        && "${low[@]}" cmake --build "$cache/scratch/libpng/build" -j"$jobs" >>"$cache/scratch/libpng.log" 2>&1 \
        && cmake --install "$cache/scratch/libpng/build" >>"$cache/scratch/libpng.log" 2>&1 \
        || { tail -30 "$cache/scratch/libpng.log" >&2; say "libpng did not build (log: $cache/scratch/libpng.log)" >&2; exit 1; }
    installed libpng "$libpng/lib/libpng16.a"
    rm -rf "$cache/scratch/libpng"
    touch "$libpng/.complete"
}

build_libjpeg() {
    local version key src
    version=$(source_version libjpeg-turbo)
    key=$(cache_key libjpeg-turbo "$version" static nosimd)
    libjpeg=$cache/$key
    ready "$libjpeg" && return 0
    say "building libjpeg-turbo $version for WebAssembly"
    src=$(fetch_source libjpeg-turbo "$version" "$cache/scratch/libjpeg")
    "${low[@]}" emcmake cmake -S "$src" -B "$cache/scratch/libjpeg/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$libjpeg" -DCMAKE_INSTALL_LIBDIR="$libjpeg/lib" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
        -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF >"$cache/scratch/libjpeg.log" 2>&1 \
        && "${low[@]}" cmake --build "$cache/scratch/libjpeg/build" -j"$jobs" >>"$cache/scratch/libjpeg.log" 2>&1 \
        && cmake --install "$cache/scratch/libjpeg/build" >>"$cache/scratch/libjpeg.log" 2>&1 \
        || { tail -30 "$cache/scratch/libjpeg.log" >&2; say "libjpeg-turbo did not build (log: $cache/scratch/libjpeg.log)" >&2; exit 1; }
    installed libjpeg-turbo "$libjpeg/lib/libjpeg.a"
    rm -rf "$cache/scratch/libjpeg"
    touch "$libjpeg/.complete"
}

# Qt for WebAssembly, static and single-threaded, with only what the program
# uses, and compiled for size: every byte of it is downloaded on a pupil's
# first visit.
qt_options=(-platform wasm-emscripten -qt-host-path /usr -release -static -optimize-size
            -no-feature-network -no-feature-sql -no-feature-dbus -no-feature-xml -no-feature-testlib
            -no-feature-printsupport -no-feature-concurrent -no-icu -no-fontconfig -qt-freetype -qt-harfbuzz
            -qt-pcre -system-zlib -system-libpng -no-libjpeg -no-gif -no-feature-zstd -no-feature-pdf
            -no-feature-sessionmanager -nomake examples -nomake tests)
# The window is painted, with push buttons and message boxes, in the Fusion
# style; none of the other widgets, dialogs or Qt's style sheets is used, nor
# the file types, calendars and text formats below. Leaving them out keeps
# their code, and what the style and accessibility layers keep for them, out
# of the program; the widgets a message box needs (label, check box, dialog,
# button box) stay.
qt_options+=(-no-feature-itemviews -no-feature-graphicsview -no-feature-textedit -no-feature-mdiarea
             -no-feature-mainwindow -no-feature-dockwidget -no-feature-toolbar -no-feature-menubar
             -no-feature-statusbar -no-feature-splitter -no-feature-tabwidget -no-feature-toolbox
             -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-spinbox -no-feature-dial
             -no-feature-lcdnumber -no-feature-keysequenceedit -no-feature-commandlinkbutton
             -no-feature-splashscreen -no-feature-colordialog -no-feature-filedialog -no-feature-fontdialog
             -no-feature-wizard -no-feature-progressdialog -no-feature-inputdialog -no-feature-errormessage
             -no-feature-style-stylesheet -no-feature-textodfwriter -no-feature-textmarkdownreader
             -no-feature-textmarkdownwriter -no-feature-movie -no-feature-systemtrayicon
             -no-feature-undocommand -no-feature-undostack -no-feature-undogroup -no-feature-mimetype
             -no-feature-jalalicalendar -no-feature-islamiccivilcalendar -no-feature-sharedmemory
             -no-feature-systemsemaphore -no-feature-imageformat_bmp -no-feature-imageformat_ppm)
# Qt's configure and its toolchain find emscripten as an emsdk folder's
# .emscripten names it, relative to that folder; Debian's emscripten is no
# emsdk, and a folder that links to it and names it stands in for one. Made
# for every build: a Qt restored from a prebuilt archive needs it too.
emsdk_stand_in() {
    mkdir -p "$cache/emsdk"
    ln -sfn /usr/share/emscripten "$cache/emsdk/emscripten"
    echo "EMSCRIPTEN_ROOT = 'emscripten'" >"$cache/emsdk/.emscripten"
}

build_qt() {
    local version key src work=$cache/scratch/qt
    version=$(source_version qt6-base)
    key=$(cache_key qt "$version" "${qt_options[@]}" "$(basename "$zlib")" "$(basename "$libpng")")
    qt=$cache/$key
    ready "$qt" && return 0
    say "building Qt $version for WebAssembly (the long part: about 20 minutes on 4 cores)"
    local started=$SECONDS
    src=$(fetch_source qt6-base "$version" "$work")
    rm -rf "$work/build" && mkdir -p "$work/build"
    (cd "$work/build" && EMSDK=$cache/emsdk "${low[@]}" "$src/configure" -prefix "$qt" "${qt_options[@]}" -- \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DZLIB_INCLUDE_DIR="$zlib/include" -DZLIB_LIBRARY="$zlib/lib/libz.a" \
        -DPNG_PNG_INCLUDE_DIR="$libpng/include" -DPNG_LIBRARY="$libpng/lib/libpng16.a" \
        >"$cache/scratch/qt-configure.log" 2>&1) \
        || { tail -40 "$cache/scratch/qt-configure.log" >&2; say "Qt's configure failed (log: $cache/scratch/qt-configure.log)" >&2; exit 1; }
    (cd "$work/build" && "${low[@]}" cmake --build . --parallel "$jobs" >"$cache/scratch/qt-build.log" 2>&1 \
        && cmake --install . >>"$cache/scratch/qt-build.log" 2>&1) \
        || { grep -m5 -B2 -A8 'error' "$cache/scratch/qt-build.log" >&2; tail -20 "$cache/scratch/qt-build.log" >&2
             say "Qt did not build (log: $cache/scratch/qt-build.log)" >&2; exit 1; }
    installed Qt "$qt/bin/qt-cmake"
    rm -rf "$work"
    touch "$qt/.complete"
    say "Qt for WebAssembly took $((SECONDS - started)) s"
}

# The program: the picture encoder built for this machine first (the build
# runs it), then the program for WebAssembly, and its files gathered in
# build/web/ with brotli and gzip copies of the large ones.
build_program() {
    local host=$checkout/build/web-host wasm=$checkout/build/web-wasm out=$checkout/build/web
    cmake -S "$checkout" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGOTARIO_TESTS=OFF >/dev/null
    "${low[@]}" cmake --build "$host" --target picture-encoder -j"$jobs"
    # A build folder made with another Qt keeps that Qt's toolchain: it is
    # made anew.
    if [ -f "$wasm/CMakeCache.txt" ] && ! grep -qF "$qt/" "$wasm/CMakeCache.txt"; then
        rm -rf "$wasm"
    fi
    # Debian's Qt packages switch the automatic linking of static plugins off;
    # without it the page has no platform plugin and ends at once.
    # The program is compiled and linked for size (-Oz, which the link hands
    # on to wasm-opt), as Qt is: a first visit downloads all of it, and the
    # time it takes is the network's, not the code's.
    # GOTARIO_WEB_PROGRAM_OPTIONS adds options of the program's own configure
    # (say -DGOTARIO_CARRIED_FONTS=OFF) to try them.
    local options
    read -r -a options <<<"${GOTARIO_WEB_PROGRAM_OPTIONS:-}"
    EMSDK=$cache/emsdk "$qt/bin/qt-cmake" -S "$checkout" -B "$wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DGOTARIO_TESTS=OFF -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" \
        -DGOTARIO_WEB_PAGE_DIR="$out" \
        "${options[@]}" \
        -DGOTARIO_HOST_PICTURE_ENCODER="$host/tools/picture-encoder" \
        -DZLIB_INCLUDE_DIR="$zlib/include" -DZLIB_LIBRARY="$zlib/lib/libz.a" \
        -DPNG_PNG_INCLUDE_DIR="$libpng/include" -DPNG_LIBRARY="$libpng/lib/libpng16.a" \
        -DJPEG_INCLUDE_DIR="$libjpeg/include" -DJPEG_LIBRARY="$libjpeg/lib/libjpeg.a" >/dev/null
    "${low[@]}" cmake --build "$wasm" --target gotario -j"$jobs"
    # The program's build gathers its page, the program and Qt's loader in
    # $out (GOTARIO_WEB_PAGE_DIR); Qt's logo was copied there by older builds.
    rm -f "$out/qtlogo.svg"
    local file name
    # Compressed anew only when the file changed: brotli's best takes a minute
    # on the program. GOTARIO_WEB_COMPRESS=0 leaves the copies out while
    # developing (a server then sends the files as they are).
    [ "${GOTARIO_WEB_COMPRESS:-1}" = 0 ] && return 0
    for name in gotario.js gotario.wasm qtloader.js; do
        file=$out/$name
        [ -f "$file.br" ] && ! [ "$file" -nt "$file.br" ] || "${low[@]}" brotli -f -k -q 11 "$file"
        [ -f "$file.gz" ] && ! [ "$file" -nt "$file.gz" ] || "${low[@]}" gzip -f -k -9 "$file"
    done
}

inside() {
    local started=$SECONDS
    install_toolchain
    emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
    cache=${GOTARIO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gotario-web}
    mkdir -p "$cache/scratch"
    say "the packages took $((SECONDS - started)) s"
    started=$SECONDS
    emsdk_stand_in
    build_zlib
    build_libpng
    build_libjpeg
    build_qt
    say "the libraries and Qt took $((SECONDS - started)) s"
    [ "${1:-}" != --libraries ] || return 0
    started=$SECONDS
    build_program
    say "the program took $((SECONDS - started)) s"
    ls -l "$checkout/build/web"
}

# The tests run on this machine, beside the build: headless Chromium drives the
# page, and the Linux renderer of this machine's own build draws the frames
# the page is compared with (GOTARIO_HOST_BUILD's, when it is given). Each tests/web/*_test.py is run as
#   TEST WEB-FOLDER RENDERER OUT-FOLDER
run_tests() {
    local render=$checkout/build/web-render failed=0 test name
    scripts/install-deps.sh build web
    # GOTARIO_HOST_BUILD names a build tree of this machine's that has the
    # renderer (the test command's own); otherwise it is built here.
    if [ -n "${GOTARIO_HOST_BUILD:-}" ]; then
        render=$(realpath -m "$GOTARIO_HOST_BUILD")
    else
        cmake -S "$checkout" -B "$render" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGOTARIO_TESTS=OFF >/dev/null
    fi
    "${low[@]}" cmake --build "$render" --target gotario-render -j"$jobs"
    # A test that imports another leaves no compiled copy in the checkout.
    export PYTHONDONTWRITEBYTECODE=1
    for test in tests/web/*_test.py; do
        name=$(basename "$test" .py)
        say "$name"
        mkdir -p "build/web-test/$name"
        if "$test" build/web "$render/tools/gotario-render" "build/web-test/$name"; then
            say "$name passed"
        else
            say "$name FAILED" >&2
            failed=1
        fi
    done
    return $failed
}

test=0
libraries=()
case "${1:-}" in
    "") ;;
    --test) test=1 ;;
    --libraries) libraries=(--libraries) ;;
    --inside) shift; inside "$@"; exit ;;
    *) echo "usage: scripts/web.sh [--test | --libraries]" >&2; exit 2 ;;
esac

if [ "$(. /etc/os-release 2>/dev/null && echo "${ID:-}${VERSION_ID:-}")" = debian13 ]; then
    "$0" --inside "${libraries[@]}"
else
    # The chroot starts its commands in a clean environment: the build's
    # settings are handed in.
    settings=()
    # The archives are read inside the chroot at the path they have here.
    [ -z "${GOTARIO_PREBUILT:-}" ] || GOTARIO_PREBUILT=$(realpath -m "$GOTARIO_PREBUILT")
    for name in GOTARIO_WEB_JOBS GOTARIO_WEB_NICE GOTARIO_WEB_CACHE GOTARIO_WEB_COMPRESS GOTARIO_WEB_PROGRAM_OPTIONS \
                GOTARIO_PREBUILT; do
        [ -z "${!name+set}" ] || settings+=("$name=${!name}")
    done
    GOTARIO_DEBIAN13_ROOT=${GOTARIO_WEB_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/gotario-web/root} \
        scripts/debian13-chroot.sh env "${settings[@]}" scripts/web.sh --inside "${libraries[@]}"
fi
[ "$test" = 0 ] || run_tests
