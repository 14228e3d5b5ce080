#pragma once

#include "apps/appKit/settings/KitTexts.h"
#include "core/display/DisplayObject1.h"

namespace velmora {

class App;
class ToolTip1;

/// The tooltips of a set of selection controls, each remembering which text it shows.
class SelectionToolTips : public Object {
public:
    using Text = TextPair texts::MultiSelect::*;

    explicit SelectionToolTips(const Ref<App>& app) : app_(app) {}

    /// Does nothing for a control that does not exist, or where the application shows no tooltips.
    void add(const Ref<DisplayObject>& control, Text text, double offsetY, Align align, VAlign vAlign);
    void switchLanguage();
    void removeAll();

private:
    const std::string& inPresentLanguage(Text text) const;

    Weak<App> app_;
    std::vector<std::pair<Ref<ToolTip1>, Text>> tips_;
};

} // namespace velmora
