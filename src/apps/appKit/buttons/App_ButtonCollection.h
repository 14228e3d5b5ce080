#pragma once

#include "core/utils/ColourScheme1.h"

namespace velmora {

class App;
class App_Button1;
class App_Event;

/// The buttons that follow the background: it switches their colour scheme when the setting changes.
class App_ButtonCollection : public Object {
    REFLECTED(App_ButtonCollection, Object)

public:
    static constexpr unsigned SCHEME_COUNT = 2;

    explicit App_ButtonCollection(const Ref<App>& app) : appTarget_(app) {}
    void construct() override;

    Ref<App> appTarget() const { return appTarget_; }
    /// The light scheme, then the dark one.
    const std::vector<Ref<ColourScheme1>>& colourSchemeArray() const { return colourSchemeArray_; }

    void push(const Ref<App_Button1>& button);
    void setAppButtonColourSchemeIndex(App_Event& change);

private:
    Weak<App> appTarget_;
    std::vector<Ref<ColourScheme1>> colourSchemeArray_{ColourScheme1::LIGHT(), ColourScheme1::DARK()};
    std::vector<Weak<App_Button1>> buttons_;
};

} // namespace velmora
