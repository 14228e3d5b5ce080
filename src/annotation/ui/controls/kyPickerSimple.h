#pragma once

#include "annotation/ui/controls/DrawnControl.h"
#include "annotation/ui/controls/kyTable2Simple.h"

namespace velmora {
class MouseEvent;
}

namespace velmora::older {

/// What a picker offers, and how it starts.
struct PickerParameters {
    /// The value of each pop-up cell, by row and column.
    std::vector<std::vector<Colour>> returnArray;
    int initialRowDefault = 0;
    int initialColumnDefault = 0;
    bool alwaysOpen = false;
    bool showPicker = true;
};

/// Where a picker first put its pop-up, and the places below and above the display between which owners switch.
struct PopUpHome {
    double startX = 0;
    double startY = 0;
    double startLowY = 0;
    double startHighY = 0;
};

/// A drop-down picker: a display table that shows the choice, and a pop-up table to choose from. Dispatches the
/// `kyEvent`s PICKER_PANEL_CHANGE {what, state}, PICKER_CHANGE {what, choice, row, col, returnValue} and
/// PICKER_PANEL_LOST_FOCUS {what, wasOpen}.
class kyPickerSimple : public DrawnControl {
    REFLECTED(kyPickerSimple, DrawnControl)

public:
    /// `parts` makes a composite of the display table, the corner triangle and the pop-up table.
    static Ref<kyPickerSimple> create(const Ref<DisplayObjectContainer>& parent, const Bag& mcProps,
                                      const PickerParameters& parameters, const ShapeMaker& parts);

    Ref<kyCompositeSimple> thePicker() const { return thePicker_; }
    /// The display table, the corner triangle and the pop-up table. Owners may move, hide and add to the pop-up.
    Ref<kyTable2Simple> picker() const { return picker_; }
    Ref<Sprite> floating() const { return floating_; }
    Ref<kyTable2Simple> panel() const { return panel_; }
    PopUpHome& panelHome() { return panelHome_; }

    /// While false, no choice is taken, not even through a call.
    bool allowChange() const { return allowChange_; }
    void setAllowChange(bool allow) { allowChange_ = allow; }
    /// Whether the pointer is over any part of the picker.
    bool haveFocus() const { return haveFocus_; }

    Colour getCurrentValue() const;
    /// These close the pop-up, as a choice in it does. A colour that no cell holds changes nothing.
    void setSelection(int row, int col, bool doBroadcast = true);
    void setSelectionByColour(Colour theColour, bool doBroadcast = true);
    void resetToInitial();

private:
    void arrangeParts();
    void listen();
    void listenOnStage();
    void togglePopUp();
    void handleChoice(const kyEvent& event);
    void handleStagePress(const MouseEvent& event);
    void reportPopUp();

    PickerParameters parameters_;
    Ref<kyCompositeSimple> thePicker_;
    Ref<kyTable2Simple> picker_;
    Ref<Sprite> floating_;
    Ref<kyTable2Simple> panel_;
    PopUpHome panelHome_;
    int currentRowSelection_ = 0;
    int currentColSelection_ = 0;
    bool allowChange_ = true;
    bool haveFocus_ = false;
};

} // namespace velmora::older
