#pragma once

#include "core/ui/buttons/Button1.h"

namespace velmora {

/// A button that opens a web page in the browser.
class ButtonLinkToURL1 : public Button1 {
    REFLECTED(ButtonLinkToURL1, Button1)

public:
    /// The home page of the product family.
    static constexpr std::string_view HOME_PAGE = "https://velmora.example/";

    const std::string& urlString() const { return urlString_; }
    void setUrlString(const std::string& url) { urlString_ = url; }

    /// Opens the page, with or without an event.
    void mouseClickHandler(MouseEvent* event = nullptr) override;

private:
    std::string urlString_{HOME_PAGE};
};

} // namespace velmora
