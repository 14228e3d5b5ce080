// Building the controls that float beside the selection, and placing them.

#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/buttons/App_ButtonCollection.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/selection/App_CompactCopyControlsDialog.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/appKit/selection/Positions.h"
#include "apps/appKit/selection/SelectionToolTips.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/display/icons/CopyIcon1.h"
#include "core/events/DragEvent.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbDialog1.h"
#include "core/ui/sizing/thumbs/ThumbReflecting1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "core/utils/ColourScheme1.h"
#include "core/utils/KeepClear.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace velmora {

namespace {

// In pixels: the smallest y the button is given above a selection, so that one near the top edge
// does not push it out of view.
constexpr double HIGHEST_COPY_BUTTON_Y = 5;
/// How far the copy button stands off, in its own sizes.
constexpr double LIFT_ABOVE_SELECTION = 1.2;
// In copy-button widths, measured from the left edge of the up button: the copy button ends a
// tenth of its width short of it.
constexpr double SPACING_FROM_UP_BUTTON = 1.1;
// A share of SystemUtil::getButtonSize(), not of the copy button's own size.
constexpr double COMPACT_BUTTON_RADIUS_SHARE = 0.6;
constexpr double FIRST_WHEEL_Y = 100;
// In pixels of button width for each pixel of outline: a button 72 wide gets an outline of 2, and
// narrow ones still get 1.
constexpr double WIDTH_PER_ICON_OUTLINE = 36;
/// How much smaller, in pixels, each size the wheel tries is when its knob does not lie clear.
constexpr double WHEEL_SHRINK_STEP = 2;

/// The circle round which the reflect buttons stand.
struct Ring {
    Point centre;
    /// The radius and half the knob's.
    double reach = 0;
};

// The wheel's position is its top-left corner, so the centre lies one radius right of it and one
// below. A wheel at (100, 100) with radius 50 and a knob of radius 10 gives the centre (150, 150)
// and a reach of 55. The wheel must already have its knob.
Ring ringOf(const RotationWheel1& wheel)
{
    const double radius = wheel.radius();
    return {positionOf(wheel) + Point{radius, radius}, radius + wheel.thumb()->radius() / 2};
}

} // namespace

// Building

void App_MultiSelect::setAllowMultiSelectCopy(bool allow)
{
    // The controls are built on the first permission only. When that fails for want of a layer the
    // flag keeps its old value. Withdrawing permission leaves the controls built, and the next
    // showCopyButtonIfNeeded() hides them.
    if (allow && !copyButton_ && !addCopyButtonToCopyButtonLayer())
        return;
    allowMultiSelectCopy_ = allow;
}

// Builds the whole set of controls from nothing, so it also serves to rebuild them after a change
// of size or permissions. A size of NaN lets createCopyButton() choose one. Answers false, with
// the old controls untouched, when there is no layer to build on.
bool App_MultiSelect::addCopyButtonToCopyButtonLayer(double buttonSize)
{
    if (!multiSelectCopyLayer_) {
        warn("there is no layer for the copy button");
        return false;
    }
    // Has to be read before createCopyButton() puts a new button in copyButton_, after which a
    // first build and a rebuild look the same.
    const bool isRebuild = static_cast<bool>(copyButton_);
    removeControls();
    const std::string name = "copyButtonContainer" + numberText(getTimer());
    copyButtonContainer_ = DisplayObject1::create<Sprite1>(multiSelectCopyLayer_, {{"name", name}});
    const double size = createCopyButton(buttonSize);
    // Must follow createCopyButton(), because the tips are tied to the buttons and the wheel that
    // it makes.
    createToolTips(size);
    // NaN means that no increment has been set. The first button size then becomes the increment,
    // and later rebuilds leave it alone.
    if (isnan(moveIncrement_))
        moveIncrement_ = size;
    if (isRebuild)
        showCopyButtonIfNeeded();
    return true;
}

