#pragma once

#include "apps/appKit/areas/App_AreaCollection_Skeleton.h"

#include <array>

namespace velmora {

/// The state of one layout: how far the areas placed so far reach along each row and column of the stage.
class AreaPlacer {
public:
    /// The first, second and third of the rows or of the columns, and also the three groups of each.
    enum Third { START, MIDDLE, END };

    static Third thirdOf(Align align);
    static Third thirdOf(VAlign vAlign);
    /// Where something of that length begins; the offset is its distance from the edge.
    static double aligned(Third where, double room, double length, double offset);

    explicit AreaPlacer(Point size);

    void placeByAlignment(const App_AreaArrayType& record);
    void placeInSlot(const App_AreaArrayType& record);

    const FreeRoom& freeRoom() const { return freeRoom_; }
    /// How far the groups at the two ends of an outer row, or column, run into each other.
    double rowOverlap() const;
    double columnOverlap() const;

private:
    /// A row or a column: it has a group of areas at either end and one in the middle.
    struct Lane {
        double startGroupEnd;
        double middleGroupStart;
        double middleGroupEnd;
        double endGroupStart;

        double overlap() const { return startGroupEnd - endGroupStart; }
    };
    using Lanes = std::array<Lane, 3>;

    void alignAcross(const App_AreaArrayType& record);
    void alignDown(const App_AreaArrayType& record);
    void placeInRow(const App_AreaArrayType& record, Third row, double Lane::*slot);
    void placeInColumn(const App_AreaArrayType& record, Third column, double Lane::*slot);
    void takeRoom(const App_AreaArrayType& record, AreaSide stageSide);
    /// Keeps the centre-top area clear of the top row's left group, by the offset of the area that ends that group;
    /// where the room up to the right group is then too narrow, the area shrinks into it.
    void keepCentreTopRightOfLeftGroup();

    static bool growsForward(double Lane::*slot);
    static void occupy(Lane& lane, Third group, double start, double length);

    Point size_;
    Lanes rows_;
    Lanes columns_;
    FreeRoom freeRoom_;
    Ref<App_Area> centreTopArea_;
    /// The offsets of the areas that last moved the ends of the top row's left and right groups.
    double topLeftGap_ = 0;
    double topRightGap_ = 0;
};

} // namespace velmora
