/*
 * Runs the drawer that holds a tool's cloners and the multiplier picker. `draw` creates the
 * display once, gives it its targets, lets it draw and then fits the picker into its frame. The
 * display's clone events arrive here: a start hides the new clone until a timer or its landing
 * reveals it, while drag and landing go to hooks that each tool overrides. `startObjectDrag`,
 * `dragMoveHandler` and `handleDrop` are the steps of one drag and share the pointer's starting
 * place and the moved flag.
 */
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"

#include "apps/appKit/App_Element.h"
#include "apps/appKit/App_Event.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/drawer/Halvex_Display.h"
#include "apps/tools/halvex/settings/Halvex_Localization.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "core/display/icons/RecycleBin1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/events/CloneEvent.h"
#include "core/events/DragEvent.h"
#include "core/events/ListEvent.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/lists/DropDown1.h"
#include "core/ui/lists/DropDownList1.h"
#include "core/ui/lists/List1.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr Milliseconds SLID_REDRAW_DELAY{1000};
constexpr double CURRENT_WIDTH_EXTRA = 10;
// A button of 40 gets a text size of floor(0.45 * 40) = 18.
constexpr double PICKER_TEXT_SHARE = 0.45;
constexpr double TOOL_TIP_DROP = 1.5;

const std::vector<int> STANDARD_MULTIPLIERS{1, 2, 5, 10};
const std::vector<int> MULTIPLIERS_WITH_100{1, 2, 5, 10, 100};

/// The multiplication sign, and the thin space that pads the short labels to the width of the long ones.
constexpr std::string_view TIMES = "\u00D7";
constexpr std::string_view THIN_SPACE = "\u2009";

std::string repeated(std::string_view text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

/// "×1" to "×100", padded so that the labels of one list look equally wide.
std::string multiplierLabel(int multiplier, bool with100)
{
    // Without 100 in the list, 1 gets one space on each side and 10 gets none. With 100, 1 gets
    // one before and two after, 10 gets one after, and 100 gets none.
    const int digits = static_cast<int>(std::to_string(multiplier).size());
    const int before = digits == 1 ? 1 : 0;
    const int after = with100 ? 3 - digits : (digits == 1 ? 1 : 0);
    return repeated(THIN_SPACE, before) + std::string(TIMES) + std::to_string(multiplier) + repeated(THIN_SPACE, after);
}

/// Whether the workspace counts the dragged object as over the bin; both must be on the stage.
bool meetsBin(const Halvex_Workspace& workspace, const Ref<DisplayObject>& object, const Ref<DisplayObject>& bin)
{
    // The object may be null, but the bin is dereferenced, so the caller must have checked it.
    return object && object->stage() && bin->stage() && workspace.overlapsBin(object);
}

} // namespace

DESCRIBE(Halvex_SelectionPanel)
{
    info.property("toolTarget", &Halvex_SelectionPanel::toolTarget, &Halvex_SelectionPanel::setToolTarget);
}

void Halvex_SelectionPanel::construct()
{
    Super::construct();
    // A repeat count of 1 makes the timer complete after a single delay; `cloneStartHandler`
    // starts it again for each new clone.
    clonedObjectTimer_ = make<Timer>(Milliseconds(CLONE_FADE_IN_DELAY), 1);
    clonedObjectTimer_->addEventListener(Timer::TIMER_COMPLETE, this, &Halvex_SelectionPanel::fadeInClone);
    addSlidHandler();
}

void Halvex_SelectionPanel::setToolTarget(const Ref<Halvex>& root)
{
    toolTarget_ = root;
    // An app target that is already set is left alone.
    if (root && !appTarget())
        setAppTarget(root);
}

// Drawing

void Halvex_SelectionPanel::draw()
{
    // Created at the first drawing only; later drawings reuse the display along with its
    // listeners.
    if (!halvexDisplay_)
        instantiateDisplay();
    takeDisplayOut();
    Super::draw();
    // The targets come before the display's own `draw`, because `addCloner` hands them to each
    // controller as it is made.
    halvexDisplay_->setCloneTarget(toolTarget()->workspace()->objectLayer());
    halvexDisplay_->setCloneDraggingTarget(toolTarget());
    halvexDisplay_->setElementSize(CLONER_SIZE);
    halvexDisplay_->draw();
    // The picker needs the frame, and its final place needs `currentY`, so both steps follow the
    // display's drawing.
    addMultiplierPickerToDisplay();
    placeDropDownInFrame();
    addChildObject(halvexDisplay_);
}