// The reflect buttons and the compact-mode button are children of the container and leave with it.
// The wheel stands directly in the copy layer, so it has to be taken out by itself.
void App_MultiSelect::removeControls()
{
    if (toolTips_)
        toolTips_->removeAll();
    for (const Ref<DisplayObject>& control : DisplayObjects{copyButton_, rotationWheel_, copyButtonContainer_}) {
        if (control)
            control->removeFromParent();
    }
    // Creation assigns only the controls that are allowed at that time. Without these resets, a
    // control that is no longer allowed would still be found here, and placed and shown although
    // it has left the display.
    rotationWheel_ = nullptr;
    reflectionVerticalLeftButton_ = reflectionVerticalRightButton_ = nullptr;
    reflectionHorizontalUpButton_ = reflectionHorizontalDownButton_ = nullptr;
    compactCopyControlsDialogButton_ = nullptr;
}

// Makes the button first and then everything that belongs with it, and answers the size used so
// that the tool tips can be spaced by it. An explicit size wins, then the width of the annotation
// panel's draw button, then the app's button size.
double App_MultiSelect::createCopyButton(double overrideButtonSize)
{
    double size = overrideButtonSize;
    if (isnan(size)) {
        const Ref<App_AnnotationButtonPanel> panel = appTarget_->annotationButtonPanel();
        size = panel && panel->drawButton() ? panel->drawButton()->drawWidth() : appTarget_->buttonSize();
    }
    copyButton_ = DisplayObject1::create<App_MultiSelectCopyButton1>(
        appTarget_->appSettings()->multiSelectCopyButtonClass(), copyButtonContainer_,
        {{"appTarget", appTarget()},
         {"multiSelector", Ref<App_MultiSelect>(this)},
         {"shapeInit", {{"drawWidth", size}, {"drawHeight", size}}},
         {"showShadow", false},
         {"showHighlight", false},
         {"visible", false},
         {"multiSelectCopyDistance", multiSelectCopyDistance_},
         {"snapCopies", snapCopies_}});
    addCopyIconToButton(copyButton_);
    createRotationWheel(size);
    createOtherCopyButtons();
    return size;
}

// A kit button has one display layer for each of two colour schemes, so it gets an icon in each.
// Another kind of button has a single layer and takes the look of scheme 1.
void App_MultiSelect::addCopyIconToButton(const Ref<Button1>& button) const
{
    const double side = imageScale_ * button->drawWidth();
    const auto& schemes = appTarget_->appButtonCollection()->colourSchemeArray();
    // The outline takes the text colour of the opposite scheme, found as 1 - scheme, so the scheme
    // passed must be 0 or 1.
    const auto addIcon = [&](const Ref<DisplayObjectContainer>& layer, std::size_t scheme) {
        const Bag look{{"drawWidth", side},
                       {"drawHeight", side},
                       {"outlineThickness", max(1, round(button->drawWidth() / WIDTH_PER_ICON_OUTLINE))},
                       {"fillColour", schemes.at(scheme)->textColour()},
                       {"outlineColour", schemes.at(1 - scheme)->textColour()}};
        DisplayObject1::create<CopyIcon1>(layer, look, true, Align::Centre, VAlign::Middle);
    };
    if (const auto kitButton = as<App_Button1>(button)) {
        addIcon(kitButton->displayLayerArray().at(0), 0);
        addIcon(kitButton->displayLayerArray().at(1), 1);
    } else {
        addIcon(button->displayLayer(), 1);
    }
}

