#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/prebuilt.sh restores a library's prefix folder only from an archive
# named as the folder, whose checksum holds and which holds that one
# complete folder; anything else is left for the build. What `pack` writes
# is what `restore` takes, byte for byte the same from the same folders.
#   prebuilt_test.sh PATH/TO/prebuilt.sh
set -euo pipefail
prebuilt=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
source "$(dirname "$(realpath "$0")")/lib/checks.sh"

name=qt-6.4.2+dfsg-10-0123456789ab
# A cache as the builds leave it: a complete prefix, and one a build left half-way.
make_cache() {  # make_cache DIR
    mkdir -p "$1/$name/lib" "$1/libpng-1.6-halfway/lib"
    echo library >"$1/$name/lib/libQt6Core.a"
    touch "$1/$name/.complete"
    echo partial >"$1/libpng-1.6-halfway/lib/libpng16.a"
}
make_cache "$work/cache"
GOTARIO_WINDOWS_CACHE=$work/cache GOTARIO_WEB_ROOT=$work/no-chroot "$prebuilt" pack "$work/archives" 2>/dev/null
restore() {  # restore ARCHIVES CACHE: status of restoring $name
    GOTARIO_PREBUILT=$1 "$prebuilt" restore windows "$2" "$name" 2>"$work/said"
}

check "pack writes one archive for each complete folder, and its sum" \
    test "$(cd "$work/archives/windows" && ls)" = "$(printf '%s\n' SHA256SUMS "$name.tar.zst")"
check "the archive holds the one folder as its top entry" \
    test "$(zstd -dc "$work/archives/windows/$name.tar.zst" | tar -t | cut -d/ -f1 | sort -u)" = "$name"
mv "$work/archives" "$work/first"
GOTARIO_WINDOWS_CACHE=$work/cache GOTARIO_WEB_ROOT=$work/no-chroot "$prebuilt" pack "$work/archives" 2>/dev/null
check "packing the same folders again makes the same bytes" \
    cmp "$work/first/windows/$name.tar.zst" "$work/archives/windows/$name.tar.zst"

check "a good archive is restored" restore "$work/archives" "$work/restored"
check "the restored folder holds what was packed" cmp "$work/cache/$name/lib/libQt6Core.a" "$work/restored/$name/lib/libQt6Core.a"
check "and nothing beside it" test "$(ls -A "$work/restored")" = "$name"

# Each case: what is done to a copy of the archives, and the build is left to do the rest.
refused() {  # refused WHAT COMMAND...: after COMMAND on a fresh copy, nothing is restored
    local what=$1
    shift
    rm -rf "$work/bad" "$work/bad-cache" && cp -r "$work/archives" "$work/bad"
    (cd "$work/bad/windows" && "$@")
    if restore "$work/bad" "$work/bad-cache"; then
        echo "       restored although $what"
        return 1
    fi
    [ ! -e "$work/bad-cache/$name" ] || { echo "       left $work/bad-cache/$name although $what"; return 1; }
    grep -q "building $name" "$work/said" || { echo "       said: $(cat "$work/said")"; return 1; }
}
corrupt() { printf 'x' | dd of="$name.tar.zst" bs=1 seek=100 conv=notrunc 2>/dev/null; }
wrong_sum() { sed -i 's/^./0/' SHA256SUMS; }
unlisted() { : >SHA256SUMS; }
no_sums() { rm SHA256SUMS; }
other_key() { mv "$name.tar.zst" "${name%-*}-ba9876543210.tar.zst"; sed -i "s/$name/${name%-*}-ba9876543210/" SHA256SUMS; }
two_folders() {
    mkdir -p extra/"$name" extra/stray && touch extra/"$name"/.complete
    tar -C extra -cf - "$name" stray | zstd -q -o "$name.tar.zst" -f
    sha256sum "$name.tar.zst" >SHA256SUMS
}
incomplete() {
    mkdir -p extra/"$name" && tar -C extra -cf - "$name" | zstd -q -o "$name.tar.zst" -f
    sha256sum "$name.tar.zst" >SHA256SUMS
}
check "an archive whose bytes changed is not restored" refused "its bytes changed" corrupt
check "an archive whose sum is wrong is not restored" refused "its sum is wrong" wrong_sum
check "an archive its sums file does not list is not restored" refused "it is not listed" unlisted
check "an archive with no sums file is not restored" refused "there is no SHA256SUMS" no_sums
check "an archive of another key is not restored for this one" refused "its key is another" other_key
check "an archive with more than the folder is not restored" refused "it holds two folders" two_folders
check "an archive of a folder never completed is not restored" refused "its folder is incomplete" incomplete
check "without GOTARIO_PREBUILT nothing is restored" \
    bash -c '! env -u GOTARIO_PREBUILT "$0" restore windows "$1" "$2" 2>/dev/null' "$prebuilt" "$work/none" "$name"

if [ "$failures" -ne 0 ]; then
    echo "$failures prebuilt archive checks failed"
    exit 1
fi
echo "all prebuilt archive checks passed"
