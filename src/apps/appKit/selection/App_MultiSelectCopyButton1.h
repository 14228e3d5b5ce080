#pragma once

#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "platform/time/Timer.h"

#include <optional>

namespace velmora {

class App_MultiSelect;

/// Copies the selection to the first free place beside it. The search goes on from where the last one ended, so
/// repeated copies fill the workspace in a snake.
class App_MultiSelectCopyButton1 : public App_Button1 {
    REFLECTED(App_MultiSelectCopyButton1, App_Button1)

public:
    using Elements = App_MultiSelectObjectsArray::Elements;

    /// Where copies are tried next. The two vertical sides are named after the way they dodge a panel.
    enum class Side { FreshRight = -1, VerticalThenLeft, Left, VerticalThenRight, Right };

    void construct() override;
    void draw() override;
    /// The container, with the other buttons in it, shows and hides with this one.
    void setVisible(bool visible) override;
    void setColourScheme() override;

    Ref<App_MultiSelect> multiSelector() const { return multiSelector_; }
    double multiSelectCopyDistance() const { return multiSelectCopyDistance_; }
    void setMultiSelectCopyDistance(double value) { multiSelectCopyDistance_ = value; }
    bool snapCopies() const { return snapCopies_; }
    void setSnapCopies(bool value) { snapCopies_ = value; }
    /// Cells left between the selection and its copy.
    double extraWidthGridSpacing() const { return extraWidthGridSpacing_; }
    void setExtraWidthGridSpacing(double value) { extraWidthGridSpacing_ = value; }
    int extraHeightGridSpacing() const { return extraHeightGridSpacing_; }
    void setExtraHeightGridSpacing(int value) { extraHeightGridSpacing_ = value; }
    Side whichSideToTarget() const { return whichSideToTarget_; }
    void setWhichSideToTarget(Side side) { whichSideToTarget_ = side; }
    /// For a second after a copy the button stays where it is, ready for another tap.
    bool clickTimerRunning() const { return clickTimer_.pending(); }
    /// The objects that were last copied, lowest first.
    const Elements& oldObjectsArray() const { return oldObjectsArray_; }

    /// Copies the selection, selects the copies and records the step.
    virtual void multiSelectCopyButtonClickHandler();
    /// Deselects the objects and answers their copies, which the caller makes the selection.
    virtual Ref<App_MultiSelectObjectsArray> copySelected(bool moveOver = true);
    /// Makes the next search begin at the right again.
    void resetEdges();

protected:
    /// The offset of the copies, in pixels.
    virtual Point findCopyLocation(bool moveOver);
    /// The width of a band at the sandbox's left edge that a copy of that centre and size must stay out of.
    virtual double optionalPanelWidthIfOpen(Point centre, double width, double height) const;
    virtual void updateInitObjectDXY(const Ref<App_Element>& source, Bag& savedForm, Point offset) const;
    virtual void verifyInitObjectProperties(const Ref<App_Element>&, const Bag&) const {}

private:
    enum class Outcome { Found, NoRoomSideways, NoRoomVertically, Blocked };

    /// One attempt to place the copies.
    struct Try {
        Outcome outcome = Outcome::Found;
        Point offset;
    };

    Ref<App_Element> copyElement(const Ref<App_Element>& source, Point offset);
    void placeControlsAgain();
    bool hasSteps() const { return xGridStep_ > 0 || yGridStep_ > 0; }

    void measureCells();
    Point selectionInCells() const;
    void calculateGridSteps(Point cells);
    void chooseStartingSide(Point cells);
    Point searchSides();
    void turnAfter(Outcome failure);
    void changeSideToTarget();
    std::size_t triedState() const;
    /// In pixels; nothing when the side has no step.
    std::optional<Point> stepTowardsSide() const;
    Try calculateDX_DYforCopies();
    Try sidestep(Point offset, Point blockerCells);
    /// The size in cells of a panel that copies at that offset would land on.
    std::optional<Point> checkForCrash(Point offset) const;
    Point panelInCells(const Ref<DisplayObject>& panel) const;

    Weak<App_MultiSelect> multiSelector_;
    double multiSelectCopyDistance_ = 100;
    bool snapCopies_ = true;
    double extraWidthGridSpacing_ = 2;
    int extraHeightGridSpacing_ = 0;
    Elements oldObjectsArray_;
    DelayedCall clickTimer_;

    double cellWidth_ = 5;
    int cellHeight_ = 5;
    double maxGridX_ = NaN;
    double maxGridY_ = NaN;
    double xGridStep_ = NaN;
    double yGridStep_ = NaN;
    /// 1 is down, -1 up.
    int changeSideDirection_ = 1;
    Side whichSideToTarget_ = Side::Right;
};

} // namespace velmora