// Without permission to rotate either one object or several, rotationWheel_ stays null, which is
// why its users test it first.
void App_MultiSelect::createRotationWheel(double size)
{
    if (!allowRotationSingle_ && !allowRotationMultiple_)
        return;
    // The wheel is 2 * size across, so starting 3 * size from the right of the minimum width
    // leaves one size free beside it: with a width of 1000 and a size of 50 it spans 850 to 950.
    rotationWheel_ = DisplayObject1::create<RotationWheel1>(
        multiSelectCopyLayer_, {{"radius", size},
                                {"x", appTarget_->minimumAppWidth() - 3 * size},
                                {"y", FIRST_WHEEL_Y},
                                {"outlineThickness", highlightThickness_},
                                {"baseAngleForSnap", appTarget_->appSettings()->baseAngleForSnap()}});
    rotationWheel_->setVisible(false);
    rotationWheel_->setRotationHandler({this, [this](double angle, bool atEnd) { handleWheelRotation(angle, atEnd); }});
    rotationWheel_->addEventListener(DragEvent::DRAG_START, this, &App_MultiSelect::handleWheelRotationStart);
    rotationWheel_->addEventListener(DragEvent::DRAG_END, this, &App_MultiSelect::handleWheelRotationEnd);
}

// The reflect buttons are made in pairs. placeOtherCopyButtons() depends on that: it tests one
// button of a pair and then uses the other without a test.
void App_MultiSelect::createOtherCopyButtons()
{
    if (allowReflectionVertical_) {
        reflectionVerticalLeftButton_ =
            createReflectButton("reflectionVerticalLeftButton", 180, &App_MultiSelect::reflectSelectedVerticalLeft);
        reflectionVerticalRightButton_ =
            createReflectButton("reflectionVerticalRightButton", 0, &App_MultiSelect::reflectSelectedVerticalRight);
    }
    if (allowReflectionHorizontal_) {
        reflectionHorizontalUpButton_ =
            createReflectButton("reflectionHorizontalUpButton", 270, &App_MultiSelect::reflectSelectedHorizontalUp);
        reflectionHorizontalDownButton_ =
            createReflectButton("reflectionHorizontalDownButton", 90, &App_MultiSelect::reflectSelectedHorizontalDown);
    }
    if (allowCompactCopyControlsDialog_) {
        compactCopyControlsDialogButton_ = DisplayObject1::create<ThumbDialog1>(
            copyButtonContainer_, {{"radius", COMPACT_BUTTON_RADIUS_SHARE * SystemUtil::getButtonSize()}});
        compactCopyControlsDialogButton_->addEventListener(MouseEvent::CLICK, this,
                                                           &App_MultiSelect::openCompactControls);
    }
}

// The buttons differ only in name, icon angle and handler. The angle is in degrees and goes up in
// quarter turns from the right button's 0 through down, left and up.
Ref<ThumbReflecting1> App_MultiSelect::createReflectButton(const char* name, double iconRotation,
                                                           void (App_MultiSelect::*action)())
{
    const auto button = DisplayObject1::create<ThumbReflecting1>(copyButtonContainer_,
                                                                 {{"name", name}, {"iconRotation", iconRotation}});
    button->addEventListener(MouseEvent::CLICK, this, action);
    return button;
}

void App_MultiSelect::createToolTips(double size)
{
    using Texts = texts::MultiSelect;
    // Half as much again as the width of the up button, or of the copy button when there is no up
    // button.
    const double gap = 1.5 * (reflectionHorizontalUpButton_ ? reflectionHorizontalUpButton_->width() : size);
    toolTips_ = make<SelectionToolTips>(appTarget_);
    toolTips_->add(copyButton_, &Texts::copy, gap, Align::Centre, VAlign::Bottom);
    toolTips_->add(reflectionHorizontalUpButton_, &Texts::reflectUp, gap, Align::Centre, VAlign::Middle);
    toolTips_->add(compactCopyControlsDialogButton_, &Texts::compactControls, gap, Align::Right, VAlign::Bottom);
    toolTips_->add(reflectionVerticalLeftButton_, &Texts::reflectLeft, gap, Align::Left, VAlign::Bottom);
    // The test is for the call to thumb(), which needs a wheel. The other lines hand over their
    // Refs without dereferencing them, so a control that was not made arrives as null.
    if (rotationWheel_)
        toolTips_->add(rotationWheel_->thumb(), &Texts::dragRotate, gap, Align::Centre, VAlign::Bottom);
    toolTips_->add(reflectionVerticalRightButton_, &Texts::reflectRight, gap, Align::Right, VAlign::Middle);
    // The offset is negative here, unlike the others: a gap of 60 becomes -42.
    toolTips_->add(reflectionHorizontalDownButton_, &Texts::reflectDown, -0.7 * gap, Align::Centre, VAlign::Bottom);
}

