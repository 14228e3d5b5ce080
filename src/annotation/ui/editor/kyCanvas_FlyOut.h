#pragma once

#include "core/display/DrawPrimitive1.h"

#include <vector>

namespace velmora {
class Button1;
class ButtonInteractiveObject;
class DropDownList1;
class List1;
class RoundedRectComplex1;
} // namespace velmora

namespace velmora::older {

/// The drop-down that chooses a number line's label style. It only shows the choices; its owner applies them.
class kyCanvas_FlyOut : public DrawPrimitive1 {
    REFLECTED(kyCanvas_FlyOut, DrawPrimitive1)

public:
    /// The rows of the list and the pictures of the button.
    enum Choice { LABELLED_LINE, LINE_ONLY, LABELS_ONLY };

    kyCanvas_FlyOut();

    /// Builds the controls; later calls do nothing.
    void draw() override;
    /// After opening, the list stays through one press elsewhere.
    void toggleList();
    /// Puts the picture of that style on the button.
    void showStyle(bool showLabels, bool showNumberLine);

    Ref<List1> labelsList() const { return labelsList_; }
    Ref<DropDownList1> labelsDropDown() const { return labelsDropDown_; }
    Ref<ButtonInteractiveObject> dropDownButton() const;
    double buttonSize() const { return buttonSize_; }

    /// Three new buttons, one for each choice.
    std::vector<Ref<Button1>> getLabelsTypeIcons() const;
    void populateTheList(const Ref<List1>& list, const std::vector<Ref<Button1>>& icons) const;

private:
    Bag roundedSquare() const;
    Ref<Button1> makeIconButton(Choice choice) const;
    Ref<RoundedRectComplex1> makeInvisibleBackground() const;
    void createList();
    void createDropDown();

    double buttonSize_;
    Ref<List1> labelsList_;
    Ref<DropDownList1> labelsDropDown_;
};

} // namespace velmora::older
