#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

/// A container's children in stacking order. Each child carries a key that grows with its depth, so that it is found
/// by bisection and nothing is renumbered when its neighbours come and go.
class ChildList {
public:
    /// Bottom first.
    std::span<DisplayObject* const> inOrder() const { return order_; }
    std::size_t size() const { return order_.size(); }

    /// `child` is in the list, here and below.
    std::size_t indexOf(const DisplayObject& child) const;
    void move(DisplayObject& child, std::size_t index);
    /// Moves each of `raised`, all in the list, to the top in turn, reordering the list once.
    void raiseInTurn(std::span<DisplayObject* const> raised);
    void erase(DisplayObject& child);

    void insert(DisplayObject& newChild, std::size_t index);

private:
    void link(DisplayObject& child, std::size_t index);
    void unlink(const DisplayObject& child);
    void renumber();

    // The order is kept apart from the ownership so that it shifts as plain memory.
    std::vector<DisplayObject*> order_;
    std::vector<Ref<DisplayObject>> owned_;
};

} // namespace velmora