void App_MultiSelect::switchLanguage()
{
    if (toolTips_)
        toolTips_->switchLanguage();
}

// Placing

std::optional<SelectionExtents> App_MultiSelect::showCopyButtonIfNeeded()
{
    // Nothing is built until copying has been allowed once, so callers may call this at any time
    // and must expect an empty answer.
    if (!copyButton_)
        return std::nullopt;
    // During a drag the controls stay hidden, as they would otherwise have to follow the moving
    // objects.
    const bool needed =
        allowMultiSelectCopy_ && !multiSelectObjectsArray_->empty() && !appMultiSelectObjects_->currentlyDragging();
    const std::optional<SelectionExtents> extents = needed ? calculateCopyMarqueeExtrema() : std::nullopt;

    if (useCompactCopyControlsDialog_) {
        // The dialog turns from the wheel's angle, and zooms from and to the compact-mode button.
        if (needed && rotationWheel_)
            placeRotationWheel();
        if (needed)
            placeOtherCopyButtons();
        hideCopyButton();
        showCompactCopyControlsDialog(needed);
        return extents;
    }

    if (appTarget_->compactCopyControlsDialog())
        showCompactCopyControlsDialog(false);
    // Has to come before the placing, because placeOtherCopyButtons() gives the other buttons the
    // visibility that this one has.
    copyButton_->setVisible(needed);
    // Just after a copy the button must stay under the pointer for another tap, so nothing is
    // moved. The button calls this method again when its timer runs out.
    if (copyButton_->clickTimerRunning())
        return extents;
    if (!extents) {
        hideCopyButton();
        return extents;
    }
    // The order matters: the first step finds the places round the selection, and the later ones
    // correct what it left on a panel or off the stage. The last works from the controls' actual
    // bounds, so it has to see their final places.
    placeFloatingControls(*extents);
    moveCopyButtonOffToolPanels();
    keepControlsClear();
    return extents;
}

// Tries the place above the selection first, then the one below it, and as a last choice slides
// the button sideways along the top.
void App_MultiSelect::placeFloatingControls(const SelectionExtents& extents)
{
    // The largest x at which the button and its margin still fit in the sandbox: with maxX 1000, a
    // button 50 wide and a margin of 10 it is 940.
    const double rightLimit = copySandboxCoordinates_.maxX - copyButton_->drawWidth() - moveRightMargin_;
    // A selection whose top is at 200 puts a button 50 high at 200 - 60 = 140. With the top at 40
    // the sum gives -20, and the button stops at 5.
    const double y = max(extents.currMinY - LIFT_ABOVE_SELECTION * copyButton_->height(), HIGHEST_COPY_BUTTON_Y);
    moveTo(*copyButton_, {copyButtonX(extents, rightLimit), y});
    // The overlap test below measures the container with all its buttons, so the others must be in
    // place before it.
    placeOtherCopyButtons();

    if (std::any_of(avoidAtTop_.begin(), avoidAtTop_.end(), [this](auto& panel) { return controlsOverlap(panel); })) {
        // One button size below the selection, and used only if the whole button still fits on the
        // stage there.
        const double yBelow = extents.maxY + SystemUtil::getButtonSize();
        if (yBelow < stageSize().y - copyButton_->height())
            placeCopyButtonBelow(yBelow);
        else
            slideCopyButtonPastPanels(min(extents.currMinXAtMinY, rightLimit));
    }

    if (rotationWheel_) {
        placeRotationWheel();
        keepWheelKnobClear();
    }
    // The second placing is needed because the reflect buttons stand round the wheel, which may
    // just have been shown for the first time or made smaller.
    placeOtherCopyButtons();
}

