/*
 * Fixes the dialog's size at construction and fills it at drawing. The title is joined from the
 * localized heading, the tool's name and the version before the base class draws, and the sections
 * are created after that.
 */
#include "apps/tools/pavito/dialogs/Pavito_InfoDialog.h"

#include "apps/appKit/settings/App_Localization.h"
#include "apps/tools/pavito/Pavito.h"

namespace velmora {

namespace {

/// Between the dialog's name and the tool's.
constexpr std::string_view TITLE_GAP = "           ";

} // namespace

DESCRIBE(Pavito_InfoDialog)
{
    info.property("toolTarget", &Pavito_InfoDialog::toolTarget, &Pavito_InfoDialog::setToolTarget);
}

void Pavito_InfoDialog::construct()
{
    Super::construct();
    setDrawWidth(WIDTH);
    setDrawHeight(HEIGHT);
}

void Pavito_InfoDialog::draw()
{
    const Ref<App> root = appTarget();
    const App_Localization& texts = *root->localization();
    // Read at each drawing, so the title and the support section use the language current at that
    // moment.
    const std::string toolName = root->localized(texts.appName);
    setTitle(root->localized(texts.buttonBar.information) + std::string(TITLE_GAP) + toolName + " " +
             root->versionString());
    Super::draw();
    createWikiSection(toolName, root->localized(texts.information.supportWikiPage));
    createCopyrightSection();
    createFormatsSection();
    createVelmoraSection();
}

} // namespace velmora
