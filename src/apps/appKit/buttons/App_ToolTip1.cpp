/*
 * Creates tooltips whose font and offset follow the root's button size. The root reaches
 * construct() through shared run state, so createToolTip() must store it before creating the tip;
 * a null root is stored too and replaces that of the call before.
 */
#include "apps/appKit/buttons/App_ToolTip1.h"

#include "apps/appKit/App.h"
#include "core/display/shapes/Rectangle1.h"

namespace velmora {

namespace {

struct ToolTipRoot {
    Weak<App> app;
};

} // namespace

DESCRIBE(App_ToolTip1) {}

Ref<App_ToolTip1> App_ToolTip1::createToolTip(const Ref<App>& app, const Bag& bag, Align align, VAlign vAlign)
{
    runState<ToolTipRoot>().app = app;
    const Ref<DisplayObjectContainer> parent =
        app ? Ref<DisplayObjectContainer>(app->toolTipLayer()) : bag["buttonTarget"].object<DisplayObject>()->parent();
    return DisplayObject1::create<App_ToolTip1>(parent, bag, true, align, vAlign);
}

void App_ToolTip1::construct()
{
    Super::construct();
    setToolTipTextAlign(TextAlign::Center);
    if (const Ref<App> app = runState<ToolTipRoot>().app) {
        // A button size of 40 gives a font size of 20 and an offset of 40.
        setFontSize(app->buttonSize() / 2);
        setOffsetY(app->buttonSize());
    }
}

} // namespace velmora