/// Over the topmost object or, when that is hardly higher, over the one in the top-left corner.
double App_MultiSelect::copyButtonX(const SelectionExtents& extents, double rightLimit) const
{
    // From here on currMinXAtMinY is within the limit, so the last return needs no min().
    if (extents.currMinXAtMinY > rightLimit)
        return rightLimit;
    // With a threshold of 20, a corner object 10 lower than the topmost one attracts the button,
    // and one 40 lower does not. A threshold of 0 or less turns this preference off.
    const double drop = extents.objectAtTopLeftCorner->y() - extents.objectAtMinY->y();
    if (copyButtonHeightThreshold_ > 0 && drop < copyButtonHeightThreshold_)
        return min(extents.objectAtTopLeftCorner->x(), rightLimit);
    return extents.currMinXAtMinY;
}

// A missing panel overlaps nothing. The test takes in the whole container, so it can be true
// because of a reflect button while the copy button itself is free of the panel.
bool App_MultiSelect::controlsOverlap(const Ref<DisplayObject>& panel) const
{
    return panel && copyButtonContainer_->hitTestObject(panel);
}

// Keeps the button level with the space below the selection and dodges sideways only. Each panel
// is tested against the place the one before it led to, so the order of avoidAtBottom_ matters.
void App_MultiSelect::placeCopyButtonBelow(double y)
{
    copyButton_->setY(y);
    const double gap = SystemUtil::getButtonSize();
    for (const Ref<DisplayObject>& panel : avoidAtBottom_) {
        if (!controlsOverlap(panel))
            continue;
        const Rectangle box = panel->getBounds(copyButtonContainer_);
        const bool isOnTheLeft = panel->x() < stageSize().x / 2;
        // Goes to the inner side of the panel. With a gap of 40 and a button 50 wide, a left-hand
        // panel ending at 120 gives x = 160, and a right-hand one starting at 900 gives x = 810.
        copyButton_->setX(isOnTheLeft ? box.right() + gap : box.left() - gap - copyButton_->width());
    }
}

void App_MultiSelect::slideCopyButtonPastPanels(double fromX)
{
    // Remembered before the move to fromX, so that the button can go back there if there is no
    // room to the left of the annotation panel.
    const double lastResortX = copyButton_->x();
    copyButton_->setX(fromX);
    slideCopyButtonPast(appTarget_->annotationButtonPanel(), lastResortX);
    // The place found for the annotation panel is the fallback here, so a failed dodge of the undo
    // panel does not lose it.
    slideCopyButtonPast(appTarget_->undoRedoPanel(), copyButton_->x());

    const Ref<DisplayObject> sizingPanel = appTarget_->lowerSizingPanel();
    if (!controlsOverlap(sizingPanel))
        return;
    // This panel is passed on its right only. With the panel ending at 180 and the button starting
    // at 150 the button moves by 30. The difference is negative when another control caused the
    // overlap, and max() then keeps the button where it is.
    const double overlap =
        sizingPanel->getBounds(copyButtonContainer_).right() - copyButton_->getBounds(copyButtonContainer_).left();
    copyButton_->setX(copyButton_->x() + max(0, overlap));
}

