/*
 * Gathers boxes to repaint, merging a new one into those held wherever the box round both costs no
 * more than the two apart.
 */
#include "platform/render/DamageRegion.h"

#include <algorithm>

namespace velmora {

namespace {

/// Each box costs a walk through the display list.
constexpr std::size_t MOST_BOXES = 8;

} // namespace

void DamageRegion::add(PixelBox box)
{
    if (box.isEmpty())
        return;
    // Two 10 by 10 boxes side by side join (200 against 200); corner to corner they stay apart
    // (400 against 200).
    const auto joins = [&box](const PixelBox& other) { return other.united(box).area() <= other.area() + box.area(); };
    const auto waste = [&box](const PixelBox& other) { return other.united(box).area() - other.area(); };
    while (true) {
        auto partner = std::find_if(boxes_.begin(), boxes_.end(), joins);
        if (partner == boxes_.end()) {
            if (boxes_.size() < MOST_BOXES)
                break;
            partner = std::min_element(boxes_.begin(), boxes_.end(),
                                       [&](const PixelBox& a, const PixelBox& b) { return waste(a) < waste(b); });
        }
        if (partner->contains(box))
            return;
        // The grown box is tried again, as it may now join others.
        box = box.united(*partner);
        boxes_.erase(partner);
    }
    boxes_.push_back(box);
}

} // namespace velmora