void Halvex_SelectionPanel::instantiateDisplay()
{
    const Halvex_Settings& settings = *toolTarget()->toolSettings();
    const bool with100 = settings.includeMultiplier100();
    // Three tables come from one list: value by index, label by index, and label by value.
    // `reactToMultiplierChange` turns an index into a value and `updateMultiplier` a value into a
    // label, so the order must be the same in all. Clearing first prevents doubled labels.
    multiplierArray_ = with100 ? MULTIPLIERS_WITH_100 : STANDARD_MULTIPLIERS;
    pickerArray_.clear();
    associativeObject_.clear();
    for (const int multiplier : multiplierArray_) {
        pickerArray_.push_back(multiplierLabel(multiplier, with100));
        associativeObject_[multiplier] = pickerArray_.back();
    }

    halvexDisplay_ =
        DisplayObject1::create<Halvex_Display>(settings.displayClass(), nullptr, {{"isInfiniteCloner", true}}, false);
    halvexDisplay_->setToolTarget(toolTarget());

    const auto& texts = as<Halvex_Localization>(toolTarget()->localization())->selectionPanel.tooltips;
    setOpenToggleText(toolTarget()->localized(texts.show));
    setCloseToggleText(toolTarget()->localized(texts.hide));

    halvexDisplay_->addEventListener(CloneEvent::CLONE_LANDING, this, &Halvex_SelectionPanel::handleCloneLanding);
    halvexDisplay_->addEventListener(CloneEvent::CLONE_END, this, &Halvex_SelectionPanel::handleCloneEnd);
    halvexDisplay_->addEventListener(CloneEvent::CLONE_DRAG, this, &Halvex_SelectionPanel::cloneDragHandler);
    // Without this setting no clone is hidden at its start, so `fadingClones_` stays empty and
    // `revealClone` does nothing.
    if (settings.clickSelectionToConfigure())
        halvexDisplay_->addEventListener(CloneEvent::CLONE_START, this, &Halvex_SelectionPanel::cloneStartHandler);
}

void Halvex_SelectionPanel::takeDisplayOut()
{
    // At the first drawing the display isn't in the layer yet, and there is nothing to take out.
    if (halvexDisplay_->parent() == objectLayer())
        removeChildObject(halvexDisplay_, true);
}

void Halvex_SelectionPanel::addMultiplierPickerToDisplay(double topButtonWidth)
{
    // The former picker goes first; otherwise each drawing would leave one more in the frame.
    if (multiplierDropDown_)
        multiplierDropDown_->removeFromParent();
    // A display with no background rectangle carries the picker itself.
    const Ref<DisplayObjectContainer> frame = halvexDisplay_->backgroundRectangle()
                                                  ? Ref<DisplayObjectContainer>(halvexDisplay_->backgroundRectangle())
                                                  : Ref<DisplayObjectContainer>(halvexDisplay_);
    const auto builder =
        DisplayObject1::create<DropDown1>(frame,
                                          {{"buttonWidth", topButtonWidth},
                                           {"buttonHeight", topButtonWidth},
                                           {"textArray", pickerArray_},
                                           {"dropDownTextSize", std::floor(PICKER_TEXT_SHARE * topButtonWidth)},
                                           {"dropDownListFlyoutDirection", "right"}},
                                          false);
    builder->setReactToChangeFunction({this, &Halvex_SelectionPanel::reactToMultiplierChange});
    builder->draw();
    // The builder is needed only to make the list, which is then moved into the frame.
    builder->removeFromParent();
    multiplierDropDown_ = builder->dropDownList();
    frame->addChild(multiplierDropDown_);
    multiplierDropDown_->setX(0);
    // At the bottom edge: a frame of 200 and a button of 40 give 160. `placeDropDownInFrame` moves
    // the picker again when there is a background rectangle.
    multiplierDropDown_->setY(frame->height() - topButtonWidth);
    // Both calls work on `multiplierDropDown_`, so they come after it is set and placed.
    updateMultiplier();
    addMultiplierToolTip();
}

