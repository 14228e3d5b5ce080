/*
 * Positions areas on a stage one record at a time, either by their alignment or in a slot next to
 * the areas already placed. The three rows and three columns each remember how far their groups
 * reach, and every placement reads and then moves these marks, so the order of the records decides
 * the result. Areas that do not affect others are positioned but leave the marks alone. Along the
 * way the free room in the middle shrinks, and the centre-top area is kept clear of its
 * neighbours.
 */
#include "apps/appKit/areas/AreaPlacer.h"

#include "apps/appKit/areas/App_Area.h"

namespace velmora {

namespace {

constexpr int SLOTS_PER_LANE = 4;
constexpr int ROW_COUNT = 3;

Point layoutSize(const Ref<App_Area>& area)
{
    return {App_AreaCollection_Skeleton::actualDrawWidth(area), App_AreaCollection_Skeleton::actualDrawHeight(area)};
}

/// Moves the area left, if it has to, so that it ends before the limit.
void keepLeftOf(App_Area& area, double limit, double gap)
{
    if (area.x() + area.width() > limit)
        area.setX(limit - area.width() - gap);
}

} // namespace

AreaPlacer::AreaPlacer(Point size) : size_(size), freeRoom_{0, size.x, 0, size.y}
{
    // The end groups start empty at the stage's edges and the middle group as a point at the
    // centre: a stage 800 wide gives 0, 400, 400, 800.
    rows_.fill({0, size.x / 2, size.x / 2, size.x});
    columns_.fill({0, size.y / 2, size.y / 2, size.y});
}

double AreaPlacer::rowOverlap() const
{
    // Negative while there is still a gap between the groups; the middle row is not looked at.
    return max(rows_[START].overlap(), rows_[END].overlap());
}

double AreaPlacer::columnOverlap() const
{
    return max(columns_[START].overlap(), columns_[END].overlap());
}

double AreaPlacer::aligned(Third where, double room, double length, double offset)
{
    // With a room of 800, a length of 200 and an offset of 10, the results are 10, 300 and 590.
    // The middle ignores the offset.
    return where == START ? offset : where == MIDDLE ? (room - length) / 2 : room - offset - length;
}

void AreaPlacer::occupy(Lane& lane, Third group, double start, double length)
{
    if (group == START) {
        lane.startGroupEnd = start + length;
    } else if (group == END) {
        lane.endGroupStart = start;
    } else {
        lane.middleGroupStart = start;
        lane.middleGroupEnd = start + length;
    }
}

void AreaPlacer::takeRoom(const App_AreaArrayType& record, AreaSide stageSide)
{
    // An area takes room up to its edge that faces the middle of the stage. With max and min the
    // room can only shrink, so a smaller area placed later gives nothing back.
    const auto edge = [&](AreaSide side) { return App_AreaCollection_Skeleton::getAppAreasVisibleEdge(record, side); };
    switch (stageSide) {
    case AreaSide::Left:
        freeRoom_.left = max(freeRoom_.left, edge(AreaSide::Right));
        break;
    case AreaSide::Right:
        freeRoom_.right = min(freeRoom_.right, edge(AreaSide::Left));
        break;
    case AreaSide::Top:
        freeRoom_.top = max(freeRoom_.top, edge(AreaSide::Bottom));
        break;
    case AreaSide::Bottom:
        freeRoom_.bottom = min(freeRoom_.bottom, edge(AreaSide::Top));
        break;
    }
}

void AreaPlacer::keepCentreTopRightOfLeftGroup()
{
    if (!centreTopArea_)
        return;
    App_Area& area = *centreTopArea_;
    const double left = rows_[START].startGroupEnd + topLeftGap_;
    if (area.x() >= left)
        return;
    area.setX(left);
    // Squeezed between both groups, it keeps the smaller of their offsets from either.
    const double room = rows_[START].endGroupStart - min(topLeftGap_, topRightGap_) - left;
    // If the left group ends at 300 with a gap of 10, and the right one starts at 700 with a gap
    // of 20, the area starts at 310 and has 380 left. A width of 400 then multiplies its factor by
    // 0.95. Without positive room the factor stays, as it would otherwise become zero or negative.
    if (area.width() > room && room > 0 && area.scaleable() == Scaleable::Y)
        area.setAppAreaScaleFactor(area.appAreaScaleFactor() * room / area.width());
}

// By alignment. An alignment that is not given counts as left or top, but joins no lane.

AreaPlacer::Third AreaPlacer::thirdOf(Align align)
{
    return align == Align::Right ? END : align == Align::Centre ? MIDDLE : START;
}

AreaPlacer::Third AreaPlacer::thirdOf(VAlign vAlign)
{
    return vAlign == VAlign::Bottom ? END : vAlign == VAlign::Middle ? MIDDLE : START;
}

void AreaPlacer::placeByAlignment(const App_AreaArrayType& record)
{
    alignAcross(record);
    alignDown(record);
}

void AreaPlacer::alignAcross(const App_AreaArrayType& record)
{
    const auto& [area, params] = record;
    const Third group = thirdOf(params.align);
    const double width = group == END ? area->scaledSize().x : layoutSize(area).x;
    area->setX(aligned(group, size_.x, width, params.xOffset));
    // The area has its x by now, but without a vertical alignment there is no row for it to join.
    if (!area->positionEffectsOthers() || params.vAlign == VAlign::None)
        return;

    const Third row = thirdOf(params.vAlign);
    if (group == MIDDLE && row != MIDDLE)
        keepLeftOf(*area, rows_[row].endGroupStart, params.xOffset);
    if (group == MIDDLE && row == START) {
        centreTopArea_ = area;
        topRightGap_ = params.xOffset;
    }
    occupy(rows_[row], group, area->x(), width);
    if (row == START && group != MIDDLE)
        (group == START ? topLeftGap_ : topRightGap_) = params.xOffset;
    // Either neighbour or the centre-top area itself may have just changed, and they can come in
    // any order, so the check is repeated after each.
    if (row == START)
        keepCentreTopRightOfLeftGroup();
    // Only the middle row takes room from the sides here; the outer rows take it from the top or
    // bottom in alignDown().
    if (row == MIDDLE && group != MIDDLE)
        takeRoom(record, group == START ? AreaSide::Left : AreaSide::Right);
}

void AreaPlacer::alignDown(const App_AreaArrayType& record)
{
    const auto& [area, params] = record;
    const Third group = thirdOf(params.vAlign);
    const double height = layoutSize(area).y;
    area->setY(aligned(group, size_.y, height, params.yOffset));
    if (!area->positionEffectsOthers())
        return;

    if (params.align != Align::None) {
        const Third column = thirdOf(params.align);
        Lane& lane = columns_[column];
        // A vertically centred area in an outer column gives way to the group above it. If that
        // group ends at 320 and the centred position is 250, the area moves to 320, and in the
        // right column further down by its offset.
        if (group == MIDDLE && column != MIDDLE && area->y() < lane.startGroupEnd)
            area->setY(lane.startGroupEnd + (column == END ? params.yOffset : 0));
        occupy(lane, group, area->y(), height);
    }
    if (group != MIDDLE)
        takeRoom(record, group == START ? AreaSide::Top : AreaSide::Bottom);
}

// By slot

void AreaPlacer::placeInSlot(const App_AreaArrayType& record)
{
    constexpr double Lane::*SLOTS[SLOTS_PER_LANE] = {&Lane::startGroupEnd, &Lane::middleGroupStart,
                                                     &Lane::middleGroupEnd, &Lane::endGroupStart};
    // Depends on the order of RelativeSlot: four slots for each of the three rows, then four for
    // each column. Index 5 is the middle row's middleGroupStart, and index 14 is the left column's
    // middleGroupEnd.
    const int index = static_cast<int>(record.appParams.relative);
    const int lane = index / SLOTS_PER_LANE;
    if (lane < ROW_COUNT)
        placeInRow(record, static_cast<Third>(lane), SLOTS[index % SLOTS_PER_LANE]);
    else
        placeInColumn(record, static_cast<Third>(lane - ROW_COUNT), SLOTS[index % SLOTS_PER_LANE]);
}

bool AreaPlacer::growsForward(double Lane::*slot)
{
    return slot == &Lane::startGroupEnd || slot == &Lane::middleGroupEnd;
}

void AreaPlacer::placeInRow(const App_AreaArrayType& record, Third row, double Lane::*slot)
{
    const auto& [area, params] = record;
    const bool topRight = params.relative == RelativeSlot::TopRight;
    const Point size = layoutSize(area);
    // A reference, so that the assignment below moves the mark for the next area in this slot.
    // From a mark at 100, with an offset of 10 and a width of 80, a forward slot puts the area at
    // 110 and moves the mark to 190.
    double& reach = rows_[row].*slot;
    area->setX(growsForward(slot) ? reach + params.xOffset
                                  : reach - params.xOffset - (topRight ? area->scaledSize().x : size.x));
    area->setY(aligned(row, size_.y, size.y, params.yOffset));
    if (!area->positionEffectsOthers())
        return;

    reach = area->x() + (growsForward(slot) ? area->width() : 0);
    // The right group has just grown towards the centre, so the centre-top area may have to move
    // left before its distance from the left group is checked.
    if (topRight && centreTopArea_)
        keepLeftOf(*centreTopArea_, reach, params.xOffset);
    if (row == START && (topRight || slot == &Lane::startGroupEnd)) {
        (topRight ? topRightGap_ : topLeftGap_) = params.xOffset;
        keepCentreTopRightOfLeftGroup();
    }
    if (row != MIDDLE)
        takeRoom(record, row == START ? AreaSide::Top : AreaSide::Bottom);
}

void AreaPlacer::placeInColumn(const App_AreaArrayType& record, Third column, double Lane::*slot)
{
    const auto& [area, params] = record;
    const Point size = layoutSize(area);
    const double width = params.relative == RelativeSlot::CentreTop ? area->scaledSize().x : size.x;
    double& reach = columns_[column].*slot;
    area->setX(aligned(column, size_.x, width, params.xOffset));
    area->setY(growsForward(slot) ? reach + params.yOffset : reach - params.yOffset - size.y);
    if (!area->positionEffectsOthers())
        return;

    const double height = params.relative == RelativeSlot::RightTop ? size.y : area->height();
    reach = area->y() + (growsForward(slot) ? height : 0);
    if (column != MIDDLE)
        takeRoom(record, column == START ? AreaSide::Left : AreaSide::Right);
}

} // namespace velmora
