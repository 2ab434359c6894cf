#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The seeded monkey, long: builds the tests' tree (installing what it needs)
# and throws EVENTS random pointer and key events at the real program, 100,000
# by default (about 75 minutes on 2 cores). A failure prints its seed and
# event index; the same two arguments replay it.
#   scripts/monkey.sh [SEED] [EVENTS]
set -euo pipefail
cd "$(dirname "$0")/.."
seed=${1:-$RANDOM}
events=${2:-100000}
scripts/install-deps.sh test
cmake --preset test >/dev/null
cmake --build --preset test --target gotario
echo "seed $seed, $events events"
exec tests/monkey/monkey.sh build/test/app/gotario "$seed" "$events"
