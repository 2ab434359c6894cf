#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Gotario on Debian 13, the current stable release, in the minimal
# chroot of scripts/debian13-chroot.sh (made the first time, reused after),
# with warnings as errors, into build/debian13; the packages it needs are
# installed there by scripts/install-deps.sh, as on a school's new machine.
# With --test it runs there the unit and offscreen tests, the desktop
# integration's (menu entry, listing, installed tree), the accessibility bus's
# and the screen reader's (Orca 48); then it installs the Debian 12 package
# there (GOTARIO_HOST_PACKAGE, or the one the normal build's package test
# left, or a new one from scripts/package.sh), starts it and listens to it with
# Orca; and it makes Debian 13's own package with scripts/package.sh, which
# lintian checks as the package test does on Debian 12.
#   scripts/debian13.sh [--test]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/debian13

# The end-to-end tests under X compare the window to the pixel and the sanitizer
# build repeats the suite: both run on the host's Debian 12, which draws the
# same frame. Debian 13 runs what depends on its own Qt, AT-SPI, Orca and
# AppStream: every unit and offscreen test, and these.
tests_on_debian13='^(startup_at_.*|window_test_.*|desktop_entry|metainfo|install_tree|accessibility|screen_reader)$'

inside() {
    local mode=$1 status=0 started
    started=$SECONDS
    scripts/install-deps.sh test
    echo "debian13.sh: the packages took $((SECONDS - started)) s"
    started=$SECONDS
    cmake --preset test -B "$build" -DGOTARIO_WERROR=ON >/dev/null
    cmake --build "$build"
    echo "debian13.sh: the build took $((SECONDS - started)) s"
    [ "$mode" = --test ] || return 0

    started=$SECONDS
    # The unit and offscreen tests are those gtest lists, by their suites' names.
    ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 600 \
        -R "$tests_on_debian13|^[A-Za-z/]+\\.[A-Za-z]" -E '^debian_package$' || status=1
    echo "debian13.sh: the tests took $((SECONDS - started)) s"

    started=$SECONDS
    installed_package_test "$2" || status=1
    echo "debian13.sh: the Debian 12 package on Debian 13 took $((SECONDS - started)) s"

    started=$SECONDS
    own_package_test || status=1
    echo "debian13.sh: Debian 13's own package took $((SECONDS - started)) s"
    return "$status"
}

# The Debian 12 package installs with apt, opens its window and speaks.
installed_package_test() {
    local deb=$1 status=0
    echo "debian13.sh: installing the Debian 12 package $deb"
    if ! apt-get install -y -qq --no-install-recommends "$deb" >"$build/install-package.log" 2>&1; then
        cat "$build/install-package.log"
        echo "FAIL - the Debian 12 package does not install on Debian 13"
        return 1
    fi
    echo "ok   - the Debian 12 package installs on Debian 13"
    wm_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/*gotario*.desktop | head -1)
    tests/package/window-test.sh /usr/bin/gotario "$wm_class" || status=1
    tests/a11y/screen_reader_test.sh /usr/bin/gotario "$build/installed-screen-reader" || status=1
    apt-get purge -y -qq gotario >/dev/null 2>&1 || true
    return "$status"
}

# Debian 13's own package, with what lintian says of it.
own_package_test() {
    local deb
    if ! deb=$(scripts/package.sh "$build/package" 2>"$build/package.log" | tail -1) || [ ! -f "$deb" ]; then
        tail -30 "$build/package.log"
        echo "FAIL - scripts/package.sh does not make a package on Debian 13"
        return 1
    fi
    lintian --info --display-info "$deb" >"$build/lintian.log" 2>&1 || true
    grep -E '^[EW]: ' "$build/lintian.log" || true
    # The one warning the README explains: this is no upload to Debian.
    if grep -E '^[EW]: ' "$build/lintian.log" | grep -qv ' initial-upload-closes-no-bugs'; then
        echo "FAIL - lintian on Debian 13 finds more in $deb than on Debian 12"
        return 1
    fi
    echo "ok   - lintian on Debian 13 accepts $deb as on Debian 12"
}

mode=${1:-}
case "$mode" in
    ""|--test) ;;
    --inside) shift; inside "$@"; exit ;;
    *) echo "debian13.sh: unknown option '$mode' (--test runs the tests too)" >&2; exit 2 ;;
esac

started=$SECONDS
host_package=""
if [ "$mode" = --test ]; then
    # The Debian 12 package, inside the checkout so that the chroot sees it.
    mkdir -p "$build"
    if [ -n "${GOTARIO_HOST_PACKAGE:-}" ]; then
        cp "$GOTARIO_HOST_PACKAGE" "$build/"
        host_package=$(realpath "$build/$(basename "$GOTARIO_HOST_PACKAGE")")
    else
        host_package=$(ls build/test/package/packages/gotario_*.deb 2>/dev/null | head -1 || true)
        # One older than the last commit lacks what was committed since.
        if [ -z "$host_package" ] || [ "$(stat -c %Y "$host_package")" -lt "$(git log -1 --format=%ct 2>/dev/null || echo 0)" ]; then
            echo "debian13.sh: making the Debian 12 package (scripts/package.sh)"
            host_package=$(scripts/package.sh build/package | tail -1)
        fi
        host_package=$(realpath "$host_package")
    fi
fi
scripts/debian13-chroot.sh true
echo "debian13.sh: the chroot took $((SECONDS - started)) s"
exec scripts/debian13-chroot.sh scripts/debian13.sh --inside "${mode:-build}" "$host_package"