void Halvex_SelectionPanel::addMultiplierToolTip()
{
    if (multiplierToolTip_)
        multiplierToolTip_->removeFromParent();
    // Cleared even when tool tips are off, so that no reference to a removed tip is kept.
    multiplierToolTip_ = nullptr;
    if (!toolTarget()->showToolTips())
        return;
    multiplierToolTip_ = App_ToolTip1::createToolTip(toolTarget(),
                                                     {{"buttonTarget", multiplierDropDown_->dropDownButton()},
                                                      {"text", multiplierToolTipText()},
                                                      {"offsetY", TOOL_TIP_DROP * multiplierDropDown_->width()}},
                                                     Align::Left, VAlign::Bottom);
}

std::string Halvex_SelectionPanel::multiplierToolTipText() const
{
    return toolTarget()->localized(
        as<Halvex_Localization>(toolTarget()->localization())->selectionPanel.tooltips.multiplier);
}

void Halvex_SelectionPanel::placeDropDownInFrame()
{
    // With no frame the picker stays where `addMultiplierPickerToDisplay` put it.
    const Ref<Rectangle1>& frame = halvexDisplay_->backgroundRectangle();
    if (!frame || !multiplierDropDown_)
        return;
    frame->addChild(multiplierDropDown_);
    // Half of what the picker's height leaves of the frame's width, rounded up, plus 1: a frame of
    // 75 and a picker of 40 give 18 + 1 = 19.
    multiplierDropDown_->setX(std::ceil((frame->drawWidth() - multiplierDropDown_->height()) / 2) + 1);
    multiplierDropDown_->setY(halvexDisplay_->currentY());
}

int Halvex_SelectionPanel::getCurrentWidth() const
{
    // The frame counts as 0 until the display exists and has one, so the width can be asked for
    // before the first drawing.
    const double frameWidth =
        halvexDisplay_ && halvexDisplay_->backgroundRectangle() ? halvexDisplay_->backgroundRectangle()->width() : 0;
    return toInt(frameWidth + toggleWidth() + CURRENT_WIDTH_EXTRA);
}

// The multiplier

void Halvex_SelectionPanel::updateMultiplier()
{
    // Does nothing before the picker is built; `addMultiplierPickerToDisplay` calls this again
    // once it is.
    if (!multiplierDropDown_ || !multiplierDropDown_->dropDownButton())
        return;
    const auto label = associativeObject_.find(toInt(toolTarget()->toolSettings()->multiplier()));
    // A multiplier outside the list, such as 100 when only 1, 2, 5 and 10 are offered, leaves the
    // label as it was.
    if (label != associativeObject_.end())
        multiplierDropDown_->dropDownButton()->setLabelText(label->second);
}

void Halvex_SelectionPanel::reactToMultiplierChange(ListEvent& event)
{
    const std::vector<int> chosen = event.target<List1>()->selectedIndices();
    // An empty choice, a negative index or one past the end changes nothing. Index 2 sets the
    // multiplier to 5.
    if (chosen.empty() || chosen.front() < 0 || chosen.front() >= static_cast<int>(multiplierArray_.size()))
        return;
    toolTarget()->toolSettings()->setMultiplier(multiplierArray_[static_cast<std::size_t>(chosen.front())]);
}

// Slides

void Halvex_SelectionPanel::addSlidHandler()
{
    addEventListener(App_Event::APP_AREA_SLID, this, &Halvex_SelectionPanel::slidHandler);
    // The delay runs from this call, not from a slide; `slidHandler` only looks after the copy
    // button.
    slidRedraw_ = delayedCall(SLID_REDRAW_DELAY, this, &Halvex_SelectionPanel::redrawCloners);
}

