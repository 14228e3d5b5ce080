/*
 * Finds near neighbours by filing each widened box under every bucket it covers, then comparing
 * boxes only within shared buckets. The constructor fixes the bucket size before it files
 * anything, since bucket numbers depend on it. Boxes are measured only on insertion, so an element
 * that moves must be updated before later searches can see its new position.
 */
#include "apps/tools/halvex/workspace/Halvex_TouchIndex.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// How far each box is widened, so that boxes which only share an edge, or miss each other by a rounding, still
/// count as near.
constexpr double TOUCH_SLACK = 1;
/// Bucket numbers are held to this, so that an element far off the stage cannot overflow them.
constexpr double LARGEST_BUCKET = 1 << 30;

} // namespace

Halvex_TouchIndex::Halvex_TouchIndex(const std::vector<Ref<Halvex_Element>>& elements, const DisplayObject* space)
    : elements_(elements), space_(space)
{
    for (const Ref<Halvex_Element>& element : elements) {
        const Rectangle box = element->getBounds(space_);
        // False for NaN, which would otherwise spoil the bucket size. Buckets are at least as wide
        // as the largest widened box, so at first a box covers at most two columns and two rows: a
        // 40 pixel side gives 42 pixel buckets.
        if (box.width == box.width && box.height == box.height)
            bucketSize_ = std::max({bucketSize_, box.width + 2 * TOUCH_SLACK, box.height + 2 * TOUCH_SLACK});
    }
    boxes_.resize(elements.size());
    spans_.resize(elements.size());
    places_.reserve(elements.size());
    for (std::size_t place = 0; place < elements.size(); ++place) {
        // An element listed twice keeps its first place here, though both places are filed in the
        // buckets.
        places_.emplace(elements[place].get(), place);
        insert(place);
    }
}

std::size_t Halvex_TouchIndex::placeOf(const Halvex_Element* element) const
{
    const auto found = places_.find(element);
    return found == places_.end() ? NOT_INDEXED : found->second;
}

std::size_t Halvex_TouchIndex::nextNear(std::size_t place, std::size_t from) const
{
    std::size_t nearest = NOT_INDEXED;
    forEachBucket(spans_[place], [&](std::int64_t key) {
        const auto bucket = buckets_.find(key);
        if (bucket == buckets_.end())
            return;
        const std::vector<std::size_t>& places = bucket->second;
        // Places ascend within a bucket, so the first touching one is that bucket's best, and the
        // search stops early once it reaches the nearest found elsewhere.
        for (auto other = std::ranges::lower_bound(places, from); other != places.end() && *other < nearest; ++other)
            if (*other != place && boxes_[*other].touches(boxes_[place])) {
                nearest = *other;
                break;
            }
    });
    return nearest;
}

void Halvex_TouchIndex::setAside(std::size_t place)
{
    // Only the bucket entries go. The box and span stay, so the element can still be the subject
    // of `nextNear`, and setting it aside twice does no harm.
    forEachBucket(spans_[place], [&](std::int64_t key) {
        const auto bucket = buckets_.find(key);
        if (bucket == buckets_.end())
            return;
        std::vector<std::size_t>& places = bucket->second;
        if (const auto found = std::ranges::lower_bound(places, place); found != places.end() && *found == place)
            places.erase(found);
    });
}

void Halvex_TouchIndex::update(std::size_t place)
{
    // Must come first: it finds the old entries through the old span, which `insert` overwrites.
    setAside(place);
    insert(place);
}

Halvex_TouchIndex::Span Halvex_TouchIndex::spanOf(const Rectangle& box) const
{
    return {.left = bucketOf(box.left()),
            .top = bucketOf(box.top()),
            .right = bucketOf(box.right()),
            .bottom = bucketOf(box.bottom())};
}

std::int64_t Halvex_TouchIndex::bucketOf(double coordinate) const
{
    const double bucket = std::floor(coordinate / bucketSize_);
    // Only NaN differs from itself; converting it to an integer would be undefined, so it goes to
    // bucket 0.
    if (!(bucket == bucket))
        return 0;
    return static_cast<std::int64_t>(std::clamp(bucket, -LARGEST_BUCKET, LARGEST_BUCKET));
}

void Halvex_TouchIndex::insert(std::size_t place)
{
    const Rectangle box = elements_[place]->getBounds(space_);
    boxes_[place] = {box.x - TOUCH_SLACK, box.y - TOUCH_SLACK, box.width + 2 * TOUCH_SLACK,
                     box.height + 2 * TOUCH_SLACK};
    spans_[place] = spanOf(boxes_[place]);
    forEachBucket(spans_[place], [&](std::int64_t key) {
        std::vector<std::size_t>& places = buckets_[key];
        // Inserting in order keeps the list sorted, which the binary searches in `nextNear` and
        // `setAside` rely on.
        places.insert(std::ranges::upper_bound(places, place), place);
    });
}

} // namespace velmora
