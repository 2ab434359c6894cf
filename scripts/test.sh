#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Gotario with its tests (installing what they need) and runs every test:
# the offscreen window tests and the end-to-end ones under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test -j2
