/*
 * Turns the stage's size into limits for the element size, stores those limits as whole zoom
 * steps, and refits the tool when the window changes. A size is zoomFactorZero plus a step times
 * zoomFactorIncrement, and the size methods convert between the two. The last minimum and maximum
 * are kept in fields, so they must be worked out afresh before those fields are read.
 * initiateResize drives the rest in order: size, selector margins, sandbox, then the placing of
 * objects.
 */
#include "apps/tools/halvex/Halvex.h"

#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"
#include "apps/appKit/root/PictureCalls.h"
#include "apps/appKit/selection/SelectionRecords.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/history/Halvex_History.h"
#include "apps/tools/halvex/selection/Halvex_MultiSelect.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "core/display/grids/GridRectangular1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"

// Element size, zoom factor and the reaction to a resize.

namespace velmora {

namespace {

constexpr double SMALLEST_MINIMUM_SIZE = 20;
/// The smallest element is at least this much of a centimetre across.
constexpr double MINIMUM_SIZE_IN_CM = 0.5;
/// The largest element lets this many rows and columns of elements fit beside the panels.
constexpr double ROWS_OF_LARGEST = 5;
constexpr double COLUMNS_OF_LARGEST = 15;
constexpr double MARGINS_ACROSS = 6;

} // namespace

double Halvex::minElementSize()
{
    // With cm() at 38, half a centimetre is 19, so the floor of 20 wins; a small window or the
    // annotation button size can still pull the result below that.
    const double bySize = max(SMALLEST_MINIMUM_SIZE, std::ceil(MINIMUM_SIZE_IN_CM * cm()));
    lastMinElementSize_ = min(min(bySize, smallestSizeAllowed_), double(SystemUtil::getAnnotationButtonSize()));
    return lastMinElementSize_;
}

double Halvex::maxElementSize()
{
    const double smallest = minElementSize();
    double toggleWidth = buttonSize();
    if (selectionPanel_ && selectionPanel_->toggleWidth() > toggleWidth)
        toggleWidth = selectionPanel_->toggleWidth();
    // The tighter direction decides: on a 1000 by 700 stage with margins of 10 and a button and
    // toggle of 50, (700 - 110) / 5 = 118 and (1000 - 110) / 15 = 59.3, giving 59.
    const double byHeight = (stage()->stageHeight() - (MARGINS_ACROSS * margin() + buttonSize())) / ROWS_OF_LARGEST;
    const double byWidth = (stage()->stageWidth() - (MARGINS_ACROSS * margin() + toggleWidth)) / COLUMNS_OF_LARGEST;
    const double candidate = std::floor(min(byHeight, byWidth));
    // This step can only lower the limit, and the next minElementSize call takes it in. Within
    // this call the earlier minimum still stands, so a smaller candidate is raised to it.
    smallestSizeAllowed_ = min(smallestSizeAllowed_, candidate);
    lastMaxElementSize_ = candidate < smallest ? smallest : candidate;
    return lastMaxElementSize_;
}

double Halvex::smallestCellWidthAllowed() const
{
    return zoomFactorZero() + zoomFactorIncrement() * toolSettings_->sizeStepperMin();
}

// Rounds up so that the smallest step never gives a size under the minimum: from a zero of 10 with
// an increment of 4, a minimum of 20 gives 2.5, hence step 3 and size 22. The maximum rounds down
// for the matching reason.
void Halvex::setMinElementSize()
{
    toolSettings_->setSizeStepperMin(std::ceil((minElementSize() - zoomFactorZero()) / zoomFactorIncrement()));
}

void Halvex::setMaxElementSize()
{
    toolSettings_->setSizeStepperMax(std::floor((maxElementSize() - zoomFactorZero()) / zoomFactorIncrement()));
}

void Halvex::setDefaultZoomFactor()
{
    setMinElementSize();
    setMaxElementSize();
    // Aims for the middle of the range, 40 for limits of 20 and 60, and changes the default alone,
    // leaving the current size as it is.
    const double newSize = round((lastMinElementSize_ + lastMaxElementSize_) * 0.5);
    setZoomFactor(min(newSize, lastMaxElementSize_), true);
    setPanelXOffset();
}

void Halvex::setZoomFactor(double newElementSize, bool defaultOnly)
{
    const double askedFor = round((newElementSize - zoomFactorZero()) / zoomFactorIncrement());
    setMinElementSize();
    setMaxElementSize();
    // Rounding to the nearest step can overshoot: from a zero of 10 with an increment of 4, a
    // maximum size of 61 is 12.75 steps and rounds to 13, while the largest step is 12.
    const double newZoomFactor = min(askedFor, toolSettings_->sizeStepperMax());
    if (!defaultOnly) {
        toolSettings_->setObjectZoomFactor(newZoomFactor);
    } else {
        if (const auto selector = as<Halvex_MultiSelect>(multiSelector()))
            selector->updateObjectZoomFactor(newZoomFactor, toolSettings_->sizeStepperMax());
        toolSettings_->defaultSettings().set("objectZoomFactor", newZoomFactor);
    }
    toolSettings_->objectZoomFactorValue()->setMaxMinFromTool(this);

    const int language = localizationIndex();
    const auto& dialogs = appWorkspaceSizeOnLoadDialogArray();
    if (language < std::ssize(dialogs) && dialogs[language] && dialogs[language]->visible() && appHistory())
        setWorkspaceSizeOnLoadParameters(appHistory()->loadSettings(), language);
}

void Halvex::setPanelXOffset()
{
    if (appHistory() && selectionPanel_)
        appHistory()->setPanelXOffset(selectionPanel_->getCurrentWidth());
}

// Resizing

bool Halvex::isStageLargeEnoughForResize() const
{
    const auto& settings = *appSettings();
    return stage()->stageWidth() > settings.minimumStageWidthForResize() &&
           stage()->stageHeight() > settings.minimumStageHeightForResize();
}

void Halvex::initiateResize(const Ref<Event>& event)
{
    // The check is off until forceStageDimensionCheck turns it on; after that, too small a stage
    // ends the resize here, before anything is refitted.
    if (checkStageDimensions_ && appSettings() && !isStageLargeEnoughForResize()) {
        windowSizeWarningTest();
        return;
    }
    Super::initiateResize(event);
    if (!stage())
        return;
    setResizeInProgress(true);
    // A cut in size re-places the elements at once; what that moves counts as the resize's bumping.
    bool bumped = false;
    if (toolSettings_) {
        const double stepBefore = toolSettings_->objectZoomFactor();
        // The test itself refreshes lastMaxElementSize_, which the cut then uses. Elements that
        // still fit keep their size, and only the default is worked out anew.
        if (toolSettings_->elementSize() > maxElementSize())
            setZoomFactor(lastMaxElementSize_);
        else
            setDefaultZoomFactor();
        const double stepAfter = toolSettings_->objectZoomFactor();
        bumped = workspace_ && stepAfter != stepBefore && workspace_->hadBumpingOnUpdate();
        // The cut records no step of its own, so the entry that shows is held to it: an undo of a step taken here
        // comes back to what showed, and so does a document saved here. The entries before it keep the sizes the
        // user chose, which come back once the window has room for them.
        if (stepAfter < stepBefore && halvexHistory())
            halvexHistory()->holdCurrentEntryToStep(stepAfter);
    }
    if (multiSelector()) {
        // The margins feed the sandbox, so they come first.
        recalculateMultiSelectorMargins();
        setMultiSelectorSandbox();
    }
    setPanelXOffset();
    placeObjectsAfterResize(bumped);
    if (appHistory())
        appHistory()->shrinkObjectSizeToFitAnnotation();
    PictureCalls::keepInReach();
    if (multiSelector())
        multiSelector()->showCopyButtonIfNeeded();
    setResizeInProgress(false);
}

void Halvex::setMultiSelectorSandbox()
{
    const Ref<App_MultiSelect> selector = multiSelector();
    selector->setSandboxCoordinates({.minY = selector->moveTopMargin(),
                                     .maxX = stage()->stageWidth() - selector->moveRightMargin(),
                                     .maxY = stage()->stageHeight() - selector->moveBottomMargin()});
}

void Halvex::placeObjectsAfterResize(bool bumpedBySizeCut)
{
    if (!workspace_)
        return;
    const bool bumped = workspace_->placeObjectsProportionally(true, NaN, NaN, true);
    // Bumping from the size cut and from this placing share one history entry.
    if (bumped || bumpedBySizeCut)
        addToHistory(Halvex_History::BUMPED_OBJECTS);
}

void Halvex::autoFirefoxRefresh()
{
    firefoxRefresh_.cancel();
    initiateResize();
}

Halvex::GridDimensions Halvex::getGridDimensions() const
{
    const auto grid = workspace_ ? as<GridRectangular1>(workspace_->grid()) : nullptr;
    if (!grid)
        return {};
    return {.effectiveWidth = grid->effectiveWidth(), .effectiveHeight = grid->effectiveHeight()};
}

void Halvex::recalculateMultiSelectorMargins()
{
    const Ref<App_MultiSelect> selector = multiSelector();
    const auto grid = workspace_ ? as<GridRectangular1>(workspace_->grid()) : nullptr;
    if (!selector || !grid)
        return;
    const GridDimensions dimensions = getGridDimensions();
    // With a grid margin of 30, elements of 40, a margin of 10 and a highlight of 4, the inset is
    // 4. The sandbox's far edge, the stage less this margin, then works out as the effective grid
    // size plus 4.
    const double inset = workspace_->gridOtherMargin() - toolSettings_->elementSize() + margin() +
                         selector->highlightBoundsDifferential();
    selector->setMoveTopMargin(grid->yOffset());
    selector->setMoveLeftMargin(grid->xOffset());
    selector->setMoveBottomMargin(stage()->stageHeight() - dimensions.effectiveHeight - inset);
    selector->setMoveRightMargin(stage()->stageWidth() - dimensions.effectiveWidth - inset);
}

void Halvex::setWorkspaceSizeOnLoadParameters(const Record& sizes, int language)
{
    Super::setWorkspaceSizeOnLoadParameters(sizes, language);
    const Ref<SizeOnLoadDialogBox1> dialog = appWorkspaceSizeOnLoadDialogArray().at(language);
    const double smallestAllowed = smallestCellWidthAllowed();
    const double cellWidthAtSave = sizes["cellWidthAtSave"].toNumber();
    const bool hasWidth = sizes.has("minimumStageWidth");
    const bool hasHeight = sizes.has("minimumStageHeight");
    // A cell saved at 20 that may now be no smaller than 25 gives a factor of 1.25, so a saved
    // minimum width of 800 becomes 1000. A saved cell width of zero or less skips the scaling,
    // which also avoids dividing by zero.
    if (cellWidthAtSave > 0 && smallestAllowed > cellWidthAtSave) {
        const double factor = smallestAllowed / cellWidthAtSave;
        if (hasWidth)
            dialog->setMinimumStageWidth(std::ceil(sizes["minimumStageWidth"].toNumber() * factor));
        if (hasHeight)
            dialog->setMinimumStageHeight(std::ceil(sizes["minimumStageHeight"].toNumber() * factor));
    }
    if (hasWidth)
        dialog->setOldWindowWidth(dialog->minimumStageWidth());
    if (hasHeight)
        dialog->setOldWindowHeight(dialog->minimumStageHeight());
}

} // namespace velmora
