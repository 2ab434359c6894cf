#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A minimal Debian 13 ("trixie") system in a chroot, made once with debootstrap
# and kept outside the checkout, so that later runs (and other builds that want
# a clean Debian 13) reuse it. Runs COMMAND in it, as root, in this checkout:
# the checkout is bind-mounted into the chroot at its own path (and so is its
# git folder when it lies elsewhere, as a worktree's does), so paths, git and
# CMake's caches mean the same inside and out. /proc, /sys, /dev, /dev/pts,
# /dev/shm and /tmp are mounted for Xvfb, D-Bus and apt, and unmounted again
# on exit.
#   debian13-chroot.sh [COMMAND [ARG...]]   an interactive shell without COMMAND
# GOTARIO_PREBUILT, when it names a folder, is mounted read-only at its own path.
# GOTARIO_DEBIAN13_ROOT names the chroot's folder
# (~/.cache/gotario-debian13/root unless given); GOTARIO_DEBIAN13_MIRROR the
# archive (http://deb.debian.org/debian unless given).
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd -P)
root=${GOTARIO_DEBIAN13_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/gotario-debian13/root}
mirror=${GOTARIO_DEBIAN13_MIRROR:-http://deb.debian.org/debian}

# Making a chroot and mounting into it take root.
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        exec sudo -n --preserve-env=GOTARIO_DEBIAN13_ROOT,GOTARIO_DEBIAN13_MIRROR,GOTARIO_PREBUILT \
            GOTARIO_DEBIAN13_ROOT="$root" "$0" "$@"
    fi
    echo "debian13-chroot.sh: making and entering the Debian 13 chroot in $root needs root, and this user" \
         "($(id -un)) is neither root nor allowed to use sudo without a password: run it as root or with sudo." >&2
    exit 1
fi

mkdir -p "$(dirname "$root")"
# One user of the chroot at a time: two would mount over each other, or both
# make it.
exec 9>"$root.lock"
if ! flock -n 9; then
    echo "debian13-chroot.sh: $root is in use by another run; waiting for it."
    flock 9
fi

if [ ! -e "$root/.gotario-complete" ]; then
    command -v debootstrap >/dev/null || "$checkout/scripts/install-deps.sh" debian13
    if ! debootstrap --help >/dev/null 2>&1 || [ ! -e /usr/share/debootstrap/scripts/trixie ]; then
        echo "debian13-chroot.sh: this machine's debootstrap does not know Debian 13 (trixie); update it." >&2
        exit 1
    fi
    # A probe first, for a clear sentence when the archive cannot be reached.
    host=$(sed -E 's|^[a-z]+://([^/:]+).*|\1|' <<<"$mirror")
    port=$(sed -nE 's|^[a-z]+://[^/:]+:([0-9]+).*|\1|p' <<<"$mirror")
    case "$mirror" in https://*) port=${port:-443} ;; *) port=${port:-80} ;; esac
    if [[ "$mirror" == http*://* ]] && ! (exec 3<>"/dev/tcp/$host/$port") 2>/dev/null; then
        echo "debian13-chroot.sh: the Debian archive $mirror cannot be reached from this machine, so the" \
             "Debian 13 chroot cannot be made: connect it to the network, or set GOTARIO_DEBIAN13_MIRROR to a" \
             "mirror it reaches." >&2
        exit 1
    fi
    echo "debian13-chroot.sh: making a minimal Debian 13 in $root (a few minutes, once)"
    partial="$root.partial"
    # Never into what an interrupted run left mounted there (the checkout, /dev).
    if findmnt -rn -o TARGET | grep -qE "^($root|$partial)/"; then
        echo "debian13-chroot.sh: an earlier run left file systems mounted in $root or $partial;" \
             "unmount them (findmnt | grep gotario-debian13) before it is made again." >&2
        exit 1
    fi
    rm -rf --one-file-system "$partial"
    if ! debootstrap --variant=minbase trixie "$partial" "$mirror" >"$root.debootstrap.log" 2>&1; then
        echo "debian13-chroot.sh: debootstrap could not make Debian 13 from $mirror; the end of its log" \
             "($root.debootstrap.log):" >&2
        tail -n 15 "$root.debootstrap.log" >&2
        [ -f "$partial/debootstrap/debootstrap.log" ] && tail -n 15 "$partial/debootstrap/debootstrap.log" >&2
        exit 1
    fi
    # Services never start inside the chroot when packages are installed.
    printf '#!/bin/sh\nexit 101\n' >"$partial/usr/sbin/policy-rc.d"
    chmod 755 "$partial/usr/sbin/policy-rc.d"
    # Names resolve inside the chroot as they do here.
    cp -L /etc/resolv.conf "$partial/etc/resolv.conf" 2>/dev/null || true
    rm -rf --one-file-system "$root"
    mv "$partial" "$root"
    touch "$root/.gotario-complete"
fi
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# Everything mounted is taken down again, the last first, however this ends.
mounted=()
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null \
            || echo "debian13-chroot.sh: could not unmount ${mounted[i]}" >&2
    done
}
trap unmount_all EXIT
trap 'exit 130' INT TERM
mount_in() {  # mount_in TARGET MOUNT-ARGUMENTS...
    local target="$root$1"
    shift
    mkdir -p "$target"
    mountpoint -q "$target" && return 0
    mount "$@" "$target"
    mounted+=("$target")
}
mount_in /proc -t proc proc
mount_in /sys --bind /sys
mount_in /dev --bind /dev
mount_in /dev/pts --bind /dev/pts
mount_in /dev/shm --bind /dev/shm
mount_in /tmp --bind /tmp
mount_in "$checkout" --bind "$checkout"
git_dir=$(git -C "$checkout" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
if [ -n "$git_dir" ] && [ -d "$git_dir" ] && [[ "$git_dir" != "$checkout"/* ]]; then
    mount_in "$git_dir" --bind "$git_dir"
fi

# The prebuilt libraries' archives, read-only at their own path, for a build
# inside that restores them (scripts/prebuilt.sh).
if [ -n "${GOTARIO_PREBUILT:-}" ] && [ -d "$GOTARIO_PREBUILT" ]; then
    prebuilt=$(realpath "$GOTARIO_PREBUILT")
    mount_in "$prebuilt" --bind "$prebuilt"
    mount -o remount,bind,ro "$root$prebuilt" 2>/dev/null || true
fi

[ $# -gt 0 ] || set -- bash -i
# A clean environment, but for a release date that was given.
environment=(HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive
             PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
[ -z "${SOURCE_DATE_EPOCH:-}" ] || environment+=(SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH")
status=0
chroot "$root" /usr/bin/env -i "${environment[@]}" /bin/bash -c 'cd "$0" && exec "$@"' "$checkout" "$@" || status=$?
exit "$status"
