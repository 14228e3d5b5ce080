/*
 * Builds a folder, a mask, an outline and a button for each name, and shows one tab by restacking
 * and recolouring these parts. The four lists run in parallel: the same index in each belongs to
 * the same tab. `draw()` throws the old parts away, builds new ones and then has the active tab
 * shown. A press on a button finds its index and goes through `showTabByIndex()`, as a choice by
 * name does.
 */
#include "core/ui/dialogs/TabContainer1.h"

#include "core/display/icons/TabFolderIcon1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/events/ButtonEvent.h"
#include "core/ui/buttons/Button1.h"
#include "core/utils/ColourScheme1.h"
#include "core/utils/SystemUtil.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr Colour ACTIVE_COLOUR = kyColour::LIGHTGREY;
constexpr Colour INACTIVE_COLOUR = kyColour::DARKGREY;
constexpr double FOLDER_OUTLINE = 2;
constexpr double ACTIVE_OUTLINE = 3;
/// A tab's button reaches a little below the tab, into its flared foot.
constexpr double BUTTON_HEIGHT_FACTOR = 1.08;

template <class T>
void removeAll(std::vector<Ref<T>>& parts)
{
    // The list is already empty when the first part is removed; the temporary one holds the
    // references until the loop ends.
    for (const Ref<T>& part : std::exchange(parts, {}))
        part->removeFromParent();
}

/// The size of the list when the item is not in it.
template <class T>
int positionIn(const std::vector<T>& list, const T& item)
{
    return static_cast<int>(std::find(list.begin(), list.end(), item) - list.begin());
}

} // namespace

DESCRIBE(TabContainer1)
{
    info.field("nameArray", &TabContainer1::nameArray_);
    info.field("activeTabIndex", &TabContainer1::activeTabIndex_);
    info.field("tabHeight", &TabContainer1::tabHeight_);
    info.field("backgroundColourArray", &TabContainer1::backgroundColourArray_);
    info.property("currentTab", &TabContainer1::currentTab);
}

void TabContainer1::draw()
{
    // The button size found here stays in `tabHeight_`, so later draws keep it until the height is
    // set to 0 again.
    if (tabHeight_ == 0)
        tabHeight_ = SystemUtil::getButtonSize();
    // A list of the wrong length is replaced as a whole: two colours for three tabs give
    // `QUORLBLUE` three times.
    if (backgroundColourArray_.size() != nameArray_.size())
        backgroundColourArray_.assign(nameArray_.size(), kyColour::QUORLBLUE);
    removeParts();
    for (int index = 0; index < std::ssize(nameArray_); ++index)
        addTab(index);
    // Has to exist before a tab is shown, since `dressTab()` gives it to the inactive folders as
    // their mask.
    inactiveMask_ = DisplayObject1::create<Rectangle1>(this, {{"y", -1},
                                                              {"drawWidth", drawWidth()},
                                                              {"drawHeight", drawHeight() + 1},
                                                              {"outlineThickness", ACTIVE_OUTLINE},
                                                              {"visible", false}});
    // Forced, because this index is already the active one and the call would otherwise return at
    // once.
    showTabByIndex(activeTabIndex_, true);
}

void TabContainer1::removeParts()
{
    removeAll(folderArray_);
    removeAll(folderMaskArray_);
    removeAll(folderOutlineArray_);
    removeAll(buttonArray_);
    if (inactiveMask_)
        inactiveMask_->removeFromParent();
}

void TabContainer1::addTab(int index)
{
    const Bag folderLook{{"outlineThickness", FOLDER_OUTLINE}, {"fillColour", INACTIVE_COLOUR}};
    folderArray_.push_back(addFolder(index, folderLook));
    folderMaskArray_.push_back(addFolder(index, folderLook));
    folderOutlineArray_.push_back(addFolder(index, {{"outlineThickness", ACTIVE_OUTLINE}, {"solidFillAlpha", 0}}));

    // The slot keeps its fraction, so that rounding does not add up along the row: at a width of
    // 320, three buttons start at 1, 107.67 and 214.33.
    const double slotWidth = drawWidth() / static_cast<double>(nameArray_.size());
    const Bag shape{
        {"drawWidth", toInt(slotWidth)}, {"drawHeight", BUTTON_HEIGHT_FACTOR * tabHeight_}, {"outlineAlpha", 0}};
    const auto button = DisplayObject1::create<Button1>(this, {{"shapeCreatorClass", classOf<Rectangle1>()},
                                                               {"shapeInit", shape},
                                                               {"labelText", nameArray_[index]},
                                                               {"x", index * slotWidth + 1}});
    button->setMask(folderMaskArray_.back());
    button->addEventListener(ButtonEvent::CLICK_END, this, &TabContainer1::buttonClickHandler);
    buttonArray_.push_back(button);
}

