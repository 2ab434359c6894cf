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