/// To the side of the panel's middle on which the button already is.
void App_MultiSelect::slideCopyButtonPast(const Ref<DisplayObject>& panel, double lastResortX)
{
    if (!controlsOverlap(panel))
        return;
    const double x = copyButton_->x();
    // The drawn bounds need not begin at x. Shifting the panel's box by the difference lets its
    // edges be compared with x directly: with an offset of -4 and a panel ending at 200, x becomes
    // 204 and the drawing starts at 200.
    const double ownOffset = copyButton_->getBounds(copyButtonContainer_).left() - x;
    const Rectangle box = panel->getBounds(copyButtonContainer_).translated(-ownOffset, 0);
    if (x > box.centre().x) {
        copyButton_->setX(max(x, box.right()));
        return;
    }
    // Room is left for the whole container and not just this button, since the others stand beside
    // it. A result below 0 would be off the left edge, so the fallback is taken.
    const double leftOfPanel = min(x, box.left() - copyButtonContainer_->width());
    copyButton_->setX(leftOfPanel < 0 ? lastResortX : leftOfPanel);
}

// Stands the buttons on the edges of one box that encloses both the marquee and the wheel. The
// copy button is moved too, unless copyButtonAdjusted says that its x is already settled.
void App_MultiSelect::placeOtherCopyButtons(bool copyButtonAdjusted)
{
    // Without a wheel the ring is a point at the middle of the marquee, so the box below comes
    // down to the marquee with its outline.
    const Ring ring = rotationWheel_ ? ringOf(*rotationWheel_) : Ring{{marqueeCentreX(), marqueeCentreY()}};
    // With a ring centred at 300 with reach 60, a marquee from 280 to 400 and a differential of 4,
    // the box runs from 240 to 404: the wheel decides the left side and the selection the right.
    const Rectangle around = Rectangle::fromEdges(
        min(ring.centre.x - ring.reach, copyMarqueeMinX_), min(ring.centre.y - ring.reach, copyMarqueeMinY_),
        max(ring.centre.x + ring.reach, copyMarqueeMaxX_ + highlightBoundsDifferential_),
        max(ring.centre.y + ring.reach, copyMarqueeMaxY_ + highlightBoundsDifferential_));
    const auto place = [this](DisplayObject& button, Point position) {
        moveTo(button, position);
        button.setVisible(copyButton_->visible());
    };

    if (const Ref<ThumbReflecting1>& up = reflectionHorizontalUpButton_) {
        const double x = ring.centre.x - up->width() / 2;
        place(*up, {x, around.top() - up->drawHeight()});
        place(*reflectionHorizontalDownButton_, {x, around.bottom()});
        // Comes after place(), which has just set the visibility, and needs the new position for
        // its test.
        if (upButtonCoversUndoOrRedo())
            up->setVisible(false);
        // Clear of the up button, or level with the marquee's left edge if that is further left.
        // With the up button at 300 and a copy button 50 wide, the first is 245.
        if (!copyButtonAdjusted)
            copyButton_->setX(min(x - SPACING_FROM_UP_BUTTON * copyButton_->width(), copyMarqueeMinX_));
    }
    if (const Ref<ThumbReflecting1>& left = reflectionVerticalLeftButton_) {
        const double y = ring.centre.y - left->height() / 2;
        place(*left, {around.left() - left->drawWidth(), y});
        place(*reflectionVerticalRightButton_, {around.right(), y});
    }
    if (const Ref<ThumbDialog1>& compact = compactCopyControlsDialogButton_)
        place(*compact, {around.right(), copyMarqueeMinY_ - compact->drawHeight()});
}

// Compares the button's inner circle with the shapes of the undo and redo buttons, so a mere
// overlap of bounding boxes at the rim does not hide it.
bool App_MultiSelect::upButtonCoversUndoOrRedo() const
{
    const Ref<App_UndoRedoPanel> panel = appTarget_->undoRedoPanel();
    const auto covers = [this](const Ref<Button1>& button) {
        return button && reflectionHorizontalUpButton_->innerSmallCircle()->hitTestObject(button->shape());
    };
    return panel && (covers(panel->undoButton()) || covers(panel->redoButton()));
}