Ref<TabFolderIcon1> TabContainer1::addFolder(int index, const Bag& look)
{
    return DisplayObject1::create<TabFolderIcon1>(this, look.with({{"drawWidth", drawWidth()},
                                                                   {"drawHeight", drawHeight()},
                                                                   {"tabHeight", tabHeight_},
                                                                   {"whichTab", index},
                                                                   {"numTabs", nameArray_.size()},
                                                                   {"outlineColour", backgroundColourArray_[index]}}));
}

bool TabContainer1::showTabByIndex(int index, bool forceShow)
{
    if (index == activeTabIndex_ && !forceShow)
        return false;
    if (index < 0 || index >= tabCount()) {
        warn("there is no tab ", index);
        return false;
    }
    // Adding a child again puts it on top, so the order of the calls is the stacking order. With
    // tab 1 of three active it ends, from below, as folder 1, button 0, button 2, button 1,
    // outline 1. The inactive buttons must follow the folder, or it would lie over them.
    addChild(folderArray_[index]);
    for (int other = 0; other < tabCount(); ++other) {
        if (other != index)
            dressTab(other, false);
    }
    dressTab(index, true);
    addChild(folderOutlineArray_[index]);
    Button1::makeFontSizesSame(buttonArray_);
    // Set only now, so that a rejected index leaves the former tab active.
    activeTabIndex_ = index;
    return true;
}

void TabContainer1::dressTab(int index, bool active)
{
    TabFolderIcon1& folder = *folderArray_[index];
    folder.contentLayer()->setVisible(active);
    folder.setFillColour(active ? ACTIVE_COLOUR : INACTIVE_COLOUR);
    folder.draw();
    folder.setMask(active ? nullptr : inactiveMask_);
    folderOutlineArray_[index]->setVisible(active);

    const Ref<Button1>& button = buttonArray_[index];
    addChild(button);
    // The folder's outline colour is the tab's own entry in `backgroundColourArray_`, so the
    // active button matches the outline. An inactive button takes the fill colour of its folder.
    button->setColourScheme(ColourScheme1::createScheme(active ? folder.outlineColour() : INACTIVE_COLOUR));
    button->draw();
}

bool TabContainer1::showTabByName(const std::string& name, bool forceShow)
{
    // While the names are those last drawn, an unknown one gives an index just past the last tab,
    // such as 3 for three tabs, and the range check turns it down.
    return showTabByIndex(positionIn(nameArray_, name), forceShow);
}

Ref<Sprite> TabContainer1::getContentLayer(int index) const
{
    // Before the first draw there are no folders and the answer is null. A layer fetched earlier
    // goes with its folder at the next draw and has to be fetched again.
    return index >= 0 && index < tabCount() ? folderArray_[index]->contentLayer() : nullptr;
}

std::string TabContainer1::currentTab() const
{
    // Checked against the names and not the folders, so there is an answer before the first draw
    // too: "One" with the defaults.
    return activeTabIndex_ >= 0 && activeTabIndex_ < std::ssize(nameArray_) ? nameArray_[activeTabIndex_] : "";
}

void TabContainer1::buttonClickHandler(ButtonEvent& event)
{
    // A press on the active tab is not reported. When the function is called, the new index is
    // already in place, so the name belongs to the new tab.
    if (showTabByIndex(positionIn(buttonArray_, event.target<Button1>())))
        tabChangeFunction_(activeTabIndex_, currentTab());
}

} // namespace velmora
