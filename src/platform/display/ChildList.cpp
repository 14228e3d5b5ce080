/*
 * Keeps two lists of the same children: `order_` is the stacking order, sorted by `depthKey_`, and
 * `owned_` holds the references in no particular order. `ownerSlot_` is a child's place in
 * `owned_`, so erasing needs no search there. Keys must rise strictly along `order_`, since
 * `indexOf` bisects on them.
 */
#include "platform/display/ChildList.h"

#include <algorithm>
#include <unordered_map>

namespace velmora {

namespace {

/// The room left between the keys of neighbours for later insertions.
constexpr std::int64_t KEY_SPACING = std::int64_t{1} << 24;

} // namespace

std::size_t ChildList::indexOf(const DisplayObject& child) const
{
    const auto found =
        std::lower_bound(order_.begin(), order_.end(), child.depthKey_,
                         [](const DisplayObject* node, std::int64_t key) { return node->depthKey_ < key; });
    return static_cast<std::size_t>(found - order_.begin());
}

void ChildList::insert(DisplayObject& newChild, std::size_t index)
{
    newChild.ownerSlot_ = owned_.size();
    owned_.emplace_back(&newChild);
    link(newChild, index);
}

// `index` counts with the child already taken out, so it is the final position: in A, B, C, moving
// A to 2 gives B, C, A. Unlinking comes first because it finds the child by its old key.
void ChildList::move(DisplayObject& child, std::size_t index)
{
    unlink(child);
    link(child, index);
}

void ChildList::erase(DisplayObject& child)
{
    unlink(child);
    // The last reference moves into the freed slot and must learn its new place. Popping may
    // destroy `child`, so nothing may use it afterwards.
    owned_.back()->ownerSlot_ = child.ownerSlot_;
    std::swap(owned_[child.ownerSlot_], owned_.back());
    owned_.pop_back();
}

void ChildList::link(DisplayObject& child, std::size_t index)
{
    const DisplayObject* below = index > 0 ? order_[index - 1] : nullptr;
    const DisplayObject* above = index < order_.size() ? order_[index] : nullptr;
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(index), &child);
    if (!above) {
        child.depthKey_ = below ? below->depthKey_ + KEY_SPACING : 0;
    } else if (!below) {
        child.depthKey_ = above->depthKey_ - KEY_SPACING;
    } else if (const std::int64_t gap = above->depthKey_ - below->depthKey_; gap > 1) {
        // Repeated insertion just above the same child halves the gap each time. From 2^24 that
        // works 24 times; the next finds a gap of 1 and renumbers the list, the new child
        // included.
        child.depthKey_ = below->depthKey_ + gap / 2;
    } else {
        renumber();
    }
}

void ChildList::renumber()
{
    std::int64_t key = 0;
    for (DisplayObject* node : order_)
        node->depthKey_ = key += KEY_SPACING;
}

void ChildList::raiseInTurn(std::span<DisplayObject* const> raised)
{
    // Each ends where its last raise puts it, above all that are not raised, which keep their order.
    std::unordered_map<const DisplayObject*, std::size_t> lastRaise;
    for (std::size_t turn = 0; turn < raised.size(); ++turn)
        lastRaise.insert_or_assign(raised[turn], turn);
    std::vector<DisplayObject*> order;
    order.reserve(order_.size());
    std::copy_if(order_.begin(), order_.end(), std::back_inserter(order),
                 [&](const DisplayObject* node) { return !lastRaise.contains(node); });
    // With A, B, C, D and raises of B, A, B, the first B is skipped as it is raised again later,
    // giving C, D, A, B. The old keys no longer rise in this order, hence the renumbering.
    for (std::size_t turn = 0; turn < raised.size(); ++turn) {
        if (lastRaise.at(raised[turn]) == turn)
            order.push_back(raised[turn]);
    }
    order_ = std::move(order);
    renumber();
}

void ChildList::unlink(const DisplayObject& child)
{
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(indexOf(child)));
}

} // namespace velmora