// Corrects all visible buttons in one pass, in stage coordinates, because the panels to avoid lie
// in other containers. The wheel is not moved here: it counts among the boxes the buttons stand
// round.
void App_MultiSelect::keepControlsClear()
{
    const Ref<Stage> stage = copyButtonContainer_->stage();
    if (!stage)
        return;
    DisplayObjects shown;
    std::vector<Rectangle> boxes;
    for (const Ref<DisplayObject>& control : DisplayObjects{
             copyButton_, reflectionHorizontalUpButton_, reflectionHorizontalDownButton_, reflectionVerticalLeftButton_,
             reflectionVerticalRightButton_, compactCopyControlsDialogButton_}) {
        if (!control || !control->visible() || !control->parent())
            continue;
        // Both lists grow together, which is what lets an offset be matched to its control by
        // index below.
        shown.push_back(control);
        boxes.push_back(control->getBounds(stage.get()));
    }
    const KeepClear pass({0, 0, stage->stageWidth(), stage->stageHeight()}, appTarget_->panelButtonBoxes());
    const std::vector<Point> offsets = pass.offsets(boxes, boxesTheControlsStandRound());
    for (std::size_t index = 0; index < shown.size(); ++index)
        moveOnStageBy(*shown[index], offsets[index]);
}

// Shrinks the wheel about its centre until the knob is clear of the stage's edges and the panel
// buttons. Only the knob is tested, so the rim may still cross a button.
void App_MultiSelect::keepWheelKnobClear()
{
    const Ref<RotationWheel1>& wheel = rotationWheel_;
    const Ref<Stage> stage = wheel->stage();
    if (!stage || !wheel->visible() || !wheel->thumb())
        return;
    const KeepClear pass({0, 0, stage->stageWidth(), stage->stageHeight()}, appTarget_->panelButtonBoxes());
    const auto knobIsClear = [&] { return pass.isClear(wheel->thumb()->outerSmallCircle()->getBounds(stage.get())); };
    if (knobIsClear())
        return;
    const double radius = wheel->radius();
    const Point centre = positionOf(*wheel) + Point{radius, radius};
    // The position is the top-left corner, so it has to change with the radius to hold the centre
    // still: with the centre at 200, a radius of 48 puts the corner at 152. The redraw must come
    // before the knob is measured again.
    const auto drawWithRadius = [&](double smaller) {
        moveTo(*wheel, centre - Point{smaller, smaller});
        wheel->setRadius(smaller);
        wheel->draw();
    };
    // From a radius of 50 with a knob of 10 this tries 48, 46 and so on down to 10, as the wheel
    // must not become smaller than its knob.
    for (double smaller = radius - WHEEL_SHRINK_STEP; smaller >= wheel->thumb()->radius();
         smaller -= WHEEL_SHRINK_STEP) {
        drawWithRadius(smaller);
        if (knobIsClear())
            return;
    }
    // No size helped, so the wheel gets its first radius back instead of staying at the smallest
    // one tried.
    drawWithRadius(radius);
}

// Gives the marquee with its outline, and the wheel if it is visible, in stage coordinates to
// match the boxes of the controls. The marquee is kept in the layer's coordinates, so its corners
// are converted.
std::vector<Rectangle> App_MultiSelect::boxesTheControlsStandRound() const
{
    std::vector<Rectangle> boxes;
    const Ref<DisplayObjectContainer> layer = multiSelectObjectLayer();
    const Ref<Stage> stage = copyButtonContainer_->stage();
    if (layer && layer->stage()) {
        const double reach = highlightBoundsDifferential_;
        const Point topLeft = layer->localToGlobal({copyMarqueeMinX_ - reach, copyMarqueeMinY_ - reach});
        const Point bottomRight = layer->localToGlobal({copyMarqueeMaxX_ + reach, copyMarqueeMaxY_ + reach});
        boxes.push_back(Rectangle::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y));
    }
    if (rotationWheel_ && rotationWheel_->visible() && rotationWheel_->stage())
        boxes.push_back(rotationWheel_->getBounds(stage.get()));
    return boxes;
}

