// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace toolkit {

// A form that cannot be built as its description says: the description is
// missing or malformed, names a handler the form lacks, or carries a picture
// that does not decode. The message is a whole sentence naming the culprit;
// control characters that a description's names or keys may carry are
// written as escapes (\x1B), so the sentence prints whole on one line.
class FormError : public std::runtime_error {
public:
    explicit FormError(const std::string& message) : std::runtime_error(printable(message)) {}

private:
    static std::string printable(const std::string& message)
    {
        static const char digits[] = "0123456789ABCDEF";
        std::string out;
        out.reserve(message.size());
        for (const char c : message) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7F)
                out += {'\\', 'x', digits[byte >> 4], digits[byte & 0xF]};
            else
                out += c;
        }
        return out;
    }
};

} // namespace toolkit
