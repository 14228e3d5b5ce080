/*
 * Lays out a count dialog whose table is thrown away and rebuilt at each count, while the
 * zero-amounts check box below it is made once and kept. Drawing leads to `buildContentArea`, at
 * once on the desktop and otherwise when the dialog's ready event arrives. `createCount` then
 * makes a fresh container, adds the header and hands over to `createCountFields`, which a tool
 * overrides. `yPos_` is the shared cursor that places each cell, and the root's settings hold the
 * zero-amounts choice between counts.
 */
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"

#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/settings/Halvex_Localization.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "core/events/CheckBoxEvent.h"
#include "core/events/DialogEvent.h"
#include "core/text/TextFieldFitted1.h"
#include "core/text/TextFormat1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "core/utils/ColourScheme1.h"

namespace velmora {

namespace {

constexpr double CHECK_BOX_SIZE = 20;
constexpr double CHECK_MARK_SHARE = 2.0 / 3;
// The label starts at 10 + 20 + 10 = 40 and so ends at 190, 10 short of `DESIGN_WIDTH`.
constexpr double ZERO_LABEL_WIDTH = 150;
/// The count and value columns are this many label font sizes wide.
constexpr double COLUMN_WIDTH_IN_FONT_SIZES = 5;

// The cast result is dereferenced unchecked, so the root's localization must already be a
// `Halvex_Localization`. The reference is good only while the root keeps that object.
const Halvex_Localization& framework(const Halvex& root)
{
    return *as<Halvex_Localization>(root.localization());
}

} // namespace

DESCRIBE(Halvex_CountDialog)
{
    info.property("toolTarget", &Halvex_CountDialog::toolTarget, &Halvex_CountDialog::setToolTarget);
}

void Halvex_CountDialog::construct()
{
    Super::construct();
    setDrawWidth(DESIGN_WIDTH);
    setDrawHeight(DESIGN_HEIGHT);
    textFormatLabel_ = TextFormat1::create({{"standardType", "text"}, {"align", "right"}});
    textFormatLabelBold_ = TextFormat1::create({{"standardType", "text"}, {"align", "right"}, {"bold", true}});
    colourScheme_ = ColourScheme1::DARK();
}

// `toolTarget` must be set, and its root still alive, before this runs: the link is weak and is
// dereferenced straight away.
void Halvex_CountDialog::draw()
{
    const Ref<Halvex> root = toolTarget();
    setTitle(root->localized(framework(*root).total.tooltips.objectCount));
    const bool onDesktop = root->isDesktop();
    // The listener has to be in place before `Super::draw`, or a ready event sent during that call
    // would be missed and the content never built.
    if (!onDesktop) {
        setDispatchReady(true);
        addEventListener(DialogEvent::DIALOG_READY, this, &Halvex_CountDialog::dialogAreaHandler);
    }
    Super::draw();
    if (onDesktop)
        buildContentArea();
}

void Halvex_CountDialog::dialogAreaHandler(DialogEvent& event)
{
    // Ready events of other dialogs are ignored.
    if (event.dialogBox.get() == this)
        buildContentArea();
}

void Halvex_CountDialog::show()
{
    Super::show();
    if (const Ref<App_AnnotationButtonPanel> panel = toolTarget()->annotationButtonPanel())
        panel->enableImageImporter(true, ImageEnableStatus::Definitely);
}

void Halvex_CountDialog::buildContentArea()
{
    // The count comes first and works without the check box, which `createCount` tests for before
    // using.
    createCount(toolTarget()->toolSettings()->showZeroAmounts());
    addZeroAmountsCheckBox();
}

void Halvex_CountDialog::addZeroAmountsCheckBox()
{
    // A repeated build keeps the existing box and its listener; a second one would lie on top of
    // it.
    if (zeroAmountsCheckBox_)
        return;
    const double markSize = CHECK_MARK_SHARE * CHECK_BOX_SIZE;
    // Measured up from the bottom edge: a content area 200 high puts the box at 200 - 10 - 20 =
    // 170.
    const double y = contentArea()->drawHeight() - padding_ - CHECK_BOX_SIZE;
    zeroAmountsCheckBox_ = DisplayObject1::create<CheckBox1>(
        contentArea(),
        {{"x", quantityX_},
         {"y", y},
         {"shapeInit", {{"drawWidth", CHECK_BOX_SIZE}, {"drawHeight", CHECK_BOX_SIZE}}},
         {"checkInit",
          {{"drawWidth", markSize}, {"drawHeight", markSize}, {"outlineColour", colourScheme_->fillColourBottom()}}}});
    // Set before the listener is attached, so that showing the stored choice cannot start another
    // count.
    zeroAmountsCheckBox_->setIsSelected(toolTarget()->toolSettings()->showZeroAmounts());
    zeroAmountsCheckBox_->addEventListener(CheckBoxEvent::CHECKMARK_CHANGE, this,
                                           &Halvex_CountDialog::reactToZeroAmountsChange);
    zeroAmountText_ = DisplayObject1::create<TextFieldFitted1>(
        contentArea(), {{"x", quantityX_ + CHECK_BOX_SIZE + padding_},
                        {"y", y},
                        {"width", ZERO_LABEL_WIDTH},
                        {"height", CHECK_BOX_SIZE},
                        {"defaultTextFormat", textFormatLabel_},
                        {"border", false},
                        {"selectable", false},
                        {"text", toolTarget()->localized(framework(*toolTarget()).total.includeZero)}});
}

// Counting

void Halvex_CountDialog::createCount(bool showZeroAmounts, bool demandRecount)
{
    // A caller may ask for a different choice than the box shows, so the box is brought into line;
    // when they agree it is left alone.
    if (zeroAmountsCheckBox_ && zeroAmountsCheckBox_->isSelected() != showZeroAmounts)
        zeroAmountsCheckBox_->setIsSelected(showZeroAmounts);
    // Header and rows are all children of this container, so removing it clears the whole previous
    // count. The check box hangs on the content area instead and survives.
    if (countContainer_)
        countContainer_->removeFromParent();
    countContainer_ = DisplayObject1::create<Sprite>(contentArea());
    yPos_ = padding_;
    const double fontSize = textFormatLabel_->size();
    // Column widths follow the label font, replacing the members' initial values. A font size of
    // 12 gives columns of 60 and a `valueX_` of 10 + 60 + 10 = 80.
    quantityWidth_ = COLUMN_WIDTH_IN_FONT_SIZES * fontSize;
    valueWidth_ = COLUMN_WIDTH_IN_FONT_SIZES * fontSize;
    valueX_ = quantityX_ + quantityWidth_ + padding_;
    addHeader();
    // `addCell` never moves `yPos_`, which lets both header cells share a line. The step from 10
    // to 30 here is what puts the first row below them.
    yPos_ += ROW_HEIGHT;
    createCountFields(toolTarget()->workspace()->objectLayer(), showZeroAmounts, demandRecount);
}

void Halvex_CountDialog::addHeader()
{
    const auto& texts = framework(*toolTarget()).total;
    addCell(quantityX_, quantityWidth_, toolTarget()->localized(texts.count), textFormatLabelBold_);
    addCell(valueX_, valueWidth_, toolTarget()->localized(texts.block), textFormatLabelBold_);
}

Ref<TextFieldFitted1> Halvex_CountDialog::addCell(double x, double width, const std::string& text,
                                                  const Ref<TextFormat1>& format, const Bag& bag)
{
    return DisplayObject1::create<TextFieldFitted1>(countContainer_, Bag{{"x", x},
                                                                         {"y", yPos_},
                                                                         {"width", width},
                                                                         {"height", ROW_HEIGHT},
                                                                         {"fixedWidth", true},
                                                                         {"defaultTextFormat", format},
                                                                         {"border", showBorders_},
                                                                         {"selectable", false},
                                                                         {"text", text}}
                                                                         .with(bag));
}

// A tool's override adds cells with `addCell` and must advance `yPos` itself after each row.
void Halvex_CountDialog::createCountFields(const Ref<DisplayObjectContainer>&, bool, bool)
{
    trace("the tool's count dialog adds its rows");
}

void Halvex_CountDialog::reactToZeroAmountsChange(CheckBoxEvent& event)
{
    // The choice is stored before recounting, so later builds of the content start from it too.
    toolTarget()->toolSettings()->setShowZeroAmounts(event.isSelected);
    createCount(event.isSelected);
}

} // namespace velmora
