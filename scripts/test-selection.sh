# SPDX-FileCopyrightText: 2026 The Gotario developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run the tests: which tests each stage runs, as
# ctest name patterns, named once here.

# The unit and offscreen tests, which the quick check runs: the GoogleTest
# suites (named Suite.Test) and the window's tests at the other scales and
# in the other languages.
quick_tests='^[A-Za-z/]+\.[A-Za-z]|^window_test_'

# What the sanitizers add nothing to: the checks of files and scripts (no code
# of the program's runs in them), and the screen reader's hearing, whose code
# of the program's the accessibility test and the monkey run sanitized too.
not_under_sanitizers='^(reuse_lint|desktop_entry|metainfo|translation_catalogues|background_job|wine_sandbox|prebuilt_archives|install_tree|screen_reader|screen_reader_in_english)$'
