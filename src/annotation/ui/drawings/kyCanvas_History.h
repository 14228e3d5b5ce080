#pragma once

#include "platform/object/Class.h"

namespace velmora::older {

class kyCanvas;
class kyCanvas_Layer;

/// Writes the canvas's drawings as a list of flat records, lowest first, and builds drawings from such a list.
class kyCanvas_History : public Object {
public:
    explicit kyCanvas_History(const Ref<kyCanvas>& canvas) : canvas_(canvas) {}

    /// Closes an open freehand drawing first.
    List encodeAnnotationArray(double xMove = 0, double yMove = 0);
    /// The records of the drawings as they stand, an open freehand drawing left open.
    List records(double xMove = 0, double yMove = 0) const;
    /// Of the records' text as a document holds it, so that drawings a save would write alike, and only those, have
    /// the same digest. Leaves an open freehand drawing open.
    std::size_t digest() const;
    /// Adds to what the canvas holds. A record of an unknown type, or without a real position, is passed over.
    void createLayersFromHistory(const List& records, double xOffset = 0, double yOffset = 0);
    static bool anyBottomLayerObjectsAfterThisPoint(const List& records, std::size_t position);

private:
    void rebuild(const Ref<kyCanvas_Layer>& layer, const Record& record, Point offset);

    Weak<kyCanvas> canvas_;
};

} // namespace velmora::older
