// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace toolkit {

// A form that cannot be built as its description says: the description is
// missing or malformed, names a handler the form lacks, or carries a picture
// that does not decode. The message is a whole sentence naming the culprit.
class FormError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace toolkit
