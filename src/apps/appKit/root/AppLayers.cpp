/*
 * Builds the layers the root draws in, keeps their size and colour, and restacks them by adding
 * them again in a chosen order. createLayers has to run first, since the size, colour and
 * annotation methods use its layers without testing them. The annotation layer is made separately,
 * so the calls passed on to it do nothing until it exists. orderLayers sets the stack, and
 * pressTakerBelow reads the same stack downwards to find what a press would reach under a given
 * layer.
 */
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/areas/App_Area.h"
#include "apps/appKit/dialogs/App_DialogArea.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/lists/DropDownList1.h"
#include "platform/display/HitTester.h"
#include "platform/display/Stage.h"

// The root's layers, and what it passes on to the annotation layer.

namespace velmora {

namespace {

// Only a starting size for the sheets: setAppWidth and setAppHeight replace it once the stage has
// been measured.
constexpr double FIRST_LAYER_SIZE = 400;

/// What a press reaches in a panel besides its buttons: the objects to drag out and the drop-down lists.
bool takesPressesOfItsOwn(const DisplayObject& object)
{
    return dynamic_cast<const App_Element*>(&object) || dynamic_cast<const DropDownList1*>(&object);
}

// The suffix is the rounded timer reading, so 1234.6 adds 1235. The full name differs from run to
// run and cannot be looked up as a fixed string.
std::string timedName(const std::string& prefix)
{
    return prefix + numberText(round(getTimer()));
}

} // namespace

void App::createLayers()
{
    const auto sheet = [this](const char* name, const Bag& look) {
        const Bag bag{{"name", name}, {"drawWidth", FIRST_LAYER_SIZE}, {"drawHeight", FIRST_LAYER_SIZE}};
        return DisplayObject1::create<Rectangle1>(this, bag.with(look));
    };
    const auto area = [this](const char* prefix) {
        return DisplayObject1::create<App_Area>(
            this, {{"name", timedName(prefix)}, {"backgroundAlpha", 0}, {"drawWidth", 2}, {"drawHeight", 2}});
    };
    const Bag blank{{"fillType", FillType::None}, {"outlineThickness", NaN}};

    // orderLayers never lifts this sheet, so it stays beneath the layers that are lifted there.
    backgroundLayer_ = sheet("appBackgroundLayer", {{"fillColour", backgroundColour_}});
    foregroundLayer_ = sheet("foregroundLayer", blank);
    annotationButtonLayer_ = area("annotationButtonLayer_");
    annotationEditorLayer_ = area("annotationEditorLayer_");
    toolTipLayer_ = sheet("toolTipsLayer", blank);
    controlsLayer_ = DisplayObject1::create<Sprite>(this);
    openingDialogLayer_ = DisplayObject1::create<Sprite>(this);
}

// Needs annotationEditorLayer_ from createLayers, because the editor is moved there at the end.
void App::createAnnotationLayer()
{
    annotationLayer_ = make<older::kyCanvas_panel>(stage()->stageWidth(), stage()->stageHeight(), 0xFFFFFF);
    annotationLayer_->setName(timedName("annotationLayer_"));
    annotationLayer_->setToolTarget(this);
    addChild(annotationLayer_);
    adoptAnnotationEditor();
}

// Moves the canvas's editor into its own layer, which orderLayers can then place apart from the
// drawing. orderLayers calls this each time, so an editor made since the last call is picked up
// too.
void App::adoptAnnotationEditor()
{
    if (!annotationLayer_)
        return;
    if (const auto editor = annotationLayer_->canvas()->editor())
        annotationEditorLayer_->addChild(editor);
}

double App::appWidth() const
{
    return backgroundLayer_->drawWidth();
}

// The three sheets share one size, which is why appWidth can read it from the background alone.
void App::setAppWidth(double width)
{
    for (const auto& layer : {backgroundLayer_, foregroundLayer_, toolTipLayer_})
        layer->setDrawWidth(width);
}

double App::appHeight() const
{
    return backgroundLayer_->drawHeight();
}

void App::setAppHeight(double height)
{
    for (const auto& layer : {backgroundLayer_, foregroundLayer_, toolTipLayer_})
        layer->setDrawHeight(height);
}

void App::setBackgroundColour(Colour colour)
{
    backgroundColour_ = colour;
    backgroundLayer_->setFillColour(colour);
    draw();
}

void App::draw()
{
    backgroundLayer_->draw();
}

// Adding a child again moves it to the top of its parent. A null target is only reported as false,
// so orderLayers may list parts that do not exist yet.
bool App::floatToTop(const Ref<DisplayObject>& target)
{
    if (!target)
        return false;
    addChild(target);
    return true;
}

// Each layer named is lifted over those named before it, so the last one ends on top. Children
// that are not named sink below all of these. swapAnnotation is tested first and wins over a
// visible tint layer.
void App::orderLayers(bool swapAnnotation)
{
    const auto stack = [this](std::initializer_list<Ref<DisplayObject>> layers) {
        for (const Ref<DisplayObject>& layer : layers)
            floatToTop(layer);
    };
    stack({foregroundLayer_});
    if (swapAnnotation)
        stack({annotationButtonLayer_, controlsLayer_, undoRedoPanel_, annotationLayer_, annotationEditorLayer_});
    else if (annotationTintLayerVisible_)
        stack({undoRedoPanel_, annotationLayer_, annotationEditorLayer_, annotationButtonLayer_, controlsLayer_});
    else
        stack({annotationLayer_, annotationEditorLayer_, annotationButtonLayer_, controlsLayer_, undoRedoPanel_});
    stack({dialogArea_, openingDialogLayer_, toolTipLayer_});
    adoptAnnotationEditor();
}

// Climbs from the object to the ancestor that is a direct child of the root and gives that child's
// index. The root itself, or an object outside it, gives -1.
int App::layerIndexOf(const DisplayObject& object) const
{
    const DisplayObject* within = &object;
    while (within && within->parent().get() != this)
        within = within->parent().get();
    for (int index = 0; within && index < numChildren(); ++index) {
        if (getChildAt(index).get() == within)
            return index;
    }
    return -1;
}

// Searches the root's children below `layer` from the top down. Within the first one hit, it
// climbs from the target towards the root: the nearest button is returned if enabled, and a
// disabled one ends the search with null. Elements and drop-down lists count only in a child drawn
// above the one holding `covered`. With `covered` in child 2, a list hit in child 4 is returned,
// but one in child 1 is not.
Ref<DisplayObject> App::pressTakerBelow(const Ref<DisplayObject>& layer, Point point,
                                        const DisplayObject* covered) const
{
    if (!layer || layer->parent().get() != this)
        return nullptr;
    const int coveredIndex = covered ? layerIndexOf(*covered) : -1;
    // The topmost layer that takes the press decides, as it would with nothing above it.
    for (int index = getChildIndex(layer) - 1; index >= 0; --index) {
        const Ref<InteractiveObject> target = HitTester(point).target(*getChildAt(index));
        if (!target)
            continue;
        const bool drawnOver = coveredIndex >= 0 && index > coveredIndex;
        for (Ref<DisplayObject> within = target; within && within != this; within = within->parent()) {
            if (const auto button = as<Button1>(within))
                return button->buttonEnabled() ? within : nullptr;
            if (drawnOver && takesPressesOfItsOwn(*within))
                return within;
        }
        return nullptr;
    }
    return nullptr;
}

void App::setKeyboardShortcutsEnabled(bool enabled)
{
    // Whatever else switches them on, the keys of a file or size-on-load dialog must not reach the work behind it.
    keyboardShortcutsEnabled_ = enabled && !isDocumentDialogShown();
    // The canvas gets the stored result rather than the argument, so an open document dialog holds
    // back its keys as well.
    if (annotationLayer_)
        annotationLayer_->canvas()->setAllowKeyboard(keyboardShortcutsEnabled_);
}

void App::restickAnnotationPanel(const std::string& side)
{
    // Text that names no side falls back to the bottom.
    if (annotationLayer_)
        annotationLayer_->chooseSideToStickOn(fromText<older::DockSide>(side).value_or(older::DockSide::Bottom));
}

void App::positionAnnotationLayer(const Ref<DisplayObjectContainer>& target, double x, double y)
{
    if (annotationLayer_ && target)
        annotationLayer_->moveAnnotationLayer(target, x, y);
}

void App::scaleAnnotationLayer(double scale)
{
    if (annotationLayer_)
        annotationLayer_->scaleAnnotationLayer(scale);
}

void App::resetAnnotation()
{
    if (annotationLayer_)
        annotationLayer_->resetConfirmed();
    scaleAnnotationLayer(1);
    if (annotationButtonPanel_)
        annotationButtonPanel_->resetDrawButton();
}

} // namespace velmora
