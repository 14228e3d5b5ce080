/*
 * Works out where a file dialog stands and how many lines its list shows, from the stage's size
 * and the button size. The saving layout starts from the opening one and changes it when the list
 * would reach too far down.
 */
#include "core/ui/dialogs/FileDialogGeometry.h"

#include "platform/object/Numbers.h"

namespace velmora {
namespace {

constexpr double NARROWEST_WIDE_STAGE = 801;
constexpr int MOST_LINES = 9;
constexpr double SHARE_ABOVE_KEYBOARD = 0.4;

// A height below zero is caught as well and gives `fewest`.
int linesIn(double height, double lineHeight, int fewest)
{
    return toInt(clamp(std::floor(height / lineHeight), fewest, MOST_LINES));
}

} // namespace

FileDialogGeometry FileDialogGeometry::forOpening(double stageWidth, double stageHeight, double buttonSize)
{
    const double edge = (stageWidth < NARROWEST_WIDE_STAGE ? 0.25 : 1.5) * buttonSize;
    FileDialogGeometry geometry;
    geometry.drawWidth = min(stageWidth - 2 * edge, 40 * buttonSize);
    geometry.x = (stageWidth - geometry.drawWidth) / 2;
    geometry.y = edge;
    geometry.titleBarHeight = 0.8 * buttonSize;
    geometry.lineHeight = std::floor(0.7 * buttonSize);
    geometry.bigGap = std::ceil(0.75 * buttonSize);
    geometry.filesPerPage = linesIn(stageHeight - edge - buttonSize - 2 * geometry.bigGap, geometry.lineHeight, 1);
    return geometry;
}

FileDialogGeometry FileDialogGeometry::forSaving(double stageWidth, double stageHeight, double buttonSize)
{
    FileDialogGeometry geometry = forOpening(stageWidth, stageHeight, buttonSize);
    double listHeight = stageHeight - geometry.y - buttonSize - 4 * geometry.bigGap;
    // On a stage of 800 by 600 with a button size of 40, the list height is 430 and `y` is 10. As
    // 440 is more than 240, the dialog moves to the top, a line shrinks from 28 to 19, and the new
    // list height of 120 holds 6 lines.
    if (listHeight + geometry.y > SHARE_ABOVE_KEYBOARD * stageHeight) {
        geometry.y = 0;
        geometry.lineHeight = std::ceil(2 * geometry.lineHeight / 3);
        listHeight = SHARE_ABOVE_KEYBOARD * stageHeight - 4 * geometry.bigGap;
    }
    geometry.filesPerPage = linesIn(listHeight, geometry.lineHeight, 2);
    return geometry;
}

} // namespace velmora
