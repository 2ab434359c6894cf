#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints the process id of each application the AT-SPI registry lists, one
a line, as a screen reader that starts now would find them.

    applications.py
"""
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    if app is not None:
        print(app.get_process_id())
