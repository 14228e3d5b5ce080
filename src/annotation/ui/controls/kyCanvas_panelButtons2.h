#pragma once

#include "annotation/ui/controls/kyButtonSimple.h"
#include "annotation/ui/controls/kyPickerSimple.h"

namespace velmora::older {

/// Makes the twelve-colour swatch pickers and the editor's text buttons, each on top of the target's children.
struct kyCanvas_panelButtons2 {
    using Target = const Ref<DisplayObjectContainer>&;

    /// The row (0 to 2) and column (0 to 3) are those of the palette cell chosen at first.
    static Ref<kyPickerSimple> createLineColourPickerComponent(Target target, int colourRow, int colourColumn);
    static Ref<kyPickerSimple> createFillColourPickerComponent(Target target, int colourRow, int colourColumn);

    static Ref<kyButtonSimple> createTextIncreaseButton(Target target);
    static Ref<kyButtonSimple> createTextDecreaseButton(Target target);
    /// A cover for a picker's swatch, which lets the pointer through.
    static Ref<kyButtonSimple> createTextColourButton(Target target);
};

} // namespace velmora::older
