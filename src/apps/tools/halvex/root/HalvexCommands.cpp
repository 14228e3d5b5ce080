#include "apps/tools/halvex/Halvex.h"

// The workspace-wide commands that panels, settings and keys call, and the reaction to settings.

namespace velmora {

void Halvex::recycleAll() {}

void Halvex::recycleSelected() {}

void Halvex::clearSelectedObjects() {}

void Halvex::updateGridAlpha(double) {}

void Halvex::updateObjectAlpha(double) {}

void Halvex::updateGridLabels(bool) {}

void Halvex::updateObjectOutlineThickness(double) {}

void Halvex::matchSelected() {}

void Halvex::settingChangeHandler(App_Event& event)
{
    Super::settingChangeHandler(event);
}

void Halvex::adjustDialogAccordingToCollection(const Ref<DialogBox1>& dialog, DialogAlign align, DialogVAlign vAlign)
{
    Super::adjustDialogAccordingToCollection(dialog, align, vAlign);
}

void Halvex::initiateMultiSelect(const Class* multiSelectClass, const Ref<Sprite1>& backgroundLayer,
                                 const Ref<DisplayObjectContainer>& objectLayer)
{
    Super::initiateMultiSelect(multiSelectClass, backgroundLayer, objectLayer);
}

} // namespace velmora
