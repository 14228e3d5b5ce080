/*
 * Works out the shortest moves that bring boxes into a room and off its obstacles, and applies
 * such a move to a display object. `offsets` first sets aside the boxes that need no move, then
 * places the others one at a time, asking `nearestOffset` for each and adding every placed box to
 * the things to avoid. `nearestOffset` tries a finite set of places, built from the edges of the
 * room and of the things in the way. The room and the obstacles stay as they are throughout, so
 * one call leaves nothing behind for the next.
 */
#include "core/utils/KeepClear.h"

#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// Less than this is rounding, not overlap: a box moved flush against another must count as clear of it.
constexpr double SLACK = 1e-6;

bool sharesArea(const Rectangle& a, const Rectangle& b)
{
    // The length shared on an axis is negative where there is a gap: spans 0 to 10 and 8 to 20
    // share 2, while 0 to 10 and 12 to 20 give -2. Boxes overlap only if both axes share some.
    const double across = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double down = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return across > SLACK && down > SLACK;
}

bool lies(const Rectangle& box, const Rectangle& room)
{
    // The slack widens the room here, so that a box set flush with an edge is not refused because
    // of rounding.
    return box.left() >= room.left() - SLACK && box.top() >= room.top() - SLACK &&
           box.right() <= room.right() + SLACK && box.bottom() <= room.bottom() + SLACK;
}

bool coversAny(const Rectangle& box, const std::vector<Rectangle>& others)
{
    return std::any_of(others.begin(), others.end(), [&](const Rectangle& other) { return sharesArea(box, other); });
}

/// The places along one axis where the nearest clear place can lie: where the box is, flush with the room's
/// edges, and flush against either side of each thing in the way.
std::vector<double> stops(double start, double length, double roomStart, double roomEnd,
                          const std::vector<std::pair<double, double>>& spans)
{
    // For a box of length 10 at 30, in a room from 0 to 100 with a thing from 20 to 50, the stops
    // are 30, 0, 90, 10 and 50. Some stops may lie outside the room or on another thing; the
    // caller tests for that.
    std::vector<double> found{start, roomStart, roomEnd - length};
    for (const auto& [from, to] : spans) {
        found.push_back(from - length);
        found.push_back(to);
    }
    return found;
}

} // namespace

bool KeepClear::isClear(const Rectangle& box) const
{
    return lies(box, room_) && !coversAny(box, obstacles_);
}

std::optional<Point> KeepClear::nearestOffset(const Rectangle& box, const std::vector<Rectangle>& alsoAvoid) const
{
    std::vector<std::pair<double, double>> across;
    std::vector<std::pair<double, double>> down;
    for (const std::vector<Rectangle>* list : {&obstacles_, &alsoAvoid}) {
        for (const Rectangle& other : *list) {
            across.emplace_back(other.left(), other.right());
            down.emplace_back(other.top(), other.bottom());
        }
    }
    std::optional<Point> best;
    double bestDistance = INFINITY;
    // Every stop across is paired with every stop down, so n things give (3 + 2n) squared places
    // to try.
    for (const double x : stops(box.x, box.width, room_.left(), room_.right(), across)) {
        for (const double y : stops(box.y, box.height, room_.top(), room_.bottom(), down)) {
            const Point offset{x - box.x, y - box.y};
            const double distance = offset.x * offset.x + offset.y * offset.y;
            // Squared distances are enough for comparing. Skipping the places that are no nearer
            // saves the costlier overlap tests, and on a tie the place found first stays.
            if (distance >= bestDistance)
                continue;
            const Rectangle moved = box.translated(offset.x, offset.y);
            if (isClear(moved) && !coversAny(moved, alsoAvoid)) {
                best = offset;
                bestDistance = distance;
            }
        }
    }
    return best;
}

Point KeepClear::intoRoom(const Rectangle& box) const
{
    const auto clampedStart = [](double start, double length, double from, double to) {
        // The outer `max` decides where the box is longer than the room: a length of 120 in 0 to
        // 100 starts at 0 and sticks out at the far end. A length of 30 at 90 goes back to 70.
        return std::max(from, std::min(start, to - length));
    };
    return {clampedStart(box.x, box.width, room_.left(), room_.right()) - box.x,
            clampedStart(box.y, box.height, room_.top(), room_.bottom()) - box.y};
}

std::vector<Point> KeepClear::offsets(const std::vector<Rectangle>& boxes, const std::vector<Rectangle>& keepOff) const
{
    std::vector<Point> result(boxes.size());
    std::vector<Rectangle> taken = keepOff;
    std::vector<std::size_t> moving;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        // Only the room and the obstacles count here, so a box that lies clear of them keeps its
        // zero offset even where it overlaps `keepOff` or another box.
        if (isClear(boxes[index]))
            taken.push_back(boxes[index]);
        else
            moving.push_back(index);
    }
    // The box that needs the shortest move takes its place first, so that the others go round it.
    while (!moving.empty()) {
        auto chosen = moving.end();
        std::optional<Point> chosenOffset;
        for (auto candidate = moving.begin(); candidate != moving.end(); ++candidate) {
            // Measured afresh in each round, because the box placed in the last round may now
            // block the place found before.
            const std::optional<Point> offset = nearestOffset(boxes[*candidate], taken);
            if (offset && (!chosenOffset || offset->length() < chosenOffset->length())) {
                chosen = candidate;
                chosenOffset = offset;
            }
        }
        if (chosen == moving.end()) {
            // Nowhere clear of the others: each goes to its nearest place that is clear of the obstacles alone.
            for (const std::size_t index : moving) {
                const std::optional<Point> offset = nearestOffset(boxes[index], {});
                result[index] = offset ? *offset : intoRoom(boxes[index]);
            }
            break;
        }
        result[*chosen] = *chosenOffset;
        // Must come before the erasure, which invalidates `chosen`.
        taken.push_back(boxes[*chosen].translated(chosenOffset->x, chosenOffset->y));
        moving.erase(chosen);
    }
    return result;
}

void moveOnStageBy(DisplayObject& object, Point offset)
{
    // Leaves the coordinates exactly as they are, without the rounding of a trip to the stage and
    // back.
    if (offset == Point{})
        return;
    const Ref<DisplayObjectContainer> parent = object.parent();
    const Point from{object.x(), object.y()};
    if (!parent) {
        object.setX(from.x + offset.x);
        object.setY(from.y + offset.y);
        return;
    }
    // The offset is added in stage coordinates: under a parent scaled by 2, a move of 10 on the
    // stage changes the object's own x by 5.
    const Point to = parent->globalToLocal(parent->localToGlobal(from) + offset);
    object.setX(to.x);
    object.setY(to.y);
}

} // namespace velmora
