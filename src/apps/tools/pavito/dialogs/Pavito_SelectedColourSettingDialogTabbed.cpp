/*
 * Builds three tabs, one per name in nameArray, and passes what is clicked on them to the selected
 * tiles. draw() sets the sizes, lets the base class draw and then fits the title, while
 * buildContentArea() makes the tab container and has fillTab() put a swatch grid and a shape
 * picker on each tab. Clicks come back through chooseColour() and chooseShape(), which look up the
 * tool's multi-selector at that moment, so no selection is kept here. A language switch builds the
 * tabs anew, since their texts are given at creation.
 */
#include "apps/tools/pavito/dialogs/Pavito_SelectedColourSettingDialogTabbed.h"

#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_ColourButtonArraySkinny1.h"
#include "apps/tools/pavito/dialogs/Pavito_ShapeButtonArray1.h"
#include "apps/tools/pavito/selection/Pavito_MultiSelect.h"
#include "apps/tools/pavito/settings/Pavito_Localization.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "core/display/icons/TabFolderIcon1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/text/TextField1.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/ui/dialogs/TabContainer1.h"
#include "core/ui/dialogs/TitleBar1.h"

namespace velmora {

namespace {

constexpr double SIZE = 30;
constexpr double CELL_HEIGHT = 36;
constexpr double TAB_HEIGHT = 30;
constexpr double TAB_TOP = 3;
constexpr double TAB_MARGIN = 5;
constexpr double CAPTION_GAP = 10;
constexpr double BELOW_CAPTION = 3;
constexpr Colour CONTENT_FILL = 0xA9A9A9;
// The floor for the title and the tab captions alike: shrinking goes on only while the size is
// above it.
constexpr double SMALLEST_TITLE_FONT = 9;
/// What the tab folders leave free of tabs at their right end.
constexpr double TAB_FLARE = 4;
constexpr double CAPTION_PADDING = 2;

} // namespace

DESCRIBE(Pavito_SelectedColourSettingDialogTabbed) {}

void Pavito_SelectedColourSettingDialogTabbed::construct()
{
    Super::construct();
    setDrawWidth(WIDTH);
    setDrawHeight(HEIGHT);
    setContentAreaInit({{"fillColour", CONTENT_FILL}});
}

// The callers use the result without a test, so the tool target has to be a Pavito before the
// dialog is drawn or clicked.
Ref<Pavito> Pavito_SelectedColourSettingDialogTabbed::tileRoot() const
{
    return as<Pavito>(toolTarget());
}

void Pavito_SelectedColourSettingDialogTabbed::draw()
{
    // The sizes are in place before the base class draws. The title waits until afterwards,
    // because fitting it measures the title bar and the close button.
    setElementSize(SIZE);
    setButtonSize(SIZE);
    setCellHeight(CELL_HEIGHT);
    Super::draw();
    setFittedTitle();
}

void Pavito_SelectedColourSettingDialogTabbed::setFittedTitle()
{
    setTitle(tileRoot()->localized(tileRoot()->tileLocalization()->changeSelected.title));
    const Ref<TextField1>& label = titleBar()->label();
    // The close button and its margin are taken off on both sides, so that a centred title keeps
    // clear of them: a bar of 250 with a button of 20 and a margin of 5 leaves 200.
    const double room = titleBar()->drawWidth() - 2 * (closeButton()->width() + titleBar()->margin());
    double size = label->textFormatInit()["size"].toNumber();
    // The text is measured again after each step of one. A title still too wide at the smallest
    // size stays as it is.
    while (label->textWidth() > room && size > SMALLEST_TITLE_FONT) {
        size -= 1;
        label->setTextFormatInit({{"size", size}});
    }
    // Placed last, since the label's height changes with its font.
    label->setY((titleBar()->drawHeight() - label->height()) / 2);
}

void Pavito_SelectedColourSettingDialogTabbed::buildContentArea()
{
    if (noHitRectangle())
        noHitRectangle()->setVisible(false);
    if (tabContainer_)
        tabContainer_->removeFromParent();
    // Emptied together with the old container, so that the lists do not hold on to the grids and
    // pickers of removed tabs; fillTab() refills them in tab order.
    swatches_.clear();
    shapePickers_.clear();
    const Ref<Pavito> root = tileRoot();
    const auto& texts = root->tileLocalization()->tileSettings;
    tabContainer_ = DisplayObject1::create<TabContainer1>(
        contentArea(), {{"y", TAB_TOP},
                        {"drawWidth", contentArea()->drawWidth()},
                        {"drawHeight", contentArea()->drawHeight() - TAB_TOP},
                        {"tabHeight", TAB_HEIGHT},
                        {"activeTabIndex", static_cast<int>(colourPaletteIndex())},
                        {"nameArray", std::vector<std::string>{root->localized(texts.few), root->localized(texts.many),
                                                               root->localized(texts.bead)}}});
    fitTabCaptions();
    for (std::size_t index = 0; index < nameArray.size(); ++index)
        fillTab(index);
}

/// The tabs draw narrower than the buttons on them, so a caption that fills its button (as "Beaucoup" does) would
/// be cut at the tab's edges: the three captions share the size at which the widest fits inside its tab.
void Pavito_SelectedColourSettingDialogTabbed::fitTabCaptions() const
{
    const std::vector<Ref<Button1>>& buttons = tabContainer_->buttonArray();
    if (buttons.empty() || tabContainer_->folderArray().empty())
        return;
    const double tabs = static_cast<double>(buttons.size());
    // In a container 250 wide, each of the three tabs gets (250 - 4) / 3 = 82. The padding of 2 on
    // both sides leaves 78, and the folder's rounding comes off that.
    const double room = (tabContainer_->drawWidth() - TAB_FLARE) / tabs -
                        tabContainer_->folderArray().front()->rounding() - 2 * CAPTION_PADDING;
    const auto widest = [&] {
        double width = 0;
        for (const Ref<Button1>& button : buttons)
            width = max(width, button->label()->textWidth());
        return width;
    };
    double size = buttons.front()->label()->textFormatInit()["size"].toNumber();
    // Without a finite starting size there is nothing to count down from, so the captions stay as
    // they were made.
    if (!isfinite(size) || widest() <= room)
        return;
    while (widest() > room && size > SMALLEST_TITLE_FONT) {
        size -= 1;
        for (const Ref<Button1>& button : buttons)
            Button1::adjustFontSize(button, size);
    }
}

// colourText_ and shapeText_ are overwritten by each tab and end up with the captions of the last
// one, whereas the grids and pickers of all three tabs are kept.
void Pavito_SelectedColourSettingDialogTabbed::fillTab(std::size_t index)
{
    const Ref<Pavito> root = tileRoot();
    const auto& texts = root->tileLocalization()->changeSelected;
    const Ref<Sprite> layer = tabContainer_->getContentLayer(static_cast<int>(index));
    const double width = tabContainer_->drawWidth();
    colourText_ = DisplayObject1::create<TextField1>(layer, {{"x", TAB_MARGIN},
                                                             {"y", TAB_MARGIN + TAB_HEIGHT + CAPTION_GAP},
                                                             {"autoSize", "left"},
                                                             {"selectable", false},
                                                             {"text", root->localized(texts.colour)}});
    const auto grid = DisplayObject1::create<Pavito_ColourButtonArraySkinny1>(
        layer, {{"colourPaletteType", std::string(nameArray[index])}}, false);
    // The tool target and the handler go in before the explicit draw(), and the grid is placed
    // after it, when its width is known.
    grid->setToolTarget(root);
    grid->setChooseHandler({this, &Pavito_SelectedColourSettingDialogTabbed::chooseColour});
    grid->draw();
    grid->setX(width - TAB_MARGIN - grid->drawWidth());
    grid->setY(colourText_->y() + colourText_->height() + BELOW_CAPTION);

    const auto picker = DisplayObject1::create<Pavito_ShapeButtonArray1>(
        layer, {{"buttonSize", SIZE}, {"toggleButtons", false}, {"uniqueSelection", false}}, false);
    picker->setToolTarget(root);
    picker->setClickHandler({this, &Pavito_SelectedColourSettingDialogTabbed::chooseShape});
    picker->draw();
    picker->setY(tabContainer_->drawHeight() - TAB_MARGIN - picker->drawHeight());
    // The shapes keep the swatches' margin from the right edge, where the content area would cut their outline.
    picker->setX(min(grid->x(), width - TAB_MARGIN - picker->drawWidth()));
    // The picker never starts to the right of the grid, so this gives both one left edge. On a tab
    // 250 wide, a grid of 200 starts at 45 and a picker of 90 joins it there; a picker of 220
    // starts at 25 and pulls the grid to 25.
    grid->setX(min(grid->x(), picker->x()));
    shapeText_ = DisplayObject1::create<TextField1>(
        layer,
        {{"x", picker->x()}, {"autoSize", "left"}, {"selectable", false}, {"text", root->localized(texts.shape)}});
    shapeText_->setY(picker->y() - BELOW_CAPTION - shapeText_->height());
    swatches_.push_back(grid);
    shapePickers_.push_back(picker);
}

void Pavito_SelectedColourSettingDialogTabbed::chooseColour(Colour colour)
{
    // Without a Pavito_MultiSelect the click has no effect.
    if (const auto selector = as<Pavito_MultiSelect>(tileRoot()->multiSelector()))
        selector->changeSelectedColourTo(colour);
}

void Pavito_SelectedColourSettingDialogTabbed::chooseShape(int column)
{
    const Ref<Pavito> root = tileRoot();
    // Indexed by the clicked column: the first two shapes are the fixed shares 0 and 1, the third
    // takes the rounded share the settings hold at the time of the click.
    const std::array<double, 3> shapes{0, 1, root->tileSettings()->roundedEllipsePercent()};
    if (const auto selector = as<Pavito_MultiSelect>(root->multiSelector()); selector && column >= 0 && column < 3)
        selector->changeSelectedShape(shapes[static_cast<std::size_t>(column)]);
}

void Pavito_SelectedColourSettingDialogTabbed::switchLanguage()
{
    // Before the first build there are no texts to replace; the build itself takes the present
    // language.
    if (!tabContainer_)
        return;
    setFittedTitle();
    buildContentArea();
}

void Pavito_SelectedColourSettingDialogTabbed::updateColourPaletteType(const std::string& newValue)
{
    if (!tabContainer_)
        return;
    // The palette index serves as the tab number, so nameArray has to keep the order of the
    // palette types.
    tabContainer_->showTabByIndex(static_cast<int>(Pavito_Settings::paletteIndex(newValue)));
}

} // namespace velmora
