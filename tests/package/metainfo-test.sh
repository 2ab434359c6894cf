#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the software listing strictly, as AppStream reads it. The listing
# is written for AppStream 1.0, whose <developer> block replaced
# <developer_name>; AppStream before 1.0 (Debian 12's 0.16) calls that block an
# unknown tag, and only that is forgiven there.
#   metainfo-test.sh LISTING
set -euo pipefail
listing=$1
command -v appstreamcli >/dev/null || { echo "'appstreamcli' is not installed (scripts/install-deps.sh test)"; exit 1; }
version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p' | head -1)
[ -n "$version" ] || { echo "FAIL - appstreamcli did not tell its version"; exit 1; }
report=$(appstreamcli validate --no-net --strict "$listing" 2>&1) && { echo "$report"; exit 0; }
echo "$report"
if [ "${version%%.*}" -ge 1 ]; then
    echo "FAIL - AppStream $version does not accept the listing"
    exit 1
fi
# Errors, warnings and infos fail a strict validation; pedantic notes do not.
others=$(grep -E '^[EWI]: ' <<<"$report" | grep -vE '^I: [^ ]+:[0-9]+: unknown-tag developer$' || true)
if [ -n "$others" ] || ! grep -qE '^[EWI]: ' <<<"$report"; then
    echo "FAIL - AppStream $version finds more in the listing than the <developer> block it does not know yet:"
    echo "$others"
    exit 1
fi
echo "ok   - AppStream $version accepts the listing but for the <developer> block, which it does not know yet"
