/*
 * Works out which pixels to repaint after a display list has changed. The walk enters flagged
 * branches, and all of a branch that is repainted whole, handing the matrix and clip down and
 * joining the children's boxes into their parent's on the way back. Old and new places both count
 * as damage, so that what an object has left is painted over too.
 */
#include "platform/render/DamageCollector.h"

#include "platform/render/RenderRecord.h"

namespace velmora {

void DamageCollector::collect(DisplayObject& root, const PixelBox& frame)
{
    // A mask that was carried along by its container sends the walk round once more.
    while (root.paint_.changes)
        refresh(root, Matrix::scaling(pixelRatio_, pixelRatio_), frame, false);
}

bool DamageCollector::shows(const DisplayObject& object)
{
    return object.visible_ && !(object.alpha_ <= 0) && !object.isMask();
}

PixelBox DamageCollector::contentBox(const DisplayObject& object, const View& view)
{
    if (const Drawing* drawing = object.drawing())
        return drawing->paintedBox(view);
    const std::optional<Rectangle> bounds = object.contentBounds();
    return bounds ? PixelBox::around(view.matrix.transformBox(*bounds).inflated(1, 1)) : PixelBox{};
}

PixelBox DamageCollector::maskBox(const DisplayObject& object, const Matrix& parentMatrix)
{
    const auto bounds =
        object.maskNode()->measure(object.maskMatrix().then(parentMatrix), DisplayObject::Strokes::Included);
    return bounds ? PixelBox::around(*bounds) : PixelBox{};
}

void DamageCollector::refresh(DisplayObject& object, const Matrix& parentMatrix, PixelBox clip, bool covered)
{
    PaintState& state = object.paint_;
    // The flags are cleared before the descent, so one raised again during the walk survives it
    // and keeps the loop in `collect` going.
    const std::uint8_t changes = std::exchange(state.changes, 0);
    const PixelBox vacated = std::exchange(state.vacated, {});
    const PixelBox before = std::exchange(state.box, {});
    const bool whole = covered || (changes & PaintState::WHOLE);
    const Matrix matrix = object.matrix_.then(parentMatrix);

    if (object.isMask())
        followMask(object, matrix);
    if (shows(object)) {
        if (object.maskNode())
            clip = clip.intersection(maskBox(object, parentMatrix));
        if (whole || (changes & PaintState::CONTENT))
            refreshContent(object, matrix, clip, whole);
        state.box = state.contentBox;
        for (DisplayObject* child : object.childNodes()) {
            // An unchanged child is not walked, but its stored box still counts towards this one.
            if (whole || child->paint_.changes)
                refresh(*child, matrix, clip, whole);
            if (!child->paint_.box.isEmpty())
                state.box = state.box.united(child->paint_.box);
        }
        // A whole repaint needs no such note: the old box already took in the children since
        // removed.
        if (!whole)
            damage_.add(vacated);
    }
    if (whole && !covered) {
        damage_.add(before);
        damage_.add(state.box);
    }
}

void DamageCollector::refreshContent(DisplayObject& object, const Matrix& matrix, const PixelBox& clip, bool covered)
{
    PaintState& state = object.paint_;
    const View view{matrix, pixelRatio_};
    const PixelBox before = std::exchange(state.contentBox, contentBox(object, view).intersection(clip));

    // No value means that both content boxes must be noted; an empty list means that nothing needs
    // painting. The mark moves on even when covered, so the next comparison starts from here.
    std::optional<std::vector<PixelBox>> changed;
    if (const Drawing* drawing = object.drawing()) {
        const Drawing::Mark shown = std::exchange(RenderRecord::of(state).shown, drawing->mark());
        if (!covered)
            changed = drawing->changedSince(shown, view);
    }
    if (changed) {
        for (const PixelBox& box : *changed)
            damage_.add(box.intersection(clip));
    } else if (!covered) {
        damage_.add(before);
        damage_.add(state.contentBox);
    }
}

void DamageCollector::followMask(DisplayObject& mask, const Matrix& matrix)
{
    // The new placement is stored as it is compared, so a mask that stays put flags nothing on the
    // next pass and the loop in `collect` can end.
    if (std::exchange(RenderRecord::of(mask.paint_).maskPlacement, matrix) == matrix)
        return;
    for (DisplayObject* masked : mask.extras_->masked)
        masked->flagForRepaint(PaintState::WHOLE);
}

} // namespace velmora
