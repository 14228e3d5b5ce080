/*
 * Searches a display tree for what lies under one stage point, from the topmost child down to an
 * object's own content. Matrices are accumulated on the way down, so each object is tested with
 * its full transform to the stage. One recursive search serves both questions: whether anything is
 * drawn there, and which object takes the pointer. Drawn content that takes no input itself passes
 * the hit up to the nearest ancestor that may take it.
 */
#include "platform/display/HitTester.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Drawing.h"

#include <algorithm>
#include <cmath>

namespace velmora {

Matrix HitTester::parentMatrix(const DisplayObject& object)
{
    return object.parent_ ? object.parent_->concatenatedMatrix() : Matrix();
}

bool HitTester::hitsShape(const DisplayObject& object) const
{
    // The search only looks at the object and what is below it, so hidden ancestors and their
    // masks have to be ruled out here.
    for (const DisplayObject* ancestor = object.parent_; ancestor; ancestor = ancestor->parent_) {
        if (!ancestor->visible_ || !passesMask(*ancestor, parentMatrix(*ancestor)))
            return false;
    }
    return search(object, parentMatrix(object), Goal::AnyDrawing).drawn;
}

const InteractiveObject* HitTester::target(const DisplayObject& object) const
{
    return search(object, parentMatrix(object), Goal::Target).target;
}

HitTester::Finding HitTester::search(const DisplayObject& object, const Matrix& parentToStage, Goal goal) const
{
    if (!object.visible_)
        return {};
    const Matrix toStage = object.matrix_.then(parentToStage);
    // The matrix must be known to be invertible before the content is tested, since that maps the
    // point back into the object's space.
    if (!isNear(object, toStage) || !toStage.isInvertible() || !passesMask(object, parentToStage))
        return {};

    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    // A container that refuses the point takes its whole subtree out of the search, but only when
    // a target is wanted.
    if (goal == Goal::Target && container && !container->takesPointerAt(point_))
        return {};
    // When children may not be targets they are still searched for drawing, so that a hit on them
    // counts for this object.
    Finding found = searchChildren(object, toStage, container && container->mouseChildren() ? goal : Goal::AnyDrawing);
    if (found.target)
        return found;
    found.drawn = found.drawn || contentCovers(object, toStage);
    if (found.drawn && goal == Goal::Target) {
        const auto* interactive = dynamic_cast<const InteractiveObject*>(&object);
        if (interactive && interactive->mouseEnabled())
            found.target = interactive;
    }
    return found;
}

HitTester::Finding HitTester::searchChildren(const DisplayObject& object, const Matrix& toStage, Goal goal) const
{
    const std::span<DisplayObject* const> children = object.childNodes();
    bool drawn = false;
    // Later children lie on top, so the search runs backwards and the first target found is the
    // topmost.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->isMask())
            continue;
        const Finding found = search(**child, toStage, goal);
        // When a target is wanted, a drawn child without one does not end the loop, because a
        // sibling below may still take the input.
        if (found.target || (found.drawn && goal == Goal::AnyDrawing))
            return found;
        drawn |= found.drawn;
    }
    return {drawn};
}

bool HitTester::isNear(const DisplayObject& object, const Matrix& toStage) const
{
    // A hairline has no thickness in the bounds, yet is a pixel wide.
    constexpr double SLACK = 1;
    // Beyond this a box, kept as a corner and a size, has lost its edges to rounding: a child far out makes the
    // far edge of its parent's box land anywhere, and cannot rule out a point near the others.
    constexpr double EXACT_REACH = 1e15;
    const std::optional<Rectangle>& bounds = object.localBounds();
    if (!bounds)
        return false;
    const Rectangle box = toStage.transformBox(*bounds);
    const bool exact = std::abs(box.x) < EXACT_REACH && std::abs(box.y) < EXACT_REACH && box.width < EXACT_REACH &&
                       box.height < EXACT_REACH;
    // Inexact bounds let the object through to the precise tests instead of ruling it out.
    return !exact || box.inflated(SLACK, SLACK).containsPoint(point_);
}

bool HitTester::contentCovers(const DisplayObject& object, const Matrix& toStage) const
{
    const Drawing* drawing = object.drawing();
    return fillCovers(object, toStage) || (drawing && drawing->strokesContain(point_, toStage));
}

bool HitTester::fillCovers(const DisplayObject& object, const Matrix& toStage) const
{
    const Point local = toStage.inverted().transformPoint(point_);
    const Drawing* drawing = object.drawing();
    // An object with a drawing is judged by its fills alone; `contentContains` is asked only where
    // there is none.
    return drawing ? drawing->fillsContain(local) : object.contentContains(local);
}

bool HitTester::passesMask(const DisplayObject& object, const Matrix& parentToStage) const
{
    const DisplayObject* mask = object.maskNode();
    // The mask's matrix leads into the space of the object's parent, hence the parent's matrix and
    // not the object's own.
    return !mask || maskCovers(*mask, object.maskMatrix().then(parentToStage));
}

bool HitTester::maskCovers(const DisplayObject& mask, const Matrix& toStage) const
{
    if (!toStage.isInvertible())
        return false;
    const std::span<DisplayObject* const> children = mask.childNodes();
    // Only fills count in a mask, not strokes. Hidden descendants are left out, but the visibility
    // of the mask itself is not looked at.
    return fillCovers(mask, toStage) || std::any_of(children.begin(), children.end(), [&](const DisplayObject* child) {
               return child->visible_ && maskCovers(*child, child->matrix_.then(toStage));
           });
}

} // namespace velmora
