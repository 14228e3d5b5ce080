/*
 * Adds to the swatch grid a backdrop and the rules that hide the panel. While it is visible on a
 * stage, it listens there for presses; a change of visibility or an arrival on a stage brings that
 * listener up to date through watchPresses(). A picked swatch hides the panel after the base class
 * has handled the click.
 */
#include "core/ui/buttons/ColourButtonArrayPanel1.h"

#include "core/display/shapes/Rectangle1.h"
#include "core/utils/kyColour.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

DESCRIBE(ColourButtonArrayPanel1)
{
    info.field("rectangleSlop", &ColourButtonArrayPanel1::rectangleSlop_);
}

void ColourButtonArrayPanel1::draw()
{
    Super::draw();
    addBackdrop();
    // Covers a panel that is drawn before it has a stage; the direct call below covers one that is
    // already on it.
    addEventListener(Event::ADDED_TO_STAGE, this, &ColourButtonArrayPanel1::watchPresses);
    watchPresses();
}

void ColourButtonArrayPanel1::addBackdrop()
{
    // Each drawing makes a new backdrop, so the old one has to go or they would pile up.
    if (backgroundRectangle_)
        backgroundRectangle_->removeFromParent();
    backgroundRectangle_ =
        DisplayObject1::create<Rectangle1>(nullptr, {{"x", -rectangleSlop_},
                                                     {"y", -rectangleSlop_},
                                                     {"drawWidth", drawWidth() + 2 * rectangleSlop_},
                                                     {"drawHeight", drawHeight() + 2 * rectangleSlop_},
                                                     {"outlineThickness", 1},
                                                     {"fillColour", kyColour::GREY},
                                                     {"mouseEnabled", true}});
    // Index 0 puts the backdrop behind the swatches.
    addChildAt(backgroundRectangle_, 0);
}

void ColourButtonArrayPanel1::setVisible(bool visible)
{
    Super::setVisible(visible);
    watchPresses();
}

void ColourButtonArrayPanel1::watchPresses()
{
    if (!stage())
        return;
    if (visible())
        stage()->addEventListener(MouseEvent::MOUSE_DOWN, this, &ColourButtonArrayPanel1::handleStagePress);
    else
        stage()->removeEventListener(MouseEvent::MOUSE_DOWN, this, &ColourButtonArrayPanel1::handleStagePress);
}

void ColourButtonArrayPanel1::handleStagePress(MouseEvent& event)
{
    const auto target = event.target<DisplayObject>();
    // The backdrop is a direct child that takes the mouse, so a press on it between two swatches
    // leaves the panel open.
    if (!target || target->parent() != this)
        setVisible(false);
}

void ColourButtonArrayPanel1::buttonClickHandler(ButtonEvent& event)
{
    Super::buttonClickHandler(event);
    setVisible(false);
}

} // namespace velmora
