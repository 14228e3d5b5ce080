/*
 * Builds a drop-down with three pictures: a number line with its labels, the line alone, and the
 * labels alone. draw() makes the list and then the drop-down that holds it, and toggleList() and
 * showStyle() need draw() to have run, since both references are null before that. The order of
 * Choice ties the parts together, because it is the order of the icons, of the list's rows and of
 * the button's pictures. Picking a row changes no number line here.
 */
#include "annotation/ui/editor/kyCanvas_FlyOut.h"

#include "core/display/icons/AnnotationNumberlineFlyOutLabels.h"
#include "core/display/shapes/RoundedRectComplex1.h"
#include "core/events/ButtonEvent.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/buttons/RollOverInteractiveObject.h"
#include "core/ui/lists/CustomImageRenderer.h"
#include "core/ui/lists/DropDownList1.h"
#include "core/ui/lists/List1.h"
#include "core/utils/ColourScheme1.h"
#include "core/utils/SystemUtil.h"

namespace velmora::older {

namespace {

constexpr double GLYPH_LINE = 2;
constexpr double BUTTON_SHIFT = 1.5;

} // namespace

DESCRIBE(kyCanvas_FlyOut) {}

kyCanvas_FlyOut::kyCanvas_FlyOut() : buttonSize_(velmora::SystemUtil::getButtonSize()) {}

void kyCanvas_FlyOut::draw()
{
    // The list doubles as the mark that the controls exist. Without this test a second draw()
    // would add another drop-down on top of the first.
    if (labelsList_)
        return;
    // The list must come first, because createDropDown() hands it to the drop-down.
    createList();
    createDropDown();
}

// The properties shared by the icons' shapes and the invisible backgrounds, so that both have the
// same outline. The corner value follows the size: a button of 40 gets 10. Callers add their own
// entries to the returned bag.
Bag kyCanvas_FlyOut::roundedSquare() const
{
    return {{"drawWidth", buttonSize_},
            {"drawHeight", buttonSize_},
            {"allRads", buttonSize_ / 4},
            {"fillType", FillType::Gradient},
            {"fillColour", velmora::kyColour::QUORLBLUE}};
}

// With alpha 0 the square is not seen, but it has the size of an icon. Each call makes a new one,
// because a display object can have just one parent at a time.
Ref<RoundedRectComplex1> kyCanvas_FlyOut::makeInvisibleBackground() const
{
    return velmora::DisplayObject1::create<RoundedRectComplex1>(
        nullptr, roundedSquare().with({{"outlineThickness", 2}, {"alpha", 0}}));
}

// Makes a rounded button without text and lays the number line glyph, centred, on its display
// layer. The ink is the text colour of the dark scheme.
Ref<Button1> kyCanvas_FlyOut::makeIconButton(Choice choice) const
{
    const Bag outline{{"thickness", 1}, {"color", velmora::kyColour::BLACK}, {"pixelHinting", true}};
    const auto button = velmora::DisplayObject1::create<Button1>(
        nullptr, {{"shapeCreatorClass", classOf<RoundedRectComplex1>()},
                  {"labelText", ""},
                  {"shapeInit", roundedSquare().with({{"lineStyleArrayInit", outline}})}});
    const Colour ink = ColourScheme1::DARK()->textColour();
    // The two flags at the end select the picture. LABELLED_LINE passes both tests; LINE_ONLY
    // turns the labels off, and LABELS_ONLY turns the line off.
    velmora::DisplayObject1::create<AnnotationNumberlineFlyOutLabels>(button->displayLayer(),
                                                                      {{"drawWidth", buttonSize_},
                                                                       {"drawHeight", buttonSize_},
                                                                       {"outlineThickness", GLYPH_LINE},
                                                                       {"outlineThinness", GLYPH_LINE},
                                                                       {"outlineColour", ink},
                                                                       {"objectColour", ink},
                                                                       {"showNumLineLabels", choice != LINE_ONLY},
                                                                       {"showNumLine", choice != LABELS_ONLY}},
                                                                      true, Align::Centre, VAlign::Middle);
    return button;
}

std::vector<Ref<Button1>> kyCanvas_FlyOut::getLabelsTypeIcons() const
{
    // Must keep the order of Choice, since showStyle() uses the enum's value as an index into
    // these pictures.
    return {makeIconButton(LABELLED_LINE), makeIconButton(LINE_ONLY), makeIconButton(LABELS_ONLY)};
}

// Adds one row for each icon, in the order given, after the rows that the list already has.
void kyCanvas_FlyOut::populateTheList(const Ref<List1>& list, const std::vector<Ref<Button1>>& icons) const
{
    for (const auto& icon : icons) {
        // The margins are zero because createList() makes the cells exactly as wide and high as an
        // icon.
        list->addItem({{"labelText", ""},
                       {"backgroundImage", makeInvisibleBackground()},
                       {"autoScaleImage", false},
                       {"imageHorizontalAlignment", CellAlign::Center},
                       {"imageVerticalAlignment", CellVAlign::Middle},
                       {"leftCellMargin", 0},
                       {"topCellMargin", 0},
                       {"displayImage", icon}});
    }
}

void kyCanvas_FlyOut::createList()
{
    labelsList_ = make<List1>();
    labelsList_->setListDirection(ShapeDirection::Right);
    labelsList_->setAllowMultipleSelection(false);
    labelsList_->setCellRendererClass(classOf<CustomImageRenderer>());
    labelsList_->setRowWidth(buttonSize_);
    labelsList_->setRowHeight(buttonSize_);
    labelsList_->setBackgroundEnabled(false);
    // The rows have to be in the list before the column count is taken from it below.
    populateTheList(labelsList_, getLabelsTypeIcons());
    // In a list that runs to the right, "columns" lie one below the other.
    labelsList_->setNumberOfColumns(labelsList_->rowCount());
}

void kyCanvas_FlyOut::createDropDown()
{
    labelsDropDown_ = make<DropDownList1>();
    labelsDropDown_->setDropDownButtonImage(makeInvisibleBackground());
    addChild(labelsDropDown_);
    const auto button = dropDownButton();
    // The shift is relative to the button's present place, so running this twice would move it by
    // 3 instead of 1.5. The test in draw() prevents that.
    button->setX(button->x() + BUTTON_SHIFT);
    labelsDropDown_->setDdlist(labelsList_);
    button->setShowShadow(false);
    button->setLabelText("");

    // A second set of icons, because those of the first set already belong to the rows of the
    // list.
    const auto icons = getLabelsTypeIcons();
    labelsDropDown_->setDropDownImages({icons.begin(), icons.end()});
    // Added after the other changes to the button, the roll-over shape lies above the children
    // that the button has by now.
    button->addChild(button->rollOverShape());
    // Takes away the drop-down's own answer to the end of a click on its button. Opening and
    // closing is left to whoever calls toggleList().
    button->removeEventListeners(labelsDropDown_, ButtonEvent::CLICK_END);
}

Ref<ButtonInteractiveObject> kyCanvas_FlyOut::dropDownButton() const
{
    return labelsDropDown_->dropDownButton();
}

void kyCanvas_FlyOut::toggleList()
{
    // Adding a child again moves it to the front of its parent, so the open list is not covered by
    // its siblings. Without a parent this step is skipped.
    if (const auto holder = parent())
        holder->addChild(this);
    labelsDropDown_->toggleList();
    labelsDropDown_->setIgnoreStageClick(true);
}

void kyCanvas_FlyOut::showStyle(bool showLabels, bool showNumberLine)
{
    // Equal flags give LABELLED_LINE, even when both are false. Labels without a line give
    // LABELS_ONLY, the picture at index 2.
    labelsDropDown_->showImageAtIndex(showLabels == showNumberLine ? LABELLED_LINE
                                      : showLabels                 ? LABELS_ONLY
                                                                   : LINE_ONLY);
}

} // namespace velmora::older
