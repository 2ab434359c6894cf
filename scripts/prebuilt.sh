#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Archives of the libraries the Windows and web builds make from Debian's
# source packages, so that a fresh machine restores them in seconds instead
# of building Qt twice (most of an hour).
#
#   prebuilt.sh restore KIND CACHE NAME
#       restores the prefix folder CACHE/NAME from $GOTARIO_PREBUILT/KIND/NAME.tar.zst
#       (KIND is windows or web) when that archive exists and its line in
#       $GOTARIO_PREBUILT/KIND/SHA256SUMS holds; exits 0 when it restored the
#       folder, 1 when there was nothing to restore (the caller builds it).
#   prebuilt.sh pack DIR
#       writes DIR/windows/ and DIR/web/ from the caches: one NAME.tar.zst for
#       each complete prefix folder, and SHA256SUMS in each.
#
# An archive is named exactly as its folder, whose name carries the key of the
# library's version, options and compiler, so a prefix made another way is
# never taken: the caller asks only for the name it computed itself.
set -euo pipefail

say() { echo "prebuilt.sh: $*" >&2; }

restore() {  # restore KIND CACHE NAME
    local kind=$1 cache=$2 name=$3
    [ -n "${GOTARIO_PREBUILT:-}" ] || return 1
    local folder=$GOTARIO_PREBUILT/$kind archive=$GOTARIO_PREBUILT/$kind/$name.tar.zst
    [ -f "$archive" ] || { say "no archive $archive; building $name"; return 1; }
    local expected actual
    # The sums file names each archive once, as sha256sum writes it.
    expected=$(awk -v file="$name.tar.zst" '$2 == file || $2 == "*" file { print $1; exit }' \
        "$folder/SHA256SUMS" 2>/dev/null || true)
    if [ -z "$expected" ]; then
        say "$folder/SHA256SUMS does not list $name.tar.zst; building $name"
        return 1
    fi
    actual=$(sha256sum "$archive" | cut -d' ' -f1)
    if [ "$actual" != "$expected" ]; then
        say "$archive does not match its checksum in $folder/SHA256SUMS; building $name"
        return 1
    fi
    command -v zstd >/dev/null || { say "zstd is missing, so $archive cannot be unpacked; building $name"; return 1; }
    # Unpacked beside the cache and moved in whole, so that an interrupted
    # restore never leaves a half folder that looks complete.
    local scratch
    mkdir -p "$cache"
    scratch=$(mktemp -d "$cache/.restore.XXXXXX")
    if ! zstd -dc "$archive" | tar -x -C "$scratch" --no-same-owner; then
        rm -rf "$scratch"
        say "$archive could not be unpacked; building $name"
        return 1
    fi
    # The archive holds that one folder, complete, and nothing beside it.
    if [ "$(ls -A "$scratch")" != "$name" ] || [ ! -f "$scratch/$name/.complete" ]; then
        rm -rf "$scratch"
        say "$archive does not hold the one complete folder $name; building $name"
        return 1
    fi
    rm -rf "${cache:?}/$name"
    mv "$scratch/$name" "$cache/$name"
    rmdir "$scratch"
    say "restored $name from $archive"
}

# The web build's cache lives in its chroot, under the chroot's root user
# (GOTARIO_WEB_CACHE being a path inside the chroot).
web_cache() {
    local chroot=${GOTARIO_WEB_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/gotario-web/root}
    echo "$chroot${GOTARIO_WEB_CACHE:-/root/.cache/gotario-web}"
}

pack_kind() {  # pack_kind CACHE OUT
    local cache=$1 out=$2 complete name
    mkdir -p "$out"
    rm -f "$out"/*.tar.zst "$out/SHA256SUMS"
    for complete in "$cache"/*/.complete; do
        [ -f "$complete" ] || continue
        name=$(basename "$(dirname "$complete")")
        # The same folder gives the same bytes: sorted, no owners, no times.
        tar -C "$cache" --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner -cf - "$name" |
            zstd -q -19 -T0 -o "$out/$name.tar.zst"
        say "packed $out/$name.tar.zst"
    done
    (cd "$out" && ls -- *.tar.zst >/dev/null 2>&1 && sha256sum -- *.tar.zst >SHA256SUMS) ||
        say "no complete prefix folder in $cache"
}

pack() {  # pack DIR
    local out=$1
    pack_kind "${GOTARIO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gotario-windows}" "$out/windows"
    pack_kind "$(web_cache)" "$out/web"
}

case "${1:-}" in
    restore) [ $# -eq 4 ] || { say "usage: prebuilt.sh restore KIND CACHE NAME"; exit 2; }; restore "$2" "$3" "$4" ;;
    pack) [ $# -eq 2 ] || { say "usage: prebuilt.sh pack DIR"; exit 2; }; pack "$2" ;;
    *) say "usage: prebuilt.sh restore KIND CACHE NAME | pack DIR"; exit 2 ;;
esac
