// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstring>

namespace fuzz {

// Whether an error message, read as the program prints it (a C string), is
// one sentence: it ends with a full stop and holds no control character. A
// name quoted from the input must show its control characters escaped, so
// that a NUL does not cut the message short and a newline or an escape
// sequence does not reach the terminal.
inline bool isOneSentence(const char* message)
{
    const std::size_t length = std::strlen(message);
    return length > 0 && message[length - 1] == '.'
           && std::none_of(message, message + length, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

} // namespace fuzz
