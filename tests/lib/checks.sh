# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The shell tests' one way of checking: each check prints "ok" or "FAIL" with
# what it checks, and counts the failures in `failures`, which the test sets
# to 0 before its first check and ends on.

check() {  # check WHAT CONDITION...
    local what=$1; shift
    if "$@"; then echo "ok   - $what"; else echo "FAIL - $what"; failures=$((failures + 1)); fi
}
