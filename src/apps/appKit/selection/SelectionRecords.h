#pragma once

#include "core/display/BoundsRecords.h"
#include "platform/object/Point.h"

#include <vector>

namespace velmora {

class App_Element;

/// The area of the object layer that drags and copies must stay in; NaN is a side that is not set.
struct SandboxCoordinates {
    double minX = NaN;
    double minY = NaN;
    double maxX = NaN;
    double maxY = NaN;
};

/// The box round the selection, in the object layer, and the objects that reach it.
struct SelectionExtents {
    double minX = NaN;
    double minY = NaN;
    double maxX = NaN;
    double maxY = NaN;
    /// The position of the leftmost of the topmost objects.
    double currMinY = NaN;
    double currMinXAtMinY = NaN;
    Ref<DisplayObject> objectAtTopLeftmost;
    Ref<DisplayObject> objectAtMinY;
    Ref<DisplayObject> objectAtMinX;
    Ref<DisplayObject> objectAtTopLeftCorner;
    BoundsExtended objectAtTopLeftmostBounds;
};

/// Where an element was.
struct ElementPosition {
    Ref<App_Element> element;
    Point position;
};

/// How the present press, on an object or on the background, began and how far it has come.
struct SelectionGesture {
    /// The pointer at the press, in the background layer.
    Point start;
    bool startMultiSelected = false;
    Weak<App_Element> currentDragger;
    /// The pressed object's position and child index at the press.
    Point currentDraggerPosition;
    int currentDraggerDepth = 0;
    bool currentObjectHasMoved = false;
    std::vector<ElementPosition> selectedObjectsInitialPosition;
    Point draggerInitialPosition;
    Point draggerLastOKPosition;
};

} // namespace velmora
