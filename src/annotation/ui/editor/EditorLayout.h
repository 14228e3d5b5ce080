#pragma once

#include "annotation/ui/canvas/DockMargins.h"
#include "annotation/ui/drawings/DrawingType.h"
#include "platform/object/Point.h"

#include <optional>

namespace velmora::older {

class kyCanvas_Editor;
class kyCanvas_EditorResizers;
class kyCanvas_Layer;

/// One pass that places the editor's handles, wheel and row of controls round its current object, in stage pixels.
/// The row's place is that of its outline picker.
class EditorLayout {
public:
    explicit EditorLayout(kyCanvas_Editor& editor);

    /// A given place of the row stands in for the one beside the object; it is kept on the stage all the same.
    void layOut(std::optional<Point> rowPlace);

private:
    // Each of these three answers where the row belongs.
    Point layOutBox();
    Point layOutTriangle();
    Point layOutLine();

    /// Answers the size of the frame.
    Point placeBoxHandles(Point centre);
    void placeLineHandles();
    void showWheel(Point centre, Point size, double angle, bool shown);
    Point rowBesideLine(Point head, Point tail) const;

    bool fitsAboveBottom(double y, double height) const;
    void setPopUpsOpening(bool upward);
    double overhangOnRight(double rowX) const;
    Point keptOnStage(Point row) const;
    void placeRow(Point row);

    kyCanvas_Editor& editor_;
    kyCanvas_EditorResizers& handles_;
    kyCanvas_Layer& layer_;
    const DrawingType type_;
    const DockMargins margins_;
    const Point stageSize_;
    /// With its pop-up, open or not.
    const Point pickerSize_;
    const double handleSize_;
    /// From one control of the row to the next.
    const double step_;
};

} // namespace velmora::older
