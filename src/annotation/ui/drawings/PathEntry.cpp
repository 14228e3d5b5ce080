#include "annotation/ui/drawings/PathEntry.h"

#include "platform/object/ValueTraits.h"

namespace velmora::older {

namespace {

/// No drawing reaches this far from its origin. A stored point beyond it is damage and is passed over like a gap:
/// kept, it would move the drawing's origin so far that its other points lost their precision.
constexpr double FARTHEST = 1e7;

/// NaN and the infinities are gaps too.
bool isPlace(Point point)
{
    return std::abs(point.x) <= FARTHEST && std::abs(point.y) <= FARTHEST;
}

enum Slot : std::size_t { START_X, START_Y, END_X, END_Y, COLOUR, MOVE_TO, THICKNESS, ALPHA, SLOTS };

List write(const PathEntry& entry)
{
    std::vector<Value> slots{entry.start.x, entry.start.y, entry.end.x, entry.end.y};
    if (entry.colour)
        slots.emplace_back(*entry.colour);
    if (entry.pen)
        slots.insert(slots.end(), {entry.pen->moveTo, entry.pen->thickness, entry.pen->alpha});
    return List(std::move(slots));
}

PathEntry read(const List& slots)
{
    PathEntry entry;
    entry.start = {slots[START_X].toNumber(), slots[START_Y].toNumber()};
    entry.end = {slots[END_X].toNumber(), slots[END_Y].toNumber()};
    if (slots.size() > COLOUR)
        entry.colour = slots[COLOUR].toUint();
    if (slots.size() >= SLOTS) {
        const double thickness = slots[THICKNESS].toNumber();
        entry.pen = {slots[MOVE_TO].toBoolean(), isfinite(thickness) ? thickness : 0, slots[ALPHA].toNumber()};
    }
    return entry;
}

} // namespace

List PathEntry::toList(const std::vector<PathEntry>& entries)
{
    List list;
    list.items().reserve(entries.size());
    for (const PathEntry& entry : entries)
        list.push(write(entry));
    return list;
}

std::vector<PathEntry> PathEntry::fromList(const List& list)
{
    std::vector<PathEntry> entries;
    StrokeStyle style;
    bool afterGap = true;
    for (const Value& stored : list) {
        PathEntry entry = read(stored.list());
        style.follow(entry);
        const bool isGap = !(isPlace(entry.start) && isPlace(entry.end));
        if (std::exchange(afterGap, isGap))
            style.startStrokeAt(entry);
        if (!isGap)
            entries.push_back(entry);
    }
    return entries;
}

void StrokeStyle::follow(const PathEntry& entry)
{
    colour = entry.colour.value_or(colour);
    if (entry.pen) {
        thickness = entry.pen->thickness;
        alpha = entry.pen->alpha;
    }
}

void StrokeStyle::startStrokeAt(PathEntry& entry) const
{
    StrokeStyle own = *this;
    own.follow(entry);
    entry.colour = own.colour;
    entry.pen = {true, own.thickness, own.alpha};
}

} // namespace velmora::older
