/*
 * Gives static access to whichever clipboard service `current()` returns; an implementation
 * supplies only the two virtual functions that `text` and `setText` forward to.
 */
#pragma once

#include "platform/system/Service.h"

#include <string>

namespace velmora {

/// The system's clipboard, as plain text.
class Clipboard : public Service<Clipboard> {
public:
    static std::shared_ptr<Clipboard> standard();

    static std::string text() { return current().heldText(); }
    static void setText(const std::string& text) { current().hold(text); }

    virtual std::string heldText() const = 0;
    virtual void hold(const std::string& text) = 0;
};

} // namespace velmora
