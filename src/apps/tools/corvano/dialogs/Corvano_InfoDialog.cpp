/*
 * Builds the information dialog anew at each draw from the tool root's present language. Size,
 * link width and title are set first, then the base draws, and then the sections are made in their
 * order on the page. They share the current Y, which addPermissionSection reads and moves on, so a
 * section put elsewhere in the sequence changes place on the page. Without a root only the base
 * drawing runs.
 */
#include "apps/tools/corvano/dialogs/Corvano_InfoDialog.h"

#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Localization.h"
#include "core/text/TextField1.h"

namespace velmora {

namespace {

constexpr double WIDTH = 460;
constexpr double ENGLISH_HEIGHT = 465;
constexpr double FRENCH_HEIGHT = 530;
constexpr double FRENCH_LINK_WIDTH = 330;
constexpr double INSET = 10;
constexpr double SPACE_AFTER_PERMISSION = 15;
constexpr const char* TITLE_GAP = "           ";

} // namespace

DESCRIBE(Corvano_InfoDialog)
{
    info.property("toolTarget", &Corvano_InfoDialog::toolTarget, &Corvano_InfoDialog::setToolTarget);
}

void Corvano_InfoDialog::draw()
{
    const Ref<Corvano> root = toolTarget_;
    if (!root)
        return Super::draw();
    const bool french = root->localizationIndex() == FRENCH;
    setDrawWidth(WIDTH);
    setDrawHeight(french ? FRENCH_HEIGHT : ENGLISH_HEIGHT);
    linkWidth_ = french ? FRENCH_LINK_WIDTH : LINK_WIDTH;
    const auto& texts = static_cast<const Corvano_Localization&>(*root->localization());
    setTitle(root->localized(texts.buttonBar.information) + TITLE_GAP + root->localized(texts.appName) + " " +
             root->versionString());
    // addPermissionSection makes a new field at each draw, so the last one is taken off its parent
    // first.
    if (permissionText_)
        permissionText_->removeFromParent();
    Super::draw();

    createToolVideoSection(texts.information.howToVideoURL.english, linkWidth_);
    createWikiSection(root->localized(texts.appName), root->localized(texts.information.supportWikiPage), linkWidth_);
    createCopyrightSection();
    createFormatsSection();
    addPermissionSection();
    createVelmoraSection(linkWidth_);
    if (french && needEnglishAvailabilityTextField())
        createEnglishAvailabilitySection();
}

void Corvano_InfoDialog::addPermissionSection()
{
    const Ref<Corvano> root = toolTarget_;
    const auto& texts = static_cast<const Corvano_Localization&>(*root->localization());
    permissionText_ = DisplayObject1::create<TextField1>(
        contentArea(), paragraphInit(INSET, currentY(), drawWidth() - 2 * INSET, AutoSize::Left));
    permissionText_->setHtmlText(root->localized(texts.informationPermission));
    // The height is read after the text is set, since it depends on how the text wraps in the 440
    // wide field (460 less 10 on either side).
    setCurrentY(currentY() + permissionText_->height() + SPACE_AFTER_PERMISSION);
}

} // namespace velmora