void Halvex_SelectionPanel::removeSlidHandler()
{
    // Takes off the listener only; `slidRedraw_` is left as it is.
    removeEventListener(App_Event::APP_AREA_SLID, this, &Halvex_SelectionPanel::slidHandler);
}

void Halvex_SelectionPanel::redrawCloners()
{
    // Goes through the hook, so what is redrawn depends on the tool's override.
    updateObjectZoomFactor(1, 1);
}

void Halvex_SelectionPanel::slidHandler(App_Event&)
{
    if (const Ref<App_MultiSelect> selection = toolTarget()->multiSelector())
        selection->showCopyButtonIfNeeded();
}

void Halvex_SelectionPanel::fadeMe(bool doFade)
{
    setAlpha(doFade ? toolTarget()->toolSettings()->selectionPanelAlphaOnDrag() : 1);
}

// Drags

void Halvex_SelectionPanel::cloneStartHandler(CloneEvent& event)
{
    // One timer serves all clones. If a second clone starts before the first is shown, it becomes
    // the current one, and the first stays at alpha 0 until `revealClone` shows it on landing.
    const Ref<DisplayObject>& clone = event.clonedObject;
    clone->setAlpha(0);
    currentClonedObject_ = clone;
    // Entries whose clone is gone are dropped at each start, which keeps the list from growing.
    std::erase_if(fadingClones_, [](const Weak<DisplayObject>& fading) { return !fading.lock(); });
    fadingClones_.push_back(clone);
    clonedObjectTimer_->start();
}

void Halvex_SelectionPanel::fadeInClone()
{
    const Ref<DisplayObject> clone = currentClonedObject();
    // If the current clone no longer exists it locks to null, and this then removes every expired
    // entry. A clone that has been taken off the display keeps its alpha.
    std::erase_if(fadingClones_, [&](const Weak<DisplayObject>& fading) { return fading.lock() == clone; });
    if (clone && clone->parent())
        clone->setAlpha(toolTarget()->toolSettings()->objectAlpha());
}

void Halvex_SelectionPanel::revealClone(const Ref<DisplayObject>& clone)
{
    const auto fading = std::find_if(fadingClones_.begin(), fadingClones_.end(),
                                     [&](const Weak<DisplayObject>& waiting) { return waiting.lock() == clone; });
    // The null test is needed because an expired entry also locks to null and would match a null
    // clone. A clone that isn't waiting has already been shown, and its alpha isn't touched.
    if (!clone || fading == fadingClones_.end())
        return;
    fadingClones_.erase(fading);
    // The timer is stopped only when it waits for this clone; stopping it for an earlier one would
    // leave the newer clone hidden.
    if (clone == currentClonedObject())
        clonedObjectTimer_->stop();
    clone->setAlpha(toolTarget()->toolSettings()->objectAlpha());
}

void Halvex_SelectionPanel::startObjectDrag(CloneEvent*)
{
    const Ref<Halvex> root = toolTarget();
    if (const Ref<App_RecycleArea> bin = root->recycleArea())
        bin->listenForClick(false);
    // The pointer's place is the origin from which `dragMoveHandler` measures, so this must run
    // before the first move of a drag.
    hasDraggerMoved_ = false;
    oldX_ = mouseX();
    oldY_ = mouseY();
    const Ref<App_MultiSelect> selection = root->multiSelector();
    // `handleDrop` brings back both the highlight and, if needed, the copy button.
    selection->hideCopyButton();
    selection->appMultiSelectObjects()->setHighlightAlphaDuringDrag(0);
}

void Halvex_SelectionPanel::dragMoveHandler(DragEvent& event)
{
    const Ref<Halvex> root = toolTarget();
    // Small movements are ignored until one exceeds the slop. With a slop of 5, a move by (3, 4)
    // is exactly 5 and is ignored, while (4, 4) is about 5.7 and counts. After that every move
    // counts, even one back to the start.
    if (!hasDraggerMoved_ && std::hypot(mouseX() - oldX_, mouseY() - oldY_) <= root->toolSettings()->gestureSlop())
        return;
    if (event.dragger)
        event.dragger->setVisible(true);
    hasDraggerMoved_ = true;
    setAlpha(root->toolSettings()->selectionPanelAlphaOnDrag());
    if (const Ref<App_RecycleArea> bin = root->recycleArea())
        bin->showActive(isOverBin(event));
}

