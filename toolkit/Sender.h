// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

namespace toolkit {

// Whatever sends an event to a handler: a component, or the form itself.
class Sender {
public:
    virtual ~Sender() = default;
    virtual QString senderName() const = 0;
};

using Handler = std::function<void(Sender& sender)>;

} // namespace toolkit
