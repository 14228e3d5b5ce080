#pragma once

#include "platform/events/EventDispatcher.h"

namespace velmora::older {

class kyCanvas;
class kyCanvas_Layer;

/// Copies annotation objects. A hop or an arrow is continued and a line is repeated beside itself; successive copies
/// of anything else fill the screen in a zigzag.
class LayerCopier : public Object {
public:
    explicit LayerCopier(const Ref<kyCanvas>& canvas);

    /// The copy becomes the canvas's current object.
    Ref<kyCanvas_Layer> copyLayer(const Ref<kyCanvas_Layer>& source);

    /// Has the next copy start a fresh row to the right. Marks keep a direction of their own.
    void resetSteps();
    void resetPointCopyDirection() { pointCopyDirection_ = 1; }

private:
    /// `size` is the source's, as it showed on the screen, in canvas units.
    void place(const kyCanvas_Layer& source, kyCanvas_Layer& copy, Point size);
    void stepAlongRow(const kyCanvas_Layer& source, kyCanvas_Layer& copy, Point size);
    void turnRow(int direction, bool isMark, double width);

    Weak<kyCanvas> canvas_;
    /// Its sign is the direction of the row.
    int horizontalCopyHopSize_ = 0;
    int pointCopyDirection_ = 1;
};

} // namespace velmora::older
