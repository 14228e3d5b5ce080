#pragma once

#include "apps/tools/halvex/workspace/Halvex_Element.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace velmora {

/// The stage boxes of a list of elements sorted into square buckets, so that the elements whose boxes may touch a
/// given one are found in the list's order without looking at all the others. It only narrows the search: whether
/// two elements really touch is still the display's hit test.
class Halvex_TouchIndex {
public:
    /// Indexes the elements by their place in the list, with boxes measured in the space of `space`. The index reads
    /// the list itself, so the list must outlast it.
    Halvex_TouchIndex(const std::vector<Ref<Halvex_Element>>& elements, const DisplayObject* space);

    /// The place in the list of the element, or `NOT_INDEXED`.
    std::size_t placeOf(const Halvex_Element* element) const;
    /// The first place from `from` on, other than `place`, of an element whose box may touch the box of the element
    /// at `place`; `NOT_INDEXED` when there is none.
    std::size_t nextNear(std::size_t place, std::size_t from) const;
    /// Leaves the element at `place` out of every later answer of `nextNear`, until it is updated.
    void setAside(std::size_t place);
    /// Measures the element at `place` again after it has moved, and takes it back in.
    void update(std::size_t place);

    static constexpr std::size_t NOT_INDEXED = static_cast<std::size_t>(-1);

private:
    /// The buckets a box covers, first and last inclusive.
    struct Span {
        std::int64_t left = 0;
        std::int64_t top = 0;
        std::int64_t right = -1;
        std::int64_t bottom = -1;
    };

    Span spanOf(const Rectangle& box) const;
    std::int64_t bucketOf(double coordinate) const;
    void insert(std::size_t place);
    static std::int64_t keyOf(std::int64_t column, std::int64_t row) { return (row << 32) ^ (column & 0xffffffff); }
    template <typename Visit>
    void forEachBucket(const Span& span, Visit visit) const
    {
        for (std::int64_t row = span.top; row <= span.bottom; ++row)
            for (std::int64_t column = span.left; column <= span.right; ++column)
                visit(keyOf(column, row));
    }

    const std::vector<Ref<Halvex_Element>>& elements_;
    const DisplayObject* space_;
    double bucketSize_ = 1;
    /// Each element's box, widened by the slack.
    std::vector<Rectangle> boxes_;
    std::vector<Span> spans_;
    std::unordered_map<const Halvex_Element*, std::size_t> places_;
    /// The places in each bucket, in ascending order.
    std::unordered_map<std::int64_t, std::vector<std::size_t>> buckets_;
};

} // namespace velmora