// Tries three tests in turn: the dragged object, the pointer, and then the selected objects.
// Without a bin or its button the answer is false.
bool Halvex_SelectionPanel::isOverBin(DragEvent& event) const
{
    const Ref<Halvex> root = toolTarget();
    const Ref<App_RecycleArea> bin = root->recycleArea();
    if (!bin || !bin->recycle_btn())
        return false;
    const Ref<DisplayObject> binButton = bin->recycle_btn();
    const Ref<Halvex_Workspace>& workspace = root->workspace();
    if (workspace && meetsBin(*workspace, event.dragger, binButton))
        return true;
    if (const Ref<Stage> stage = binButton->stage()) {
        // The button's bounds and the pointer are both taken in stage coordinates; the edges count
        // as inside. This test works without a workspace too.
        const Rectangle box = binButton->getBounds(stage);
        const Point pointer{stage->mouseX(), stage->mouseY()};
        if (pointer.x >= box.x && pointer.x <= box.right() && pointer.y >= box.y && pointer.y <= box.bottom())
            return true;
    }
    const auto& selected = root->multiSelector()->multiSelectObjectsArray()->elements();
    // The selection matters only from two elements on, and then one of them over the bin is
    // enough.
    if (selected.size() <= 1)
        return false;
    return workspace && std::ranges::any_of(selected, [&](const Ref<App_Element>& element) {
               return meetsBin(*workspace, element, binButton);
           });
}

void Halvex_SelectionPanel::handleCloneLanding(CloneEvent& event)
{
    // Revealed before the hook runs, so the tool's landing code receives a clone that already has
    // its proper alpha.
    revealClone(event.clonedObject);
    handleLanding(event);
}

void Halvex_SelectionPanel::handleCloneEnd(CloneEvent& event)
{
    handleDrop(event);
}

void Halvex_SelectionPanel::handleDrop(CloneEvent&)
{
    const Ref<Halvex> root = toolTarget();
    const Ref<App_MultiSelect> selection = root->multiSelector();
    // Undoes the hiding in `startObjectDrag`: the highlight gets its alpha from the settings, and
    // the selection decides whether its copy button returns.
    selection->appMultiSelectObjects()->setHighlightAlphaDuringDrag(root->toolSettings()->highlightAlpha());
    selection->showCopyButtonIfNeeded();
}

// Reset and language

void Halvex_SelectionPanel::resetConfirmed()
{
    setColoursToStandard();
    // While a load is in progress a closed drawer stays closed.
    if (!isOpen() && !toolTarget()->loadInProgress())
        openPanel(false);
}

void Halvex_SelectionPanel::switchLanguage()
{
    const Ref<Halvex> root = toolTarget();
    // With tool tips off, the texts of the toggle aren't changed either.
    if (!root->showToolTips())
        return;
    const auto& texts = as<Halvex_Localization>(root->localization())->selectionPanel.tooltips;
    if (multiplierToolTip_)
        multiplierToolTip_->setText(multiplierToolTipText());
    setOpenToggleText(root->localized(texts.show));
    setCloseToggleText(root->localized(texts.hide));
}

// Hooks of the tools

void Halvex_SelectionPanel::cloneDragHandler(CloneEvent&)
{
    warn("the tool's drawer starts the drag of a clone");
}

void Halvex_SelectionPanel::handleLanding(CloneEvent&)
{
    warn("the tool's drawer hands a landing clone to the workspace");
}

bool Halvex_SelectionPanel::setColoursToStandard()
{
    // Nothing is changed here; `resetConfirmed` ignores the result.
    return false;
}

void Halvex_SelectionPanel::updateObjectZoomFactor(double, double)
{
    // `redrawCloners` ends here unless the tool overrides it, and then nothing is drawn.
    warn("the tool's drawer redraws its cloners");
}

void Halvex_SelectionPanel::updateColourPaletteType(const std::string&)
{
    warn("the tool's drawer changes the colours of its cloners");
}

} // namespace velmora
