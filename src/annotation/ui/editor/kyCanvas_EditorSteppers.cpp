// The handle set's number steppers and label fly-out.

#include "annotation/ui/brushes/kyCanvas_BrushNumberLine.h"
#include "annotation/ui/brushes/kyCanvas_BrushRegularPolygon.h"
#include "annotation/ui/canvas/SoftKeyboardRoom.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/editor/kyCanvas_Editor.h"
#include "annotation/ui/editor/kyCanvas_EditorResizers.h"
#include "annotation/ui/editor/kyCanvas_FlyOut.h"
#include "core/display/grids/GridLined1.h"
#include "core/events/ListEvent.h"
#include "core/events/NumberStepperEvent.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/lists/CustomImageRenderer.h"
#include "core/ui/lists/List1.h"
#include "core/ui/values/NumberStepper1.h"
#include "core/utils/SystemUtil.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"

#include <utility>

namespace velmora::older {

namespace {

using Handles = kyCanvas_EditorResizers;

constexpr CountRange NUMBER_LINE_VALUES{-1000, 1000};
/// Where a stepper goes to clear the on-screen keyboard, as a share of the stage's height.
constexpr double LIFTED_Y = 0.2;
constexpr double CHARACTERS_PER_BUTTON = 1.5;

/// The range, first value and text room of one of the editor's steppers.
struct StepperDesign {
    CountRange range;
    int value;
    int maxChars;
    bool vertical = false;
};

Ref<NumberStepper1> makeStepper(const Ref<Sprite>& parent, double circleSize, const StepperDesign& design)
{
    const Bag field{{"maxChars", design.maxChars},
                    {"autoSize", AutoSize::Center},
                    {"background", true},
                    {"backgroundColor", 0xFFFFFF},
                    {"border", true},
                    {"doFit", false},
                    {"textFormatInit", {{"size", 2 * circleSize}}}};
    const auto stepper =
        velmora::DisplayObject1::create<NumberStepper1>(parent, {{"vertical", design.vertical},
                                                                 {"drawWidth", (design.vertical ? 3 : 10) * circleSize},
                                                                 {"drawHeight", (design.vertical ? 8 : 5) * circleSize},
                                                                 {"enabled", true},
                                                                 {"minValue", design.range.lowest},
                                                                 {"maxValue", design.range.highest},
                                                                 {"value", design.value},
                                                                 {"textFieldInit", field}});
    stepper->addExtraHitCircles(2.5 * circleSize);
    return stepper;
}

int countIn(const Ref<NumberStepper1>& stepper)
{
    return toInt(stepper->value());
}

} // namespace

void kyCanvas_EditorResizers::createSteppers()
{
    const auto add = [this](const StepperDesign& design, void (Handles::*react)()) {
        const auto stepper = makeStepper(editor_.lock(), circleSize_, design);
        stepper->addEventListener(NumberStepperEvent::NUMBER_STEPPER_VALUE_CHANGE, this,
                                  [this, react] { applyStepperChange(react); });
        stepper->addEventListener(MouseEvent::MOUSE_DOWN, this, &Handles::ignoreNextMouseUp);
        return stepper;
    };
    xStepper_ = add({GRID_DIVISIONS, 4, 3}, &Handles::reactToxStepperChange);
    numberlineStepSizeStepper_ = add({NUMBER_LINE_VALUES, 1, 5}, &Handles::reactToNumberLineStepSizeStepperChange);
    numberLineStepper_ = add({NUMBER_LINE_PARTITIONS, 10, 3}, &Handles::reactToNumberLineStepperChange);
    polygonStepper_ = add({POLYGON_SIDES, 6, 2}, &Handles::reactToPolygonStepperChange);
    yStepper_ = add({GRID_DIVISIONS, 4, 3, true}, &Handles::reactToyStepperChange);
    numberlineInitialValueStepper_ =
        add({NUMBER_LINE_VALUES, 0, 5, true}, &Handles::reactToNumberLineInitialValueStepperChange);
}

void kyCanvas_EditorResizers::applyStepperChange(void (Handles::*react)())
{
    // A stepper also commits its text when it is taken away with a vanishing editor.
    if (!editor_->visible())
        return;
    theCanvas_->setChangingInstantSetting(true);
    (this->*react)();
    editor_->setEditorTo(selected());
}

void kyCanvas_EditorResizers::reactToxStepperChange()
{
    selected()->setXDivisions(countIn(xStepper_));
    if (currentGrid_)
        currentGrid_->setProps({{"cellWidth", currentGrid_->drawWidth() / xStepper_->value()}});
}

void kyCanvas_EditorResizers::reactToyStepperChange()
{
    selected()->setYDivisions(countIn(yStepper_));
    if (currentGrid_)
        currentGrid_->setProps({{"cellHeight", currentGrid_->drawHeight() / yStepper_->value()}});
}

void kyCanvas_EditorResizers::reactToPolygonStepperChange()
{
    selected()->setPolygonSides(countIn(polygonStepper_));
    if (regularPolygonBrush_)
        regularPolygonBrush_->drawRegularPolygon();
}

void kyCanvas_EditorResizers::reactToNumberLineStepperChange()
{
    selected()->setNumberLinePartitions(countIn(numberLineStepper_));
    redrawNumberLine();
}

void kyCanvas_EditorResizers::reactToNumberLineStepSizeStepperChange()
{
    selected()->setNumberlineStepSize(countIn(numberlineStepSizeStepper_));
    redrawNumberLine();
}

void kyCanvas_EditorResizers::reactToNumberLineInitialValueStepperChange()
{
    selected()->setNumberlineInitialValue(countIn(numberlineInitialValueStepper_));
    redrawNumberLine();
}

void kyCanvas_EditorResizers::redrawNumberLine()
{
    if (numberLineBrush_)
        numberLineBrush_->reactToStepperChange();
}

void kyCanvas_EditorResizers::ignoreNextMouseUp(const MouseEvent& event)
{
    theCanvas_->setIgnoreCompletely(true);
    // A press into a field that already holds them, to place the caret or on the way to another field, finds the
    // keys off by an earlier press: what they were before that one is what its commit gives back.
    if (!std::exchange(keysHeldForStepperField_, true))
        keysBeforeStepperPress_ = theCanvas_->allowKeyboard();
    theCanvas_->setAllowKeyboard(false);
    lastStepperClicked_ = event.currentTarget<NumberStepper1>();
    Stage::current()->addEventListener(MouseEvent::MOUSE_UP, this, &Handles::checkForStepperTextFieldInput);
}

void kyCanvas_EditorResizers::checkForStepperTextFieldInput()
{
    const auto stage = Stage::current();
    stage->removeEventListener(MouseEvent::MOUSE_UP, this, &Handles::checkForStepperTextFieldInput);
    if (!is<TextField>(stage->focus())) {
        keysHeldForStepperField_ = false;
        return;
    }
    // The release that would turn the keys on again is ignored; the field turns them on when its commit lets go.
    stage->focus()->addEventListener(FocusEvent::FOCUS_OUT, this, &Handles::giveKeysBackFromStepperField);
    // The stepper already lies in the editor or in an overlay, both at the stage's origin.
    if (velmora::SystemUtil::isAndroid() && liesUnderSoftKeyboard(*stage, lastStepperClicked_->y()))
        lastStepperClicked_->setY(LIFTED_Y * stage->stageHeight());
    const double characters = lastStepperClicked_->textFieldInit()["maxChars"].toNumber();
    lastStepperClicked_->counterRotateMyTextField(
        toInt(characters / CHARACTERS_PER_BUTTON * velmora::SystemUtil::getButtonSize()));
}

void kyCanvas_EditorResizers::giveKeysBackFromStepperField(const FocusEvent& event)
{
    event.currentTarget<DisplayObject>()->removeEventListener(FocusEvent::FOCUS_OUT, this,
                                                              &Handles::giveKeysBackFromStepperField);
    keysHeldForStepperField_ = false;
    theCanvas_->setAllowKeyboard(keysBeforeStepperPress_);
}

void kyCanvas_EditorResizers::createFlyOut()
{
    labelsFlyOut_ = velmora::DisplayObject1::create<kyCanvas_FlyOut>(editor_.lock());
    labelsFlyOut_->labelsList()->addEventListener(ListEvent::ROW_CLICKED, this, &Handles::reactToLabelsChange);
    labelsFlyOut_->dropDownButton()->addEventListener(MouseEvent::MOUSE_DOWN, this, &Handles::toggleList);
}

void kyCanvas_EditorResizers::toggleList(MouseEvent& event)
{
    event.stopPropagation();
    theCanvas_->setIgnoreCompletely(true);
    labelsFlyOut_->toggleList();
}

void kyCanvas_EditorResizers::reactToLabelsChange(const ListEvent& event)
{
    theCanvas_->setIgnoreCompletely(true);
    reactToNumberLineFlyOutChange(event.rowTarget->index());
}

void kyCanvas_EditorResizers::reactToNumberLineFlyOutChange(int index)
{
    selected()->setShowLabels(index != kyCanvas_FlyOut::LINE_ONLY);
    selected()->setShowNumberLine(index != kyCanvas_FlyOut::LABELS_ONLY);
    redrawNumberLine();
    editor_->positionEditorKeepingRow();
}

} // namespace velmora::older
