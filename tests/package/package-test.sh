#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as scripts/package.sh makes it: lintian finds no error
# and no warning other than those docs/packaging.md explains, and the package
# holds exactly the installed files plus its copyright and changelog, a
# stripped program that starts, the project's version and the dependencies the
# program needs, built with Debian's flags and full hardening; and a second
# build in a fresh tree elsewhere makes the same bytes (on a small machine,
# the same tree packaged again).
#   package-test.sh SOURCE_DIR BUILD_DIR VERSION FILE_LIST...
set -euo pipefail

source_dir=$1 build=$2 version=$3
shift 3
file_lists=("$@")
for tool in lintian dpkg-deb file; do
    command -v "$tool" >/dev/null || { echo "'$tool' is not installed (scripts/install-deps.sh test)"; exit 1; }
done

work=$(mktemp -d)
again="$build-again"
trap 'rm -rf "$work" "$again"' EXIT

failures=0
source "$(dirname "$(realpath "$0")")/../lib/checks.sh"
is() { [ "$1" = "$2" ] || { echo "       got '$1', expected '$2'"; return 1; }; }

# From a clean tree, as the second build is: a package tree kept from the
# builds of earlier commits made different bytes from a clean one.
rm -rf "$build"
if ! "$source_dir/scripts/package.sh" "$build" >"$work/package.log" 2>&1; then
    tail -40 "$work/package.log"
    echo "FAIL - scripts/package.sh did not make the package"
    exit 1
fi
deb=$(tail -1 "$work/package.log")
echo "package: $deb"

# --- flags -----------------------------------------------------------------
# Debian's -O2 is the last optimisation on every compile: no build type's -O3 after it.
only_debians_optimisation() {
    /usr/bin/python3 - "$build/compile_commands.json" <<'PY'
import json, re, sys
bad = [c["file"] for c in json.load(open(sys.argv[1])) if re.findall(r" -O(\S*)", c["command"])[-1:] != ["2"]]
print("".join(f"       {f}\n" for f in bad), end="")
sys.exit(1 if bad else 0)
PY
}
check "every compile is optimised as Debian's -O2 says, no more" only_debians_optimisation
check "the program binds all its symbols at start (-z now)" \
    grep -q 'BIND_NOW' <(readelf -d "$build/app/gotario" 2>/dev/null || true)

# --- lintian ---------------------------------------------------------------
# Warnings docs/packaging.md explains under "What lintian says": this package
# is not an upload to Debian, so it closes no request-for-packaging bug.
explained_warnings=(initial-upload-closes-no-bugs)
lintian --info --display-info "$deb" >"$work/lintian.log" 2>&1 || true
grep -E '^[EWI]: ' "$work/lintian.log" || true
no_lintian_errors() { ! grep -q '^E: ' "$work/lintian.log"; }
unexplained_warnings() {
    local tag found=0
    for tag in $(sed -n 's/^W: [^ ]* \([^ ]*\).*/\1/p' "$work/lintian.log" | sort -u); do
        printf '%s\n' "${explained_warnings[@]}" | grep -qx "$tag" || { echo "       $tag"; found=1; }
    done
    return "$found"
}
check "lintian reports no error" no_lintian_errors
check "lintian reports no warning docs/packaging.md does not explain" unexplained_warnings

# --- contents --------------------------------------------------------------
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort >"$work/packaged"
cat "${file_lists[@]}" | grep -v -e '^#' -e '^$' | sort >"$work/expected"
same_files() {
    diff -u --label expected --label packaged "$work/expected" "$work/packaged" && return 0
    echo "       (+ packaged but not expected, - expected but not packaged)"
    return 1
}
check "the package holds exactly the expected files" same_files

dpkg-deb -x "$deb" "$work/root"
check "the program is stripped" grep -q ', stripped' <(file -L "$work/root/usr/bin/gotario")
# Built with Debian's hardening flags, which the test build lacks: it must still start.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$work"/root/usr/share/applications/*.desktop)
check "the packaged program opens its window" \
    "$(dirname "$0")/window-test.sh" "$work/root/usr/bin/gotario" "$wm_class"
check "the copyright file is in the machine-readable format" \
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    <(head -1 "$work/root/usr/share/doc/gotario/copyright")
check "the changelog's latest entry is this version" \
    grep -q "^gotario ($version-[0-9]*) " <(gzip -dc "$work/root/usr/share/doc/gotario/changelog.Debian.gz" | head -1)

# --- control fields --------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
check "the package is named gotario" is "$(field Package)" gotario
check "its version is the project's" grep -qx "$version-[0-9]*" <<<"$(field Version)"
check "its section is education" is "$(field Section)" education
check "its maintainer has a name and an address" grep -qE '^[^<]+ <[^@>]+@[^>]+>$' <<<"$(field Maintainer)"
check "its description has a summary and a long text" test "$(field Description | wc -l)" -ge 3
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
check "it depends on Liberation 2, under its name on Debian 13 or on Debian 12" \
    grep -qx ' *fonts-liberation (>= 1:2) | fonts-liberation2' <<<"$(field Depends | tr ',' '\n')"
for package in fonts-dejavu-core fonts-dejavu-extra qt6-wayland libqt6widgets6 libc6; do
    check "it depends on $package" grep -qx "$package" <<<"$depends"
done

# --- reproducibility -------------------------------------------------------
# A second build in a fresh tree at another path, with no date given: the
# package's bytes are the same (the first tree may be a reused one). The
# second build is most of this test's time; on a machine of fewer than four
# processors the cheaper check stands in for it: the same tree packaged
# again into a fresh folder, after every file in it has a new time, which
# shows the package's bytes depend on neither the run nor the files' times.
# GOTARIO_PACKAGE_REBUILD=full or repack chooses.
rebuild=${GOTARIO_PACKAGE_REBUILD:-$([ "$(nproc)" -ge 4 ] && echo full || echo repack)}
case "$rebuild" in
    full)
        if env -u SOURCE_DATE_EPOCH "$source_dir/scripts/package.sh" "$again" >"$work/again.log" 2>&1; then
            check "a second build from a clean tree makes the same bytes" cmp "$deb" "$(tail -1 "$work/again.log")"
        else
            tail -20 "$work/again.log"
            check "the second build makes a package" false
        fi ;;
    repack)
        echo "package: packaged again from the same tree (GOTARIO_PACKAGE_REBUILD=full builds it again)"
        # A later time, so that the build tree stays up to date and nothing is compiled again.
        find "$build" -path "$build/packages" -prune -o -exec touch -d "@$(($(date +%s) + 60))" {} + 2>/dev/null || true
        if (cd "$build" && SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct) \
                cpack --config CPackConfig.cmake -B "$again") >"$work/again.log" 2>&1 \
                && [ -f "$(ls "$again"/gotario_*.deb 2>/dev/null | head -1)" ]; then
            check "packaged again, with other file times, the package has the same bytes" \
                cmp "$deb" "$(ls "$again"/gotario_*.deb | head -1)"
        else
            tail -20 "$work/again.log"
            check "the package is made again from its tree" false
        fi ;;
    *) echo "package-test: GOTARIO_PACKAGE_REBUILD is '$rebuild', not full or repack"; exit 2 ;;
esac

if [ "$failures" -ne 0 ]; then
    echo "$failures package checks failed"
    exit 1
fi
echo "all package checks passed"
