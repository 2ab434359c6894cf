#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed tree: `cmake --install` into a scratch DESTDIR puts down
# exactly the expected files, named by the one desktop-entry id, with icons of
# the sizes their folders say, and the program started from there opens its
# window, with the class its desktop entry names (window-test.sh).
#   install-test.sh BUILD_DIR FILE_LIST APP_ID VERSION DROP_SVG
# DROP_SVG is the unpadded picture the icons are made from.
set -euo pipefail

build=$1 file_list=$2 app_id=$3 version=$4 drop=$5
for tool in identify convert rsvg-convert readelf; do
    command -v "$tool" >/dev/null || { echo "'$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
source "$(dirname "$(realpath "$0")")/../lib/checks.sh"
is() { [ "$1" = "$2" ] || { echo "       got '$1', expected '$2'"; return 1; }; }

root="$work/root"
if ! DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL - cmake --install $build did not finish"
    exit 1
fi
usr="$root/usr"

# --- the files ------------------------------------------------------------
(cd "$root" && find . ! -type d -printf '%P\n' | sort) >"$work/installed"
grep -v -e '^#' -e '^$' "$file_list" | sort >"$work/expected"
same_files() {
    diff -u --label expected --label installed "$work/expected" "$work/installed" && return 0
    echo "       (+ installed but not expected, - expected but not installed)"
    return 1
}
check "the install puts down exactly the files of $(basename "$file_list")" same_files

desktop="$usr/share/applications/$app_id.desktop"
metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
entry() { sed -n "s/^$1=//p" "$desktop"; }
tag() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo" | head -1; }
check "the menu entry's icon is the id" is "$(entry Icon)" "$app_id"
check "the menu entry starts the installed program" test -x "$usr/bin/$(entry Exec)"
check "the listing's id is the id" is "$(tag id)" "$app_id"
check "the listing launches the menu entry" is "$(tag launchable)" "$app_id.desktop"
check "the listing's program is installed" test -x "$usr/bin/$(tag binary)"
check "the listing's release is the project's version" \
    is "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo")" "$version"
check "the manual page carries the version" grep -q "\"Gotario $version\"" <(gzip -dc "$usr/share/man/man6/gotario.6.gz")
check "...and so does the Spanish one" grep -q "\"Gotario $version\"" <(gzip -dc "$usr/share/man/es/man6/gotario.6.gz")
check "...which is written in Spanish" grep -q '^\.SH DESCRIPCIÓN' <(gzip -dc "$usr/share/man/es/man6/gotario.6.gz")

# --- the icons -------------------------------------------------------------
icon_is_square_and_clear() {  # FILE SIZE: the size asked for, and a transparent corner
    local size corner
    size=$(identify -format '%wx%h' "$1") || return 1
    is "$size" "$2x$2" || return 1
    corner=$(convert "$1" -format '%[fx:int(255*p{0,0}.a)]' info:) || return 1
    is "$corner" 0
}
for size in 16 22 24 32 48 64 128 256 512; do
    check "the ${size}x${size} icon is $size pixels square with a clear background" \
        icon_is_square_and_clear "$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" "$size"
done
svg_is_square() {
    rsvg-convert --output="$work/scalable.png" "$usr/share/icons/hicolor/scalable/apps/$app_id.svg" || return 1
    local size
    size=$(identify -format '%wx%h' "$work/scalable.png") || return 1
    [ "${size%x*}" = "${size#*x}" ] || { echo "       the scalable icon is $size"; return 1; }
}
check "the scalable icon is square" svg_is_square
# The opaque part's box, WIDTHxHEIGHT+X+Y.
drawn_box() { convert "$1" -alpha extract -threshold 50% -format '%@' info:; }
drop_kept_and_centred() {  # the drop in its own proportions, in the middle of the square
    rsvg-convert --output="$work/drop.png" "$drop" || return 1
    local own icon
    own=$(drawn_box "$work/drop.png") && icon=$(drawn_box "$1") || return 1
    awk -v own="$own" -v icon="$icon" -v side="$2" 'BEGIN {
        split(own, o, /[x+]/); split(icon, i, /[x+]/)
        ratio = (i[1] / i[2]) / (o[1] / o[2]); centre = i[3] + i[1] / 2
        if (ratio < 0.98 || ratio > 1.02) { printf "       the drop is %s in the icon, %s in its picture\n", icon, own; exit 1 }
        if (centre < side / 2 - 3 || centre > side / 2 + 3) { printf "       the drop, %s, is not centred\n", icon; exit 1 }
    }'
}
check "the 512 x 512 icon shows the drop in its own proportions, centred" \
    drop_kept_and_centred "$usr/share/icons/hicolor/512x512/apps/$app_id.png" 512

# --- the program, from its installed place ---------------------------------
no_build_tree_path() {
    ! readelf -d "$usr/bin/gotario" | grep -E 'R(UN)?PATH' | grep -F "$(realpath "$build")"
}
check "the installed program looks for no library in the build tree" no_build_tree_path

check "the installed program opens its window" \
    "$(dirname "$0")/window-test.sh" "$usr/bin/gotario" "$(entry StartupWMClass)"

if [ "$failures" -ne 0 ]; then
    echo "$failures install checks failed"
    exit 1
fi
echo "all install checks passed"
