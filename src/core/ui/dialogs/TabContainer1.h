#pragma once

#include "core/display/DrawPrimitive1.h"

namespace velmora {

class Button1;
class ButtonEvent;
class ColourScheme1;
class Rectangle1;
class TabFolderIcon1;

/// Stacked folders with a row of tabs. Only the active folder shows its content layer.
class TabContainer1 : public DrawPrimitive1 {
    REFLECTED(TabContainer1, DrawPrimitive1)

public:
    /// Replaces every folder, and with them whatever was put into their content layers.
    void draw() override;

    /// These three answer whether the tab was shown; the active one is shown again only when forced.
    bool showTabByIndex(int index, bool forceShow = false);
    bool showTabByName(const std::string& name, bool forceShow = false);
    bool showTab(const std::string& name, bool forceShow = false) { return showTabByName(name, forceShow); }

    /// Where the owner puts that tab's controls; empty when there is no such tab.
    Ref<Sprite> getContentLayer(int index) const;
    /// The name of the active tab.
    std::string currentTab() const;

    const std::vector<std::string>& nameArray() const { return nameArray_; }
    void setNameArray(const std::vector<std::string>& names) { nameArray_ = names; }
    int activeTabIndex() const { return activeTabIndex_; }
    void setActiveTabIndex(int index) { activeTabIndex_ = index; }
    /// 0 stands for the screen's button size.
    double tabHeight() const { return tabHeight_; }
    void setTabHeight(double height) { tabHeight_ = height; }
    const std::vector<Colour>& backgroundColourArray() const { return backgroundColourArray_; }
    void setBackgroundColourArray(const std::vector<Colour>& colours) { backgroundColourArray_ = colours; }
    /// Called with the new index and name after a press on a tab changed the active one.
    void setTabChangeFunction(Callback<int, const std::string&> work) { tabChangeFunction_ = std::move(work); }

    const std::vector<Ref<TabFolderIcon1>>& folderArray() const { return folderArray_; }
    const std::vector<Ref<TabFolderIcon1>>& folderMaskArray() const { return folderMaskArray_; }
    const std::vector<Ref<TabFolderIcon1>>& folderOutlineArray() const { return folderOutlineArray_; }
    const std::vector<Ref<Button1>>& buttonArray() const { return buttonArray_; }

private:
    int tabCount() const { return static_cast<int>(folderArray_.size()); }
    void removeParts();
    void addTab(int index);
    Ref<TabFolderIcon1> addFolder(int index, const Bag& look);
    void dressTab(int index, bool active);
    void buttonClickHandler(ButtonEvent& event);

    std::vector<std::string> nameArray_{"One", "Two", "Three"};
    int activeTabIndex_ = 0;
    double tabHeight_ = 0;
    std::vector<Colour> backgroundColourArray_;
    Callback<int, const std::string&> tabChangeFunction_;
    std::vector<Ref<TabFolderIcon1>> folderArray_;
    std::vector<Ref<TabFolderIcon1>> folderMaskArray_;
    std::vector<Ref<TabFolderIcon1>> folderOutlineArray_;
    std::vector<Ref<Button1>> buttonArray_;
    Ref<Rectangle1> inactiveMask_;
};

} // namespace velmora
