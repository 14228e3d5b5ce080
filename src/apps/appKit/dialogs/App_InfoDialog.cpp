/*
 * Builds the information dialog as a stack of sections: each text or link is placed at the current
 * height, remembered for removal, and moves that height down. Every drawing starts the stack
 * afresh, and show() draws again when the root's language has changed since the last one. Links
 * are also kept in the order they were made, which is the order in which Enter and the digit keys
 * reach them. With a title set beforehand, draw() leaves the sections to the derived class.
 */
#include "apps/appKit/dialogs/App_InfoDialog.h"

#include "apps/appKit/App.h"
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/appKit/settings/Hosts.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/ButtonLinkToURL1.h"

namespace velmora {

namespace {

constexpr double INSET = 10;
constexpr double LINK_HEIGHT = 30;
constexpr double LINK_GAP = 15;

} // namespace

DESCRIBE(App_InfoDialog) {}

void App_InfoDialog::construct()
{
    Super::construct();
    setDrawWidth(460);
    setDrawHeight(250);
    setName("app_InfoDialog_" + fixedText(getTimer(), 0));
}

void App_InfoDialog::draw()
{
    // Without this removal a second drawing would lay its texts and links over the old ones. The
    // list is emptied in the same step, ready for the new objects.
    for (const Ref<DisplayObject>& object : std::exchange(arrayOfDialogObjects_, {}))
        object->removeFromParent();
    // Must be emptied together with the objects, or the keys would still click links of the
    // previous drawing.
    buttonArray_.clear();
    setLoadingMessage(localized(texts().dialog.loading));
    setCurrentY(INSET);
    lastLocIndex_ = appTarget()->localizationIndex();

    // The answer has to be remembered, because the title set below is no longer empty at the next
    // drawing, which would then wrongly count as having its own sections.
    hasOwnSections_ = hasOwnSections_ || title().empty();
    if (!hasOwnSections_)
        return Super::draw();
    setTitle("App Information " + appTarget()->versionString());
    Super::draw();
    createCopyrightSection();
    createFormatsSection();
    createVelmoraSection();
    // linkLanguage() raises the flag while links are being made, so this can be decided only after
    // all the other sections.
    if (lastLocIndex_ == FRENCH && needEnglishAvailabilityTextField_)
        createEnglishAvailabilitySection();
}

void App_InfoDialog::show()
{
    const Ref<App> app = appTarget();
    // New texts can change the dialog's size, so it is placed again before it is shown. Passing
    // false for resizing leaves a dialog that the user can drag where it is.
    if (lastLocIndex_ != app->localizationIndex()) {
        draw();
        if (app->dialogArea())
            app->dialogArea()->repositionDialogBoxes(true, false);
    }
    Super::show();
    // Enter and the digits choose links while the dialog is open; close() turns the root's
    // shortcuts on again.
    app->setKeyboardShortcutsEnabled(false);
}

void App_InfoDialog::close(bool doBroadcast)
{
    Super::close(doBroadcast);
    if (appTarget())
        appTarget()->setKeyboardShortcutsEnabled(true);
}

void App_InfoDialog::keyHandler(KeyboardEvent& event)
{
    Super::keyHandler(event);
    const std::optional<std::size_t> index = buttonIndexOf(event);
    // With two links, key 3 gives index 2 and is ignored.
    if (visible() && index && *index < buttonArray_.size())
        buttonArray_[*index]->mouseClickHandler();
}

// Sections

void App_InfoDialog::addText(const TextPair& markup, AutoSize anchor, double spaceAfter)
{
    // The inset is left free on both sides: a content area 460 wide gives a field of 440.
    const auto field = DisplayObject1::create<TextField1>(
        contentArea(), paragraphInit(INSET, currentY_, contentArea()->drawWidth() - 2 * INSET, anchor));
    if (anchor == AutoSize::Center)
        field->setTextFormatInit({{"align", "center"}});
    field->setHtmlText(localized(markup));
    arrayOfDialogObjects_.push_back(field);
    // The height is read after the text is set, because the field grows with its text.
    setCurrentY(currentY_ + field->height() + spaceAfter);
}

void App_InfoDialog::addLink(const std::string& label, const std::string& address, double width, double spaceAfter)
{
    // Centres the link: a width of 200 in an area of 460 puts x at 130.
    const Bag link{{"urlString", address}, {"x", (contentArea()->drawWidth() - width) / 2}, {"y", currentY_}};
    buttonArray_.push_back(
        DisplayObject1::create<ButtonLinkToURL1>(contentArea(), buttonInit(width, LINK_HEIGHT, label).with(link)));
    arrayOfDialogObjects_.push_back(buttonArray_.back());
    setCurrentY(currentY_ + LINK_HEIGHT + spaceAfter);
}

// Returns the language of the page to link to, which can differ from that of the label. A French
// user without a French page gets the French label with an asterisk and the English page, and the
// availability note is requested.
App_InfoDialog::LinkLanguage App_InfoDialog::linkLanguage(const TextPair& label, const Localized<bool>& available)
{
    const int language = appTarget()->localizationIndex();
    if (language == ENGLISH || available[language])
        return {language, label[language]};
    needEnglishAvailabilityTextField_ = true;
    return {ENGLISH, label[language] + "*"};
}

// The negative space moves the next section up by 10, into that blank line.
void App_InfoDialog::createCopyrightSection()
{
    // The notice ends in a blank line.
    addText(texts().information.copyright, AutoSize::Left, -INSET);
}

void App_InfoDialog::createToolVideoSection(const std::string& defaultAddress, double buttonWidth)
{
    const auto& information = texts().information;
    const auto [language, label] = linkLanguage(information.howToVideo, information.howToVideoAvailable);
    const bool inEnglish = appTarget()->localizationIndex() == ENGLISH;
    // The caller's address serves only users whose own language is English. A French user sent to
    // the English video gets the English entry of the localized addresses instead.
    addLink(label, inEnglish ? defaultAddress : information.howToVideoURL[language], buttonWidth, LINK_GAP);
    // createWikiSection() words its help text by this flag, so the video section has to be made
    // first.
    useVideoSection_ = true;
}

void App_InfoDialog::createWikiSection(const std::string& toolName, const std::string& defaultPage, double buttonWidth)
{
    const auto& information = texts().information;
    addText(useVideoSection_ ? information.forHelp : information.forHelpNoVideo, AutoSize::Center, INSET);

    const auto [language, label] = linkLanguage(information.supportWiki, information.supportWikiAvailable);
    const std::string& page = information.supportWikiPage[language];
    // The folder follows the language of the page, not of the user, so a link that falls back to
    // English leads to "/en/help/". An empty localized page name gives way to the caller's
    // default.
    addLink(label,
            Hosts::support() + (language == FRENCH ? "/fr/help/" : "/en/help/") + (page.empty() ? defaultPage : page),
            buttonWidth, LINK_GAP);
    addLink(localized(information.feedbackForm), feedbackAddress(toolName), buttonWidth, LINK_GAP);
}

std::string App_InfoDialog::feedbackAddress(const std::string& toolName) const
{
    // The field names are the ones the feedback form reads.
    const Ref<App> app = appTarget();
    // Tool name and version share one field, parted by a space: a tool "Abc" of version "1.2"
    // gives "?tool=Abc 1.2&OS=" and so on.
    return Hosts::feedback() + "/" + localized(texts().information.feedbackFormURL) + ".htm?tool=" + toolName + " " +
           app->versionString() + "&OS=" + app->feedbackOS() + "&FlashVersion=" + app->feedbackFlashVersion() +
           "&PlayerType=" + app->feedbackPlayerType();
}

void App_InfoDialog::createFormatsSection()
{
    addText(texts().information.velmoraLearningTool, AutoSize::Left, INSET);
}

void App_InfoDialog::createVelmoraSection(double buttonWidth)
{
    addText(texts().information.moreAvailable, AutoSize::Center, INSET);
    // Any language other than English leads to the French page.
    addLink(localized(texts().information.velmoraLearningTools),
            Hosts::home() + (appTarget()->localizationIndex() == ENGLISH ? "/en/tools" : "/fr/outils"), buttonWidth,
            INSET);
}

void App_InfoDialog::createEnglishAvailabilitySection()
{
    addText(texts().information.availability, AutoSize::Center, LINK_GAP);
}

} // namespace velmora
