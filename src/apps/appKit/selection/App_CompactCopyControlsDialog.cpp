/*
 * Builds a small window of copy, reflect and quarter-turn buttons that act on the app's
 * App_MultiSelect, and zooms that window out of and back into the compact-mode button. On desktop
 * the content is built inside draw, elsewhere when DIALOG_READY arrives; which buttons exist
 * depends on the selector's permissions at that moment. The selector also holds the animation flag
 * that zoomTo raises and dispatchDialogEvent checks. Both zooms rely on the window's resting pose,
 * which is read before the zoom starts.
 */
#include "apps/appKit/selection/App_CompactCopyControlsDialog.h"

#include "apps/appKit/App.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/appKit/selection/Positions.h"
#include "apps/appKit/selection/SelectionToolTips.h"
#include "apps/appKit/settings/App_Localization.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/events/ButtonEvent.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbDialog1.h"
#include "core/ui/sizing/thumbs/ThumbReflecting1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "core/utils/ColourScheme1.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/Tween.h"

namespace velmora {

namespace {

constexpr double WIDTH = 124;
constexpr double HEIGHT = 144;
constexpr double BUTTON_SIZE = 36;
// The reflect buttons stand at the edges with the rotate button between them: the diameters add up
// to 43.2 + 28.8 + 43.2 = 115.2, which fits the width of 124.
constexpr double REFLECT_RADIUS = 0.6 * BUTTON_SIZE;
constexpr double ROTATE_RADIUS = 0.4 * BUTTON_SIZE;
constexpr Colour ROTATE_FILL = 0xA9A9A9;
constexpr Colour ROTATE_OUTLINE = 0x555555;
constexpr auto ZOOM_TIME = Tween::seconds(0.35);

} // namespace

DESCRIBE(App_CompactCopyControlsDialog) {}

void App_CompactCopyControlsDialog::construct()
{
    Super::construct();
    setDrawWidth(WIDTH);
    setDrawHeight(HEIGHT);
    setAllowTitleMove(true);
    addEventListener(DialogEvent::DIALOG_READY, this, &App_CompactCopyControlsDialog::buildContent);
}

Ref<App_MultiSelect> App_CompactCopyControlsDialog::selector() const
{
    return appTarget()->multiSelector();
}

void App_CompactCopyControlsDialog::draw()
{
    const bool buildsAtOnce = appTarget()->isDesktop();
    noHitRectangle()->setVisible(false);
    // The ready event is wanted only where it triggers the first build: not on desktop, which
    // builds below, and not on a redraw once the copy button exists.
    setDispatchReady(!buildsAtOnce && !copyButton_);
    Super::draw();
    if (buildsAtOnce)
        buildContent();
    switchLanguage();
}

void App_CompactCopyControlsDialog::show()
{
    Super::show();
    if (const Ref<App_AnnotationButtonPanel> panel = appTarget()->annotationButtonPanel())
        panel->enableImageImporter(true, ImageEnableStatus::Definitely);
    // The selection may have changed since the last showing, so whether it can be turned is
    // checked again. Before the content is built this does nothing, and addRotateButton makes up
    // for it.
    placeRotateButton();
}

void App_CompactCopyControlsDialog::switchLanguage()
{
    setTitle(appTarget()->localized(appTarget()->localization()->compactControlsTitle));
    if (toolTips_)
        toolTips_->switchLanguage();
}

// The content

void App_CompactCopyControlsDialog::buildContent()
{
    // Draw and DIALOG_READY can lead here repeatedly. The copy button is made first and
    // unconditionally, so its presence marks the content as built; a permission granted later adds
    // no button.
    if (copyButton_)
        return;
    using Selector = App_MultiSelect;
    addCopyButton();
    if (selector()->allowReflectionHorizontal()) {
        reflectionHorizontalUpButton_ =
            addReflectButton(270, Align::Centre, VAlign::Top, &Selector::reflectSelectedHorizontalUp);
        reflectionHorizontalDownButton_ =
            addReflectButton(90, Align::Centre, VAlign::Bottom, &Selector::reflectSelectedHorizontalDown);
    }
    if (selector()->allowReflectionVertical()) {
        reflectionVerticalLeftButton_ =
            addReflectButton(180, Align::Left, VAlign::Middle, &Selector::reflectSelectedVerticalLeft);
        reflectionVerticalRightButton_ =
            addReflectButton(0, Align::Right, VAlign::Middle, &Selector::reflectSelectedVerticalRight);
    }
    if (selector()->allowRotationSingle() || selector()->allowRotationMultiple())
        addRotateButton();
    addToolTips();
}

void App_CompactCopyControlsDialog::addCopyButton()
{
    const Bag look{{"shapeInit", {{"drawWidth", BUTTON_SIZE}, {"drawHeight", BUTTON_SIZE}}},
                   {"showShadow", false},
                   {"showHighlight", false},
                   {"colourScheme", ColourScheme1::DARK()}};
    copyButton_ = DisplayObject1::create<Button1>(contentArea(), look);
    selector()->addCopyIconToButton(copyButton_);
    // Half the ring lies outside the button's square, and the content area clips whatever passes its edge. The
    // highlight halo reaches further, but this button never shows it.
    const Rectangle drawn = copyButton_->shape()->getBounds(contentArea());
    // Only an overhang to the left or above shifts the button: bounds starting at -2 move it by 2,
    // while bounds starting at 3 leave it.
    copyButton_->setX(copyButton_->x() - min(0.0, drawn.x));
    copyButton_->setY(copyButton_->y() - min(0.0, drawn.y));
    // The floating button is looked up at each tap, since a resize may have replaced it.
    copyButton_->addEventListener(ButtonEvent::CLICK_END, this,
                                  [this] { selector()->copyButton()->multiSelectCopyButtonClickHandler(); });
}

Ref<ThumbReflecting1> App_CompactCopyControlsDialog::addReflectButton(double iconRotation, Align align, VAlign vAlign,
                                                                      void (App_MultiSelect::*action)())
{
    const auto button = DisplayObject1::create<ThumbReflecting1>(
        contentArea(), {{"radius", REFLECT_RADIUS}, {"iconRotation", iconRotation}}, true, align, vAlign);
    // The selector itself is the listener, and it reflects about the edge of the box it last
    // measured.
    button->addEventListener(MouseEvent::CLICK, selector(), action);
    return button;
}

void App_CompactCopyControlsDialog::addRotateButton()
{
    rotateButton_ = DisplayObject1::create<ThumbRotating1>(contentArea(), {{"visibleRadiusPercent", 1},
                                                                           {"radius", ROTATE_RADIUS},
                                                                           {"fillColour", ROTATE_FILL},
                                                                           {"outlineThickness", 1},
                                                                           {"outlineColour", ROTATE_OUTLINE},
                                                                           {"iconRotation", 45},
                                                                           {"useStartArrow", false}});
    rotateButton_->addEventListener(MouseEvent::CLICK, this, &App_CompactCopyControlsDialog::turnByAQuarter);
    placeRotateButton();
}

void App_CompactCopyControlsDialog::addToolTips()
{
    using Texts = texts::MultiSelect;
    constexpr double GAP = 1.5 * BUTTON_SIZE;
    toolTips_ = make<SelectionToolTips>(appTarget());
    // This must run after the buttons are made, since it reads their fields. Those that the
    // permissions left out are passed as empty refs.
    toolTips_->add(copyButton_, &Texts::copy, GAP, Align::Left, VAlign::Bottom);
    toolTips_->add(reflectionHorizontalUpButton_, &Texts::reflectUp, GAP, Align::Centre, VAlign::Bottom);
    toolTips_->add(reflectionVerticalLeftButton_, &Texts::reflectLeft, GAP, Align::Centre, VAlign::Bottom);
    toolTips_->add(rotateButton_, &Texts::rotate, GAP, Align::Centre, VAlign::Bottom);
    toolTips_->add(reflectionVerticalRightButton_, &Texts::reflectRight, GAP, Align::Right, VAlign::Bottom);
    toolTips_->add(reflectionHorizontalDownButton_, &Texts::reflectDown, -BUTTON_SIZE, Align::Right, VAlign::Top);
}

void App_CompactCopyControlsDialog::placeRotateButton()
{
    if (!rotateButton_)
        return;
    // The button is hidden, not removed, when the selection may not be turned, as with several
    // objects where only single rotation is allowed.
    rotateButton_->setVisible(selector()->canRotateSelection());
    moveTo(*rotateButton_, {(contentArea()->drawWidth() - rotateButton_->width()) / 2,
                            (contentArea()->drawHeight() - rotateButton_->height()) / 2});
}

void App_CompactCopyControlsDialog::turnByAQuarter()
{
    // The turn starts from the wheel's present angle, in radians: from 0 the target is about
    // -1.57. Passing true for atEnd makes one tap a complete gesture.
    selector()->handleWheelRotation(selector()->rotationWheel()->rotationAngle() - PI / 2, true);
}

// Opening and closing

void App_CompactCopyControlsDialog::dispatchDialogEvent(bool isVisible, DialogReason reason)
{
    // Events during a zoom are dropped. Otherwise a second tap on the close button would start
    // another zoom from a half-scaled window and take that pose as the resting one.
    if (selector()->compactCopyControlsDialogAnimationInProgress())
        return;
    if (reason == DialogReason::CloseButton)
        zoomClosed();
    else
        Super::dispatchDialogEvent(isVisible, reason);
}

void App_CompactCopyControlsDialog::zoomOpen()
{
    // The window must already stand at its resting place and scale, for that is where the zoom
    // ends. Without a compact button the start equals the goal.
    const Pose home = pose();
    setPose(poseOnCompactButton());
    zoomTo(home, {});
}

void App_CompactCopyControlsDialog::zoomClosed()
{
    zoomTo(poseOnCompactButton(), {this, [this, home = pose()] {
                                       // This pose was captured before the zoom began. Putting it
                                       // back first leaves the window at its full size and place,
                                       // ready for zoomOpen to read next time.
                                       setPose(home);
                                       selector()->changeUseCompactCopyControlsDialog(false);
                                   }});
}

void App_CompactCopyControlsDialog::zoomTo(const Pose& goal, const Callback<>& whenThere)
{
    selector()->setCompactCopyControlsDialogAnimationInProgress(true);
    const Ref<Tween> zoom = Tween::to({backgroundRectangle()}, ZOOM_TIME,
                                      {{TweenProperty::x, goal.position.x},
                                       {TweenProperty::y, goal.position.y},
                                       {TweenProperty::scaleX, goal.scale.x},
                                       {TweenProperty::scaleY, goal.scale.y}});
    zoom->setOnComplete({this, [this, whenThere] {
                             // The flag falls only after whenThere has run, so dialog events
                             // raised by closing are still dropped.
                             if (whenThere)
                                 whenThere();
                             selector()->setCompactCopyControlsDialogAnimationInProgress(false);
                         }});
}

App_CompactCopyControlsDialog::Pose App_CompactCopyControlsDialog::pose() const
{
    const Rectangle1& window = *backgroundRectangle();
    return {positionOf(window), {window.scaleX(), window.scaleY()}};
}

App_CompactCopyControlsDialog::Pose App_CompactCopyControlsDialog::poseOnCompactButton() const
{
    const Ref<ThumbDialog1> button = selector()->compactCopyControlsDialogButton();
    if (!button)
        return pose();
    // A height of 144 and a radius of 18 give 0.125, which shrinks the window's height to the
    // button's radius. The icon's origin is converted to the window's parent, the space setPose
    // works in.
    const double scale = button->radius() / drawHeight();
    return {backgroundRectangle()->parent()->globalToLocal(button->thumbIcon()->localToGlobal({})), {scale, scale}};
}

void App_CompactCopyControlsDialog::setPose(const Pose& pose)
{
    moveTo(*backgroundRectangle(), pose.position);
    backgroundRectangle()->setScaleX(pose.scale.x);
    backgroundRectangle()->setScaleY(pose.scale.y);
}

} // namespace velmora
