/*
 * Fills the general warning dialog with the import text and a single button, and opens it as part
 * of drawing.
 */
#include "apps/appKit/history/dialogs/ImportFileWarningDialogBox1.h"

#include "apps/appKit/App.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/ui/buttons/CloseButton1.h"

namespace velmora {

DESCRIBE(ImportFileWarningDialogBox1) {}

void ImportFileWarningDialogBox1::construct()
{
    Super::construct();
    setDrawWidth(550);
    setDrawHeight(230);
}

void ImportFileWarningDialogBox1::draw()
{
    // The label is set before the base class draws.
    setLabelArray({appTarget()->localized(appTarget()->localization()->dialog.gotit)});
    Super::draw();
    // The message can be empty because the override below puts the localized import warning in its
    // place.
    showWarning({});
}

void ImportFileWarningDialogBox1::showWarning(const std::string&, bool closeOnClickOutside)
{
    Super::showWarning(appTarget()->localized(appTarget()->localization()->dialog.importWarning), closeOnClickOutside);
    positionDialogBox();
    // With the close button hidden, the labelled button is the visible way on.
    closeButton()->setVisible(false);
}

} // namespace velmora
