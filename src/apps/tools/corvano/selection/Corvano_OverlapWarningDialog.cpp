/*
 * Shows one of two messages in the same dialog: a plain refusal, or a relax message stacked from
 * three texts and two rule pictures. Each showing first removes the parts left by the last one.
 * The relax parts are placed from top to bottom by a running y, so each position depends on the
 * measured height of the part above it.
 */
#include "apps/tools/corvano/selection/Corvano_OverlapWarningDialog.h"

#include "core/display/icons/CurrencyOverlapIcon.h"
#include "core/text/TextField1.h"

namespace velmora {
namespace {

constexpr double ICON_WIDTH = 100;
constexpr double ICON_HEIGHT = 50;
constexpr double INSET = 10;
constexpr double GAP = 8;
constexpr double FONT_SIZE = 14;

/// Plain text for a markup field: the breaks stay, the rest is escaped.
std::string markupOf(const std::string& text)
{
    std::string markup;
    // One pass over the source characters, so the ampersands that the replacements bring in are
    // not escaped a second time.
    for (const char c : text) {
        if (c == '<')
            markup += "&lt;";
        else if (c == '>')
            markup += "&gt;";
        else if (c == '&')
            markup += "&amp;";
        else
            markup += c;
    }
    return markup;
}

} // namespace

DESCRIBE(Corvano_OverlapWarningDialog) {}

void Corvano_OverlapWarningDialog::showOverlapWarning(bool isOverlapChange, OverlapRule oldValue)
{
    clearRelaxMessage();
    if (isOverlapChange) {
        showWarning(markupOf(REFUSAL), true);
        return;
    }
    // The base class gets an empty text here, because the parts added next carry the message.
    showWarning("", false);
    showRelaxMessage(oldValue);
}

void Corvano_OverlapWarningDialog::clearRelaxMessage()
{
    for (const Ref<DisplayObject>& part :
         {Ref<DisplayObject>(topText_), Ref<DisplayObject>(firstIcon_), Ref<DisplayObject>(middleText_),
          Ref<DisplayObject>(secondIcon_), Ref<DisplayObject>(bottomText_)}) {
        // Before the first relax message, and after a refusal, these references are empty.
        if (part)
            part->removeFromParent();
    }
    // The references are dropped as well as the parts removed, so the accessors return nothing old
    // after a refusal.
    topText_ = middleText_ = bottomText_ = nullptr;
    firstIcon_ = secondIcon_ = nullptr;
}

void Corvano_OverlapWarningDialog::showRelaxMessage(OverlapRule oldValue)
{
    // With a top text 60 high the first icon goes to 10 + 60 + 8 = 78, and if that icon measures
    // 50 the middle text goes to 136.
    double y = INSET;
    topText_ = addText(RELAX_TOP, y);
    y += topText_->height() + GAP;
    firstIcon_ = addIcon(oldValue, y);
    y += firstIcon_->height() + GAP;
    middleText_ = addText(RELAX_MIDDLE, y);
    y += middleText_->height() + GAP;
    secondIcon_ = addIcon(OverlapRule::All, y);
    y += secondIcon_->height() + GAP;
    bottomText_ = addText(RELAX_BOTTOM, y);
}

Ref<TextField1> Corvano_OverlapWarningDialog::addText(const std::string& text, double y)
{
    // Leaves the inset free on both sides: a content area of 400 gives a field of 380.
    const double width = contentArea()->drawWidth() - 2 * INSET;
    const auto field = DisplayObject1::create<TextField1>(
        contentArea(), paragraphInit(INSET, y, width, AutoSize::Center)
                           .with({{"textFormatInit", {{"size", round(scaled(FONT_SIZE))}, {"align", "center"}}}}));
    field->setHtmlText("<p align='center'>" + markupOf(text) + "</p>");
    return field;
}

Ref<CurrencyOverlapIcon> Corvano_OverlapWarningDialog::addIcon(OverlapRule rule, double y)
{
    const auto icon = DisplayObject1::create<CurrencyOverlapIcon>(
        contentArea(),
        {{"drawWidth", ICON_WIDTH}, {"drawHeight", ICON_HEIGHT}, {"overlapAllowed", toText(rule)}, {"y", y}});
    // The rules' pictures are narrower than their box and lie at different places in it.
    const Rectangle drawn = icon->getBounds(icon.get());
    // Centres the visible picture rather than its box: in an area of 400, a picture 80 wide that
    // starts at 10 gets x = 160 - 10 = 150 and so covers 160 to 240.
    icon->setX(round((contentArea()->drawWidth() - drawn.width) / 2 - drawn.x));
    return icon;
}

} // namespace velmora
