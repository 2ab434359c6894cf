#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that Gotario needs and this machine lacks.
#   install-deps.sh build    to build and run the program
#   install-deps.sh package  also to make its Debian package
#   install-deps.sh test     also to run every test, the end-to-end and package ones included
#   install-deps.sh bench    also to run the benchmarks
#   install-deps.sh asan     also to build with clang's sanitizers and run the fuzzers
#   install-deps.sh windows  also to cross-build for Windows, package it and test it under Wine
#   install-deps.sh debian13 also to make the Debian 13 chroot that the program is tested in
#   install-deps.sh web      also to make the web version's Debian 13 chroot and test the page in Chromium
#   install-deps.sh web-toolchain  (on Debian 13) also to build Qt and the program for WebAssembly
set -euo pipefail

# Liberation 2 is fonts-liberation from Debian 13 on; Debian 12 has it as
# fonts-liberation2, its fonts-liberation being the older 1.07.
liberation=fonts-liberation
[ "$(. /etc/os-release 2>/dev/null && echo "${ID:-}${VERSION_ID:-}")" = debian12 ] && liberation=fonts-liberation2
# qt6-translations-l10n has Qt's own catalogues (its buttons' words), which
# the program carries; qt6-tools-dev's LinguistTools and qt6-l10n-tools'
# lrelease and lupdate compile and check the program's catalogues.
build=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libxcb1-dev libjpeg62-turbo-dev libpng-dev zlib1g-dev
       librsvg2-bin "$liberation" fonts-dejavu-core fonts-dejavu-extra qt6-wayland
       qt6-translations-l10n qt6-l10n-tools qt6-tools-dev)
package=(dpkg-dev file binutils git)
test=(googletest libgtest-dev xvfb xdotool imagemagick x11-xserver-utils x11-utils openbox
      dbus at-spi2-core python3-pyatspi libglib2.0-bin
      orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng weston
      desktop-file-utils appstream reuse lintian "${package[@]}")
bench=(libbenchmark-dev libjpeg-turbo-progs time file)
# libclang-rt-dev carries clang's sanitizer runtimes and libFuzzer; llvm the
# symboliser that names the functions in their reports.
asan=(clang libclang-rt-dev llvm)
# The MinGW-w64 cross compilers (the posix flavour, which has std::thread),
# MinGW's zlib, what Debian's source packages of the other libraries need to
# be fetched, unpacked and built (nasm for libjpeg-turbo's SIMD code), NSIS
# for the installer, and Wine to run the tests (with the locales package, from
# which the tests compile the locale of the Windows they run on).
windows=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev
         dpkg-dev xz-utils zstd nasm perl nsis wine64 locales xvfb xdotool imagemagick x11-utils openbox)
# debootstrap makes the minimal Debian 13 that scripts/debian13.sh tests in.
debian13=(debootstrap)
# The web version is built in Debian 13 (scripts/web.sh) and its page is
# driven in headless Chromium through the DevTools protocol.
web=(debootstrap chromium python3 python3-websocket)
# Debian 13's emscripten (LLVM and binaryen with it), and what Debian's source
# packages of zlib, libpng, libjpeg-turbo and Qt need to be fetched and unpacked.
web_toolchain=(emscripten binaryen dpkg-dev xz-utils zstd python3 brotli)

wanted=("${build[@]}")
for group in "$@"; do
    case "$group" in
        build) ;;
        package) wanted+=("${package[@]}") ;;
        test) wanted+=("${test[@]}") ;;
        bench) wanted+=("${test[@]}" "${bench[@]}") ;;
        asan) wanted+=("${test[@]}" "${asan[@]}") ;;
        windows) wanted+=("${windows[@]}") ;;
        debian13) wanted+=("${debian13[@]}") ;;
        web) wanted+=("${web[@]}") ;;
        web-toolchain) wanted+=("${web_toolchain[@]}") ;;
        *) echo "install-deps.sh: unknown group '$group' (build, package, test, bench, asan, windows, debian13, web or web-toolchain)" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing the missing packages: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
