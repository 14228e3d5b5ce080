#pragma once

#include "annotation/ui/controls/FillPickerButton.h"
#include "annotation/ui/controls/OutlinePickerButton.h"
#include "annotation/ui/controls/PencilButton.h"

namespace velmora::older {

/// Makes the tool buttons, the picker buttons and the editor's handles, each on top of the target's children.
struct kyCanvas_panelButtons {
    using Target = const Ref<DisplayObjectContainer>&;

    static constexpr Colour ICON_COLOUR = 0x0086F6;

    /// A rounded square shaded from the first colour down to the second.
    static Ref<kyButtonSimple> createGenericButton(Target target, Colour buttonColour = 0x00FF00,
                                                   Colour buttonColour2 = 0x444444);

    static Ref<kyButtonSimple> createCursorButton(Target target);
    static Ref<PencilButton> createPencilButton(Target target);
    static Ref<PencilButton> createEraserButton(Target target);
    static Ref<kyButtonSimple> createTextButton(Target target);
    static Ref<kyButtonSimple> createRecycleButton(Target target, Colour recycleColour = ICON_COLOUR);

    static Ref<kyButtonSimple> createArrowButton(Target target);
    static Ref<kyButtonSimple> createLineButton(Target target);
    static Ref<kyButtonSimple> createHopButton(Target target);
    static Ref<kyButtonSimple> createNumberLineButton(Target target);
    static Ref<kyButtonSimple> createRulerButton(Target target);
    static Ref<kyButtonSimple> createPointButton(Target target);
    static Ref<kyButtonSimple> createSquareButton(Target target);

    static Ref<kyButtonSimple> createRectangleButton(Target target);
    static Ref<kyButtonSimple> createPerfectSquareButton(Target target);
    static Ref<kyButtonSimple> createOvalButton(Target target);
    static Ref<kyButtonSimple> createPerfectCircleButton(Target target);
    static Ref<kyButtonSimple> createTriangleButton(Target target);
    static Ref<kyButtonSimple> createRegularPolygonButton(Target target);
    static Ref<kyButtonSimple> createStarButton(Target target);
    static Ref<kyButtonSimple> createGridButton(Target target);

    static void createHopIcon(Target theButton, double thickness, Colour hopColour, double theHeight,
                              double xOffset = 0, double yOffset = 0);

    /// The row and column are those of the palette cell chosen at first.
    static Ref<OutlinePickerButton> createLineColourPicker(Target target, int colourRow, int colourColumn,
                                                           std::optional<Colour> backgroundColour = {});
    static Ref<FillPickerButton> createFillColourPicker(Target target, int colourRow, int colourColumn,
                                                        std::optional<Colour> backgroundColour = {});

    /// A grey disc about its own origin, which can be grabbed a little outside its edge.
    static Ref<GlyphLayer> createResizerCircle(Target target, double radius, double insideAlpha = 0.3,
                                               double outsideAlpha = 0.6);

    /// In screen pixels.
    static int getMaxLineThickness();
};

} // namespace velmora::older
