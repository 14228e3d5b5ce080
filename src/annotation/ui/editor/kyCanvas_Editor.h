#pragma once

#include "platform/display/Sprite.h"
#include "platform/time/Scheduler.h"

#include <array>
#include <vector>

namespace velmora {
class Button1;
class MouseEvent;
class Rectangle1;
class RotationWheel1;
class SliderEvent;
} // namespace velmora

namespace velmora::older {

class FillPickerButton;
class OutlinePickerButton;
class kyButtonSimple;
class kyCanvas;
class kyCanvas_EditorResizers;
class kyCanvas_EditorRotating;
class kyCanvas_Layer;
class kyEvent;
class kyPickerSimple;

/// The handles, wheel and row of controls round the selected annotation object. It must lie unscaled at the stage's
/// origin, like the panel's overlays, so that its coordinates are the stage's.
class kyCanvas_Editor : public Sprite {
    REFLECTED(kyCanvas_Editor, Sprite)

public:
    /// A control of the row that opens a pop-up, and the component inside it that owns that pop-up.
    struct RowPicker {
        Ref<Sprite> control;
        Ref<kyPickerSimple> component;
    };

    explicit kyCanvas_Editor(const Ref<kyCanvas>& canvas);
    void construct() override;

    Ref<kyCanvas> theCanvas() const { return theCanvas_; }
    /// The object that the editor was last set to; it stays while the editor is hidden.
    Ref<kyCanvas_Layer> currentLayer() const { return currentLayer_; }
    Ref<kyCanvas_Layer> lastLayerTouched() const { return currentLayer_; }

    /// Whether setting the editor to an object chooses it, or shows again the one that stayed chosen while its text
    /// was typed in.
    enum class Choice { Chosen, Kept };
    /// Ignores a missing or hidden object, a triangle in mid-turn, and everything while the canvas is off. An object
    /// chosen anew is announced to the panel's owner.
    void setEditorTo(const Ref<kyCanvas_Layer>& layer, Choice choice = Choice::Chosen);
    /// Lays everything out round the current object and decides whether the editor shows.
    void positionEditor();
    /// Hiding also takes back the controls that lie in overlays or in the object.
    void setVisible(bool visible) override;
    /// For the period, a selection is only recorded.
    void hideAndDisable(Milliseconds period = Milliseconds{500});
    /// Shows or hides the box handles and the row of controls.
    void changeResizerVisibility(bool show = true, bool cornersOnly = false);
    /// Takes the controls of other types, or of all types, off the display.
    void checkControlVisibility(bool forceRemoval = false);

    /// The annotation zoom. A new value redraws every object.
    double currentScaleAdjustment() const { return currentScaleAdjustment_; }
    void setCurrentScaleAdjustment(double scale);

    /// Straightens a line that is nearly level or upright by moving its head, or else its tail.
    void snapLinesToHorizontalOrVertical(bool snapHead = true);

    /// While the flag is up, the next layout puts the row where `recordPosition` found it.
    void recordPosition();
    bool usePreviousPosition() const { return usePreviousPosition_; }
    void setUsePreviousPosition(bool use) { usePreviousPosition_ = use; }
    /// A layout that leaves the row where it is.
    void positionEditorKeepingRow();

    bool noPickersVisible() const;
    /// Moves an open pop-up so that it lies on the stage.
    void containThePanel();

    /// The handles and steppers.
    Ref<kyCanvas_EditorResizers> resizerLayer() const { return resizerLayer_; }
    Ref<kyCanvas_EditorRotating> rotationWheelLayer() const { return rotationWheelLayer_; }
    /// The wheel itself.
    Ref<RotationWheel1> rotationRectangle() const;
    /// Carries the box handles and the frame, turned with the object.
    Ref<Sprite> rotationLayer() const { return rotationLayer_; }
    /// The thin frame through the box handles.
    Ref<Sprite> box() const { return box_; }

    Ref<OutlinePickerButton> picker() const { return picker_; }
    Ref<FillPickerButton> fillPicker() const { return fillPicker_; }
    Ref<kyPickerSimple> fontColourPicker() const { return fontColourPicker_; }
    Ref<kyPickerSimple> numberLineFontColourPicker() const { return numberLineFontColourPicker_; }
    /// Those four, in that order.
    std::array<RowPicker, 4> rowPickers() const;
    Ref<kyButtonSimple> increaseTextSizeButton() const { return increaseTextSizeButton_; }
    Ref<kyButtonSimple> decreaseTextSizeButton() const { return decreaseTextSizeButton_; }
    Ref<kyButtonSimple> pencilButton() const { return pencilButton_; }
    /// Empty until the first selection.
    Ref<Button1> copyButton() const { return copyButton_; }

private:
    void gatherControls();
    void createPickers(double controlSize);
    Ref<kyPickerSimple> createTextColourPicker();
    void createButtons(double controlSize);
    void createCopyButton();

    void showStyleInPickers();
    void showStrokeColours();
    void paintTextBars(Colour colour);
    void transferColourPickersToEditorLayer();

    void prepareRestyle();
    void changeOutlineAlpha(const SliderEvent& event);
    void changeOutlineThickness(const SliderEvent& event);
    void redrawAfterSliderStep(bool atOnce);
    void changeObjectColour();
    void changeObjectFillColour();
    void changeFillAlpha(const SliderEvent& event);
    void redrawFill();
    void changeFontColour(const kyEvent& event);
    void preventDismisal();
    void positionPanel(const kyEvent& event);
    void stepTextSize(void (kyCanvas_Layer::*step)());
    void toggleDrawMode();
    void annotationCopyButtonClickHandler(MouseEvent& event);

    Weak<kyCanvas> theCanvas_;
    Ref<kyCanvas_Layer> currentLayer_;
    Ref<kyCanvas_EditorResizers> resizerLayer_;
    Ref<kyCanvas_EditorRotating> rotationWheelLayer_;
    Ref<Sprite> rotationLayer_;
    Ref<Sprite> box_;
    Ref<OutlinePickerButton> picker_;
    Ref<FillPickerButton> fillPicker_;
    Ref<kyPickerSimple> fontColourPicker_;
    Ref<kyPickerSimple> numberLineFontColourPicker_;
    std::vector<Ref<velmora::Rectangle1>> textBars_;
    Ref<kyButtonSimple> increaseTextSizeButton_;
    Ref<kyButtonSimple> decreaseTextSizeButton_;
    Ref<kyButtonSimple> pencilButton_;
    Ref<Button1> copyButton_;

    double currentScaleAdjustment_ = 1;
    Point previousPosition_;
    bool usePreviousPosition_ = false;
    /// Pending for as long as selection is blocked.
    DelayedCall reEnableTimeout_;
    DelayedCall redrawTimeout_;
};

} // namespace velmora::older
