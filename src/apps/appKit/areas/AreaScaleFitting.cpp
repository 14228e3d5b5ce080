/*
 * Finds a scale factor that keeps an area within its allowed shares of the stage. The limits on
 * width and height each become a range of factors, and where the two conflict the preferred
 * dimension wins. The result is stored in the area, which is resized if it asks for that.
 */
#include "apps/appKit/areas/AreaScaleFitting.h"

#include "apps/appKit/areas/App_Area.h"

namespace velmora {

namespace {

/// The factors at which one side of an area is within its bounds.
struct FactorRange {
    double lowest;
    double highest;

    bool admits(double factor) const { return factor >= lowest && factor <= highest; }
    /// The end that a factor outside the range has passed.
    double endPassedBy(double factor) const { return factor < lowest ? lowest : highest; }
};

FactorRange rangeOf(double size, double stageSize, double minShare, double maxShare, double minPixels)
{
    // For a size of 400 on a stage of 1000, shares of 0.2 to 0.5 allow factors from 0.5 to 1.25. A
    // minimum of 300 pixels raises the lower share to 0.3 and the lowest factor to 0.75.
    if (minPixels > 0)
        minShare = max(minShare, minPixels / stageSize);
    return {minShare * stageSize / size, maxShare * stageSize / size};
}

double reconcile(double factor, const FactorRange& preferred, const FactorRange& other)
{
    if (preferred.admits(factor)) {
        if (other.admits(factor))
            return factor;
        // Goes as far towards the other range as the preferred one allows: with 0.5 to 1.25
        // preferred and 1.5 to 2 for the other, a factor of 1 becomes 1.25.
        return clamp(other.endPassedBy(factor), preferred.lowest, preferred.highest);
    }
    const double mended = preferred.endPassedBy(factor);
    if (other.admits(factor) || other.admits(mended))
        return mended;
    // With the same preferred range and 0.4 to 0.8 for the other, a factor of 2 is first mended to
    // 1.25 and then lowered to 0.8, which suits both.
    const double further = other.endPassedBy(mended);
    return preferred.admits(further) ? further : mended;
}

double boundedFactor(const App_Area& area, Point stageSize)
{
    double factor = area.appAreaScaleFactor();
    // Written as a negation so that NaN is caught along with zero; the ranges divide by these
    // sizes.
    if (!(area.drawWidth() > 0 && area.drawHeight() > 0))
        return factor;
    const FactorRange width = rangeOf(area.drawWidth(), stageSize.x, area.minStageWidthPercent(),
                                      area.maxStageWidthPercent(), area.minStageWidthPixels());
    const FactorRange height = rangeOf(area.drawHeight(), stageSize.y, area.minStageHeightPercent(),
                                       area.maxStageHeightPercent(), area.minStageHeightPixels());
    if (area.targetStageWidthPercent() > 0)
        factor = width.highest;
    else if (area.targetStageHeightPercent() > 0)
        factor = height.highest;
    return area.preferredDimension() == PreferredDimension::Height ? reconcile(factor, height, width)
                                                                   : reconcile(factor, width, height);
}

} // namespace

void fitScaleFactor(App_Area& area, double rootFactor, Point stageSize)
{
    if (area.scaleable() != Scaleable::N)
        area.setAppAreaScaleFactor(rootFactor);
    double factor = boundedFactor(area, stageSize);
    // Applied after the bounds, so the cap wins even over a minimum share that needs more than 1.
    if (area.capScaleFactorOnMobile())
        factor = min(1, factor);
    if (factor == area.appAreaScaleFactor())
        return;
    area.setAppAreaScaleFactor(factor);
    if (area.autoResize())
        area.resize();
}

} // namespace velmora