// One object and several have separate permissions, and an empty selection can never be rotated.
bool App_MultiSelect::canRotateSelection() const
{
    const std::size_t count = multiSelectObjectsArray_->size();
    return count == 1 ? allowRotationSingle_ : count > 1 && allowRotationMultiple_;
}

void App_MultiSelect::placeRotationWheel()
{
    if (!canRotateSelection()) {
        // Showing is what lets a subclass put the wheel in place, and the reflect buttons stand round it.
        showRotationWheel(true);
        showRotationWheel(false);
        return;
    }
    // One object has an angle for the knob to show. Several have none in common, so their knob
    // starts at 0. The wheel takes radians: 90 degrees become PI / 2.
    const double degrees = multiSelectObjectsArray_->size() == 1 ? multiSelectObjectsArray_->at(0)->rotation() : 0;
    rotationWheel_->adjustThumbPositionByAngle(degrees * PI / 180, false, false);
    showRotationWheel(true);
}

// Showing and hiding

void App_MultiSelect::showRotationWheel(bool visible)
{
    if (rotationWheel_)
        rotationWheel_->setVisible(visible);
}

// Despite its name it also shows the controls when visible is true. With includeCopyButton false,
// the copy button and the highlight rectangle stay as they are, which the click handler needs
// between two taps.
void App_MultiSelect::hideCopyButton(bool visible, bool includeCopyButton)
{
    if (copyButton_ && includeCopyButton) {
        copyButton_->setVisible(visible);
        highlightRect_->setVisible(visible);
    }
    // The wheel is not in the button's container, so hiding the copy button does not hide it.
    if (rotationWheel_)
        showRotationWheel(visible);
    const DisplayObjects buttons{reflectionVerticalLeftButton_, reflectionVerticalRightButton_,
                                 reflectionHorizontalUpButton_, reflectionHorizontalDownButton_,
                                 compactCopyControlsDialogButton_};
    for (const Ref<DisplayObject>& button : buttons) {
        if (button)
            button->setVisible(visible);
    }
}

// Runs the placing again at once, so that one set of controls gives way to the other without
// waiting for the next change of selection.
void App_MultiSelect::changeUseCompactCopyControlsDialog(bool use)
{
    useCompactCopyControlsDialog_ = use;
    showCopyButtonIfNeeded();
}

void App_MultiSelect::showCompactCopyControlsDialog(bool visible)
{
    // Closing a dialog gives the keyboard shortcuts back, which another dialog may have taken.
    const Ref<App_CompactCopyControlsDialog> dialog = appTarget_->compactCopyControlsDialog();
    // The call is left out in one case only: hiding a dialog that exists and is hidden already.
    if (visible || !dialog || dialog->visible())
        appTarget_->showCompactCopyControlsDialog(visible);
}

void App_MultiSelect::openCompactControls()
{
    // A click while the dialog is still zooming is ignored, so that two animations do not overlap.
    if (compactCopyControlsDialogAnimationInProgress_)
        return;
    // Must come before zoomOpen(): it puts the controls in place and asks the app for the dialog
    // that the next line dereferences.
    changeUseCompactCopyControlsDialog(true);
    appTarget_->compactCopyControlsDialog()->zoomOpen();
}

void App_MultiSelect::mouseEnableOtherAppPanels(bool enabled)
{
    mouseEnablePanels({appTarget_->buttonBarPanel(), appTarget_->undoRedoPanel(), appTarget_->annotationButtonPanel()},
                      enabled);
}

// Null entries are skipped, so callers may list panels that the app does not have. The two
// settings cover the panel itself and the buttons inside it, and have to change together.
void App_MultiSelect::mouseEnablePanels(const std::vector<Ref<DisplayObjectContainer>>& panels, bool enabled)
{
    for (const Ref<DisplayObjectContainer>& panel : panels) {
        if (!panel)
            continue;
        panel->setMouseEnabled(enabled);
        panel->setMouseChildren(enabled);
    }
}

} // namespace velmora
