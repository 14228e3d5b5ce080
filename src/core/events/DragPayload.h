#pragma once

#include "core/utils/PropertyNames.h"
#include "platform/object/Class.h"

namespace velmora {

class DisplayObject;

/// The fields of both libraries' drag events: where the object and the pointer were at the start, and are now.
struct DragPayload {
    Ref<DisplayObject> dragger;
    double startDragObjectLocalX = NaN;
    double startDragObjectLocalY = NaN;
    double startDragObjectGlobalX = NaN;
    double startDragObjectGlobalY = NaN;
    double endDragObjectLocalX = NaN;
    double endDragObjectLocalY = NaN;
    double endDragObjectGlobalX = NaN;
    double endDragObjectGlobalY = NaN;
    double startDragMouseLocalX = NaN;
    double startDragMouseLocalY = NaN;
    double startDragMouseGlobalX = NaN;
    double startDragMouseGlobalY = NaN;
    double endDragMouseLocalX = NaN;
    double endDragMouseLocalY = NaN;
    double endDragMouseGlobalX = NaN;
    double endDragMouseGlobalY = NaN;

    /// Conversions relative to `dragger`.
    Point localToGlobalCoordinates(double x, double y) const;
    Point globalToLocalCoordinates(double x, double y) const;
    Point localToLocalCoordinates(double x, double y, const Ref<DisplayObject>& other) const;
};

} // namespace velmora
