#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gotario developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a checking tool, saying how to get it when it is missing.
#   run-tool.sh TOOL [ARGUMENT...]
set -euo pipefail
command -v "$1" >/dev/null || { echo "'$1' is not installed (scripts/install-deps.sh test)"; exit 1; }
exec "$@"
