// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// Ends the run as a finding: says what went wrong and aborts, and libFuzzer
// saves the input that led here. Control characters quoted from the input
// are shown as \xNN.
[[noreturn]] inline void failure(const std::string& what)
{
    std::string shown;
    for (const char c : what) {
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
            shown += escaped;
        } else {
            shown += c;
        }
    }
    std::fprintf(stderr, "FUZZ FINDING: %s\n", shown.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
