#pragma once

#include "platform/object/Value.h"

namespace velmora {

/// Stands for no picture, no file and no step.
inline constexpr int NO_INDEX = -1;

inline double toThousandths(double value)
{
    return round(1000 * value) / 1000;
}

/// A picture's place, size, turn or extent as a document keeps it, to a thousandth: finer digits are only the noise
/// of the arithmetic that placed the picture, and would make two saves of the same work differ.
inline double toSaved(double value)
{
    return toThousandths(value);
}

/// A picture's place and size in its own, unturned orientation: of its frame in pixels, or of its content in cells.
struct PictureBox {
    double x = NaN;
    double y = NaN;
    double drawWidth = NaN;
    double drawHeight = NaN;

    bool isSet() const { return !isnan(x + y + drawWidth + drawHeight); }
    PictureBox movedBy(Point shift) const { return {x + shift.x, y + shift.y, drawWidth, drawHeight}; }
    /// Grown by that much on every side.
    PictureBox inflated(double by) const { return {x - by, y - by, drawWidth + 2 * by, drawHeight + 2 * by}; }
    PictureBox scaled(double across, double down) const
    {
        return {x * across, y * down, drawWidth * across, drawHeight * down};
    }
    PictureBox rounded() const
    {
        return {toThousandths(x), toThousandths(y), toThousandths(drawWidth), toThousandths(drawHeight)};
    }
    PictureBox saved() const { return {toSaved(x), toSaved(y), toSaved(drawWidth), toSaved(drawHeight)}; }
    friend bool operator==(const PictureBox&, const PictureBox&) = default;
};

/// What a picture step can change.
enum class PictureProperty {
    HasParent,
    IsSelected,
    ChildIndex,
    RotationAngle,
    X,
    Y,
    DrawWidth,
    DrawHeight,
    GridX,
    GridY,
    GridDrawWidth,
    GridDrawHeight
};
TEXT_ENUM(PictureProperty, "hasParent", "isSelected", "childIndex", "rotationAngle", "x", "y", "drawWidth",
          "drawHeight", "gridX", "gridY", "gridDrawWidth", "gridDrawHeight")

/// One of a box's four measures, with the properties that hold it in pixels and in cells.
struct BoxMeasure {
    double PictureBox::*member;
    PictureProperty inPixels;
    PictureProperty inCells;
};

inline constexpr BoxMeasure BOX_MEASURES[] = {
    {&PictureBox::x, PictureProperty::X, PictureProperty::GridX},
    {&PictureBox::y, PictureProperty::Y, PictureProperty::GridY},
    {&PictureBox::drawWidth, PictureProperty::DrawWidth, PictureProperty::GridDrawWidth},
    {&PictureBox::drawHeight, PictureProperty::DrawHeight, PictureProperty::GridDrawHeight},
};

/// What the catalog keeps of one picture, deleted or not.
struct PictureRecord {
    int ID = NO_INDEX;
    int imageFileID = NO_INDEX;
    PictureBox box = {};
    /// Unset without a grid.
    PictureBox cells = {};
    double rotationAngle = 0;
    bool hasParent = true;
    bool isSelected = true;
    int childIndex = 0;

    void set(PictureProperty property, double value);
};

/// The two flags travel as 0 and 1.
struct PictureChange {
    PictureProperty property;
    double before;
    double after;

    static PictureChange flag(PictureProperty property, bool becomes)
    {
        return {property, becomes ? 0.0 : 1.0, becomes ? 1.0 : 0.0};
    }
    static PictureChange depth(int from, int to)
    {
        return {PictureProperty::ChildIndex, static_cast<double>(from), static_cast<double>(to)};
    }
    double applied(bool undo) const { return undo ? before : after; }
};

/// What a step does to one picture.
struct PictureStepEntry {
    int objectChanged = NO_INDEX;
    std::vector<PictureChange> propertiesChanged = {};
    /// Orders the entries of a replay.
    std::optional<int> childIndex = {};
    // These two are only kept for documents.
    std::optional<bool> selectPrevious = {};
    std::optional<PictureRecord> initialValues = {};

    /// The last change of that property, or null.
    PictureChange* find(PictureProperty property);
};

/// One change of the pictures, which undo and redo replay.
struct PictureStep {
    std::vector<PictureStepEntry> objectsChanged;
    std::string description;
    /// The layer's previously selected picture, or `NO_INDEX`. Steps of older documents have none.
    std::optional<int> previousID;
};

/// How far pictures reach; with none, every edge lies far on the wrong side.
struct PictureExtents {
    static constexpr double FAR = 1000000;

    double leftMost = FAR;
    double rightMost = -FAR;
    double topMost = FAR;
    double bottomMost = -FAR;

    PictureExtents saved() const
    {
        return {toSaved(leftMost), toSaved(rightMost), toSaved(topMost), toSaved(bottomMost)};
    }
};

/// Where a picture was when a gesture began. What is unset is not compared at its end.
struct GestureStart {
    PictureBox box = {};
    double rotationAngle = NaN;
    int childIndex = 0;
};

} // namespace velmora
