/*
 * Makes copies of the selected objects when the button is clicked, and keeps the multi-selector's
 * controls in step with the button. A click finds an offset, saves each object's properties,
 * creates a new object of the same class from them and makes the copies the new selection. The
 * other controls are then hidden until a timer, restarted by each click, has them placed again.
 * The selection itself belongs to the multi-selector, which has to be set before a click is
 * handled.
 */
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"

#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "core/display/grids/GridRectangular1.h"
#include "core/events/ButtonEvent.h"
#include "core/utils/kyColour.h"

namespace velmora {

namespace {

// Measured from the latest tap, as every tap starts the wait again.
constexpr auto TIME_FOR_ANOTHER_TAP = 1000ms;

} // namespace

// These names must match the keys of the property bag with which
// App_MultiSelect::createCopyButton() creates the button.
DESCRIBE(App_MultiSelectCopyButton1)
{
    using Self = App_MultiSelectCopyButton1;
    info.field("multiSelector", &Self::multiSelector_);
    info.field("multiSelectCopyDistance", &Self::multiSelectCopyDistance_);
    info.field("snapCopies", &Self::snapCopies_);
}

void App_MultiSelectCopyButton1::construct()
{
    Super::construct();
    addEventListener(ButtonEvent::CLICK_END, this, &App_MultiSelectCopyButton1::multiSelectCopyButtonClickHandler);
}

void App_MultiSelectCopyButton1::draw()
{
    Super::draw();
    // While snapping, the sandbox's left edge follows the grid's offset. A maxX of NaN means that
    // the sandbox has not been set up yet, so it is left alone.
    if (multiSelector_ && multiSelector_->isSnapping() && !isnan(multiSelector_->copySandboxCoordinates().maxX))
        multiSelector_->setSandboxCoordinates({.minX = multiSelector_->multiSelectGrid()->xOffset()});
}

void App_MultiSelectCopyButton1::setVisible(bool visible)
{
    Super::setVisible(visible);
    if (parent())
        parent()->setVisible(visible);
}

void App_MultiSelectCopyButton1::setColourScheme()
{
    Super::setColourScheme();
    // The scheme can be set before the button is on the stage or knows its selector, when there
    // are no highlights to recolour.
    if (!stage() || !multiSelector_)
        return;
    multiSelector_->setMarqueeColour(colourSchemeIndex() == 0 ? kyColour::WHITE : kyColour::MAGENTA);
    multiSelector_->resizeHighlights();
}

void App_MultiSelectCopyButton1::multiSelectCopyButtonClickHandler()
{
    if (multiSelector_->multiSelectObjectsArray()->empty())
        return;
    // The timer must be running before showCopyButtonIfNeeded() is called below, or the button
    // would move away from under the pointer.
    clickTimer_.cancel();
    clickTimer_ = delayedCall(TIME_FOR_ANOTHER_TAP, this, &App_MultiSelectCopyButton1::placeControlsAgain);

    const Ref<App_MultiSelectObjectsArray> copies = copySelected(true);
    multiSelector_->setMultiSelectObjectsArray(copies);
    multiSelector_->showCopyButtonIfNeeded();
    // Hides the other controls but not the copy button. placeControlsAgain() brings them back.
    multiSelector_->hideCopyButton(false, false);
    const std::string noun = copies->size() == 1 ? " object" : " objects";
    appTarget()->addToHistory("copy " + std::to_string(copies->size()) + noun, copies->elements());
}

void App_MultiSelectCopyButton1::placeControlsAgain()
{
    multiSelector_->showCopyButtonIfNeeded();
}

Ref<App_MultiSelectObjectsArray> App_MultiSelectCopyButton1::copySelected(bool moveOver)
{
    // The search measures the marquee and the selected objects, so it has to finish before
    // deselectAll().
    const Point offset = findCopyLocation(moveOver);
    oldObjectsArray_ =
        multiSelector_->appMultiSelectObjects()->inStackingOrder(multiSelector_->multiSelectObjectsArray()->elements());
    multiSelector_->deselectAll();
    const Ref<App_MultiSelectObjectsArray> copies = multiSelector_->newSelectionList();
    for (const Ref<App_Element>& source : oldObjectsArray_)
        copies->push(copyElement(source, offset));
    return copies;
}

Ref<App_Element> App_MultiSelectCopyButton1::copyElement(const Ref<App_Element>& source, Point offset)
{
    Bag savedForm = source->toObject();
    updateInitObjectDXY(source, savedForm, offset);
    // The saved index is the source's place in the stack. Without it the copies stack in the order
    // they are made, which is lowest first.
    savedForm.erase("childIndex");
    const auto copy =
        DisplayObject1::create<App_Element>(&source->classInfo(), multiSelector_->multiSelectObjectLayer(), savedForm);
    verifyInitObjectProperties(copy, savedForm);
    multiSelector_->registerObject(copy, true, snapCopies_, false);
    multiSelector_->appMultiSelectObjects()->showHighlightAroundObject(copy);
    return copy;
}

void App_MultiSelectCopyButton1::updateInitObjectDXY(const Ref<App_Element>& source, Bag& savedForm, Point offset) const
{
    savedForm.set("x", source->x() + offset.x);
    savedForm.set("y", source->y() + offset.y);
}

} // namespace velmora
