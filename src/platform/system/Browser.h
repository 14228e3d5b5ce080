#pragma once

#include "platform/system/Service.h"

#include <string>

namespace velmora {

/// The system's web browser.
class Browser : public Service<Browser> {
public:
    static std::shared_ptr<Browser> standard();

    virtual void open(const std::string& url) = 0;
};

/// Opens a page in the browser. False, and nothing is opened, unless it is an http or https address.
bool navigateToURL(const std::string& url);

/// The text as the value of a query key: all but letters, digits and "-._~" is percent-encoded.
std::string encodeURIComponent(const std::string& text);

} // namespace velmora
