/*
 * Builds the fixed stack of sprites that a drawing is painted on, and passes its path to and from
 * the freehand child.
 */
#include "annotation/ui/drawings/DrawingLayer.h"

#include "annotation/ui/drawings/FreehandDrawing.h"

namespace velmora::older {

void DrawingLayer::construct()
{
    Sprite::construct();
    setButtonMode(true);
    // The order here is the stacking order: borders lie lowest, then arrow and line, and the
    // freehand drawing, added last, on top.
    for (Ref<Sprite>* layer : {&borderLayer_, &insideBorderLayer_, &arrowLayer_, &lineLayer_}) {
        *layer = make<Sprite>();
        (*layer)->setButtonMode(true);
        addChild(*layer);
    }
    freehand_ = make<FreehandDrawing>();
    addChild(freehand_);
}

void DrawingLayer::setPosition(Point position)
{
    setX(position.x);
    setY(position.y);
}

std::vector<PathEntry> DrawingLayer::pathPointsArray() const
{
    return freehand_->entries();
}

void DrawingLayer::setPathPointsArray(const std::vector<PathEntry>& entries)
{
    freehand_->setEntries(entries);
}

} // namespace velmora::older
