/*
 * Compares a window with the saved stage size; less room in one direction is enough.
 */
#include "core/utils/SavedWindow.h"

#include <cmath>

namespace velmora {

bool windowLostRoom(const Record& loadSettings, double stageWidth, double stageHeight)
{
    const double savedWidth = loadSettings["stageWidth"].toNumber();
    const double savedHeight = loadSettings["stageHeight"].toNumber();
    // Checked first, because comparisons with NaN are false and would report no loss.
    if (!std::isfinite(savedWidth) || !std::isfinite(savedHeight))
        return true;
    return stageWidth < savedWidth || stageHeight < savedHeight;
}

} // namespace velmora
