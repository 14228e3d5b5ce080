/*
 * Lays out an app's areas and workspaces. It sets the scale factor, scales the areas and places
 * them through an `AreaPlacer`, and stores the room they leave as the edges that filling
 * workspaces read. The overlaps are read from the placer after that, so the factor is lowered
 * last. The order matters: a workspace measured before the areas are placed would get the wrong
 * room.
 */
#include "apps/appKit/areas/App_AreaCollection.h"

#include "apps/appKit/App.h"
#include "apps/appKit/areas/App_Area.h"
#include "apps/appKit/areas/AreaPlacer.h"
#include "apps/appKit/areas/AreaScaleFitting.h"
#include "apps/appKit/settings/App_Settings.h"
#include "platform/display/Stage.h"

namespace velmora {

namespace {

/// The length of one side of a workspace. `freeLength` is NaN unless the workspace fills the free room.
double workspaceLength(double freeLength, double appLength, double space, double present)
{
    // A positive `space` is ignored here, and so is NaN, which fails the comparison. Free room of
    // 700 with a space of -50 gives 650; with 50 it stays 700.
    if (!isnan(freeLength))
        return freeLength + (space <= 0 ? space : 0);
    if (isnan(space))
        return present;
    // Zero takes the whole stage, and a negative value leaves a margin: 1000 with -200 gives 800.
    return space > 0 ? space : appLength + space;
}

Point stageSize()
{
    return {Stage::current()->stageWidth(), Stage::current()->stageHeight()};
}

} // namespace

DESCRIBE(App_AreaCollection) {}

void App_AreaCollection::positionAreas()
{
    const Ref<App> app = appTarget();
    const Point size{app->appWidth(), app->appHeight()};
    // Starting again from the initial factor keeps the reductions of successive layouts from
    // multiplying.
    app->setAppAreaScaleFactor(app->initialAppAreaScaleFactor());
    applyScaleOverride();

    AreaPlacer placer(size);
    // The edges start from the placer's untouched room, so nothing that reads them during
    // placement sees those of the last layout.
    setEdges(size, placer.freeRoom());
    placeAreas(placer);
    setEdges(size, placer.freeRoom());
    // The loop runs over a copy, because a workspace registered from within would append to the
    // vector and could move its records.
    for (const App_AreaArrayType& record : std::vector(appWorkspacesArray())) {
        if (record.area->parent())
            placeWorkspace(record);
    }

    reduceScaleFactor(placer.rowOverlap(), placer.columnOverlap());
    applyScaleOverride();
}

void App_AreaCollection::placeAreas(AreaPlacer& placer)
{
    const std::vector<App_AreaArrayType> records = appAreasArray();
    for (const App_AreaArrayType& record : records) {
        if (!record.area->parent() || record.area->allowPersonalPosition())
            continue;
        // Areas with a slot are scaled here too, so that their sizes are known before the second
        // loop sets them beside each other.
        fitScaleFactor(*record.area, appTarget()->appAreaScaleFactor(), stageSize());
        if (record.appParams.relative == RelativeSlot::None)
            placer.placeByAlignment(record);
    }
    for (const App_AreaArrayType& record : records) {
        if (record.area->parent() && record.appParams.relative != RelativeSlot::None)
            placer.placeInSlot(record);
    }
}

void App_AreaCollection::placeWorkspace(const App_AreaArrayType& record)
{
    const auto& [workspace, params] = record;
    const double scale = workspace->scaleable() == Scaleable::Y ? appTarget()->appAreaScaleFactor() : 1;
    workspace->objectLayer()->setScaleX(scale);
    workspace->objectLayer()->setScaleY(scale);

    workspace->setDrawWidth(workspaceLength(params.fillToHorizontalSpace ? xHugRight() - xHugLeft() : NaN, xRight(),
                                            params.spaceWidth, workspace->drawWidth()));
    workspace->setDrawHeight(workspaceLength(params.fillToVerticalSpace ? yHugBottom() - yHugTop() : NaN, yBottom(),
                                             params.spaceHeight, workspace->drawHeight()));
    workspace->draw();

    // The position comes after `draw`, since alignment reads the draw size as it then stands.
    workspace->setX(params.fillToHorizontalSpace ? xHugLeft() + params.xOffset
                                                 : AreaPlacer::aligned(AreaPlacer::thirdOf(params.align), xRight(),
                                                                       workspace->drawWidth(), params.xOffset));
    workspace->setY(params.fillToVerticalSpace ? yHugTop() + params.yOffset
                                               : AreaPlacer::aligned(AreaPlacer::thirdOf(params.vAlign), yBottom(),
                                                                     workspace->drawHeight(), params.yOffset));
}

// Shrinks the factor by the share that would have fitted: a room of 1000 with an overlap of 250
// multiplies it by 1000 / 1250 = 0.8. At most one direction is applied, rows before columns, and a
// stage at or below the minimum for a direction is not reduced for it.
void App_AreaCollection::reduceScaleFactor(double rowOverlap, double columnOverlap)
{
    const Ref<App> app = appTarget();
    const Ref<App_Settings> settings = app->appSettings();
    if (!settings)
        return;
    const auto reduce = [&](double room, double overlap) {
        app->setAppAreaScaleFactor(app->appAreaScaleFactor() * room / (room + overlap));
    };
    if (rowOverlap > 0 && stageSize().x > settings->minimumStageWidthForResize())
        reduce(xRight(), rowOverlap);
    else if (columnOverlap > 0 && stageSize().y > settings->minimumStageHeightForResize())
        reduce(yBottom(), columnOverlap);
}

// Any value above -1 counts as an override, 0 included. It is applied again after the reduction,
// which would otherwise replace it.
void App_AreaCollection::applyScaleOverride()
{
    const Ref<App> app = appTarget();
    if (app->appAreaScaleFactorOverride() > -1)
        app->setAppAreaScaleFactor(app->appAreaScaleFactorOverride());
}

} // namespace velmora
