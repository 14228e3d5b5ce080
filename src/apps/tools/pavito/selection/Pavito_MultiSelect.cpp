/*
 * Gives the selection its tile behaviour: highlights, the rotation wheel, extension by colour, and
 * recolouring or reshaping. Placing the wheel measures the selected tiles, and rotateSelected then
 * computes positions from those measurements, so placing must come first. Colour and shape changes
 * store their value in a pending field, run at once or through the status area depending on the
 * size of the selection, and share changeSelectedTiles for the redrawing. Highlights live in the
 * workspace's topmost layer and can be raised as a batch.
 */
#include "apps/tools/pavito/selection/Pavito_MultiSelect.h"

#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/selection/App_MultiSelectCopyButton1.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/appKit/selection/SelectionRecords.h"
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"
#include "apps/tools/halvex/panels/Halvex_StatusArea.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "apps/tools/pavito/workspace/Pavito_Grid.h"
#include "apps/tools/pavito/workspace/Pavito_Tile.h"
#include "apps/tools/pavito/workspace/Pavito_Workspace.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/display/shapes/RoundedRectangle1.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbReflecting1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "core/utils/SystemUtil.h"

namespace velmora {

namespace {

constexpr double HIGHLIGHT_ALPHA = 0.9;
/// The space round a tile's centre that the wheel keeps when there is no outline to measure.
constexpr double DEFAULT_WHEEL_GAP = 3;
constexpr double RADII_PER_GAP = 4;
constexpr double WHEEL_SHARE_OF_BUTTON = 0.4;
constexpr double WHEEL_SHARE_OF_GRID = 0.4;

} // namespace

DESCRIBE(Pavito_MultiSelect) {}

void Pavito_MultiSelect::construct()
{
    Super::construct();
    setSnapToGridOnReflect(true);
}

Ref<Pavito> Pavito_MultiSelect::tileRoot() const
{
    return as<Pavito>(toolTarget());
}

// Builds a new list in the order of the selection, leaving out elements that are not tiles. The
// wheel depends on this order, because its measurements are matched to tiles by index.
std::vector<Ref<Pavito_Tile>> Pavito_MultiSelect::selectedTiles() const
{
    std::vector<Ref<Pavito_Tile>> tiles;
    for (const Ref<App_Element>& element : *multiSelectObjectsArray()) {
        if (const auto tile = as<Pavito_Tile>(element))
            tiles.push_back(tile);
    }
    return tiles;
}

// Highlights

void Pavito_MultiSelect::placeHighlightContainer(const Pavito_Tile& tile, const Ref<Sprite>& container)
{
    // The square is larger than the tile by the offset, so half of it on either side centres the
    // square. With an offset of 3, a tile of 40 at x 100 gets a square from 98.5 to 141.5.
    container->setX(tile.x() - highlightOffset() / 2);
    container->setY(tile.y() - highlightOffset() / 2);
    const Ref<DisplayObjectContainer> layer = tileRoot()->workspace()->topMostLayer();
    // Outside a batch the container is added again even if it is already in the layer, which
    // brings it to the top. Within a batch it is added just when it is elsewhere, and the raising
    // waits for the end.
    if (!raisedTogether_ || container->parent() != layer)
        layer->addChild(container);
    if (raisedTogether_)
        raisedTogether_->push_back(container);
}

void Pavito_MultiSelect::placeHighlightsTogether(const std::function<void()>& placing)
{
    // An inner call leaves the raising to the outer one.
    if (raisedTogether_)
        return placing();
    // An engaged list is the sign of an open batch; placeHighlightContainer tests it and collects
    // containers in it.
    raisedTogether_.emplace();
    struct Raising {
        Pavito_MultiSelect& selection;
        // Also when `placing` throws, and so without using an empty reference.
        ~Raising()
        {
            // The list is taken out and the batch closed before the raising starts, so highlights
            // placed from then on are handled singly again.
            const std::vector<Ref<DisplayObject>> raised = std::move(*selection.raisedTogether_);
            selection.raisedTogether_.reset();
            const Ref<Pavito> root = selection.tileRoot();
            if (root && root->workspace() && root->workspace()->topMostLayer())
                root->workspace()->topMostLayer()->raiseInTurn(raised);
        }
    } raising{*this};
    placing();
}

// Reuses the tile's own highlight when it has one, and in that case ignores the sprite passed in.
// Otherwise it builds the square inside that sprite, or inside a new one when none was given, and
// stores both on the tile.
void Pavito_MultiSelect::drawHighlight(const Ref<App_Element>& element, const Ref<Sprite>& highlight)
{
    const auto tile = as<Pavito_Tile>(element);
    if (!tile)
        return warn("only tiles have highlights");
    const double side = tile->elementSize() + highlightOffset();
    Ref<Sprite> container = highlight ? highlight : make<Sprite>();
    if (tile->myHighlight() && tile->myHighlightRectangle()) {
        container = tile->myHighlight();
        const Ref<Rectangle1>& square = tile->myHighlightRectangle();
        // Redrawing is skipped while size and colour are unchanged, so calling this again for a
        // tile that has just moved costs little more than the placing.
        if (square->drawWidth() != side || square->outlineColour() != marqueeColour()) {
            square->setDrawWidth(side);
            square->setDrawHeight(side);
            square->setOutlineColour(marqueeColour());
            square->draw();
        }
    } else {
        const auto square = DisplayObject1::create<Rectangle1>(container, {{"drawWidth", side},
                                                                           {"drawHeight", side},
                                                                           {"fillType", FillType::None},
                                                                           {"outlineColour", marqueeColour()},
                                                                           {"outlineThickness", highlightThickness()},
                                                                           {"alpha", HIGHLIGHT_ALPHA}});
        // A highlight can be made for a tile that is not selected; it then starts hidden.
        container->setVisible(tile->multiSelected());
        tile->setMyHighlight(container);
        tile->setMyHighlightRectangle(square);
        tile->setMyHighlightParent(tileRoot()->workspace()->topMostLayer());
    }
    // The highlight lies above the tile, so it must let the mouse through to what is below.
    container->setMouseEnabled(false);
    container->setMouseChildren(false);
    placeHighlightContainer(*tile, container);
}

void Pavito_MultiSelect::positionHighlight(const Ref<App_Element>& element)
{
    const auto tile = as<Pavito_Tile>(element);
    if (!tile)
        return warn("only tiles have highlights to place");
    // A tile without a highlight gets one first, so callers need not draw before they place.
    if (!tile->myHighlight())
        drawHighlight(tile, make<Sprite>());
    placeHighlightContainer(*tile, tile->myHighlight());
}

// The copy controls

void Pavito_MultiSelect::moveCopyButtonOffToolPanels()
{
    const Ref<App_MultiSelectCopyButton1> button = copyButton();
    const Ref<App_AnnotationButtonPanel> panel = tileRoot()->annotationButtonPanel();
    // Bounds can be compared just while the button is shown and has a parent, whose coordinates
    // serve for both rectangles.
    if (!button || !panel || !button->visible() || !button->stage() || !button->parent())
        return;
    const Rectangle panelBounds = panel->getBounds(button->parent());
    if (!button->getBounds(button->parent()).intersects(panelBounds))
        return;
    // The button goes to the side it is nearer to. For a panel from 300 to 400, a button at 310 is
    // 10 from the edge and 40 from the centre and goes left, while one at 340 goes right, as does
    // a tie.
    const double toLeftEdge = std::abs(button->x() - panelBounds.x);
    const double toCentre = std::abs(button->x() - (panelBounds.x + panelBounds.width / 2));
    button->setX(toLeftEdge < toCentre ? panelBounds.x - button->width() : panelBounds.right());
    // The new place may lie under the upward reflection button, in which case the copy button
    // moves on to that button's right edge.
    const Ref<ThumbReflecting1> up = reflectionHorizontalUpButton();
    if (up && up->stage() && up->visible() && up->hitTestObject(button))
        button->setX(up->getBounds(button->parent()).right());
}

// The wheel

void Pavito_MultiSelect::showRotationWheel(bool visible)
{
    if (rotationWheel())
        rotationWheel()->setVisible(visible);
}

// A missing block container or an unset thickness counts as 0, which keeps NaN out of the wheel's
// positions.
double Pavito_MultiSelect::innerOutline(const Pavito_Tile& tile)
{
    const double outline = tile.blockContainer() ? tile.blockContainer()->outlineThickness() : NaN;
    return isnan(outline) ? 0 : outline;
}

void Pavito_MultiSelect::placeRotationWheel()
{
    // Cleared first, so when there is nothing to measure the list stays empty and rotateSelected
    // refuses to turn.
    initialPositions_.clear();
    const Ref<RotationWheel1> wheel = rotationWheel();
    const std::vector<Ref<Pavito_Tile>> tiles = selectedTiles();
    if (wheel && !tiles.empty() && calculateCopyMarqueeExtrema()) {
        // A wheel outline of 2 and a tile outline of 1 give a gap of 5. An unset thickness makes
        // the sum NaN, and the default replaces it.
        double gap = 2 * wheel->outlineThickness() + tiles.front()->outlineThickness();
        if (isnan(gap))
            gap = DEFAULT_WHEEL_GAP;
        double radius = 0;
        if (tiles.size() == 1) {
            // A single tile of radius 20 with a gap of 5 gets a wheel of 20 + 4 * 5 = 40, which
            // leaves room round the tile.
            radius = tiles.front()->radius() + RADII_PER_GAP * gap;
        } else {
            const double thumb = wheel->thumb() ? wheel->thumb()->radius() : 0;
            // A quarter of width plus height is half the mean side. A marquee of 200 by 100 gives
            // 75, less a thumb of 10 is 65; the button share is the lower limit, and the grid
            // share below is the upper one and has the last word.
            radius = max(WHEEL_SHARE_OF_BUTTON * SystemUtil::getButtonSize(),
                         (marqueeWidth() + marqueeHeight()) / 4 - thumb);
            if (const Ref<Pavito_Grid>& grid = tileRoot()->tileWorkspace()->ctGrid())
                radius = min(radius, WHEEL_SHARE_OF_GRID * min(grid->effectiveHeight(), grid->effectiveWidth()));
        }
        // The tiles turn about this point, so it is kept for rotateSelected and must match the
        // centre at which the wheel is drawn.
        wheelCentre_ = {marqueeCentreX() + gap, marqueeCentreY() + gap};
        const Ref<DisplayObjectContainer> layer = multiSelectObjectLayer();
        // The wheel is placed by the corner of its square, one radius up and left of the centre.
        // That corner is known in the layer's coordinates, so it goes through global ones when the
        // wheel has a parent.
        const Point corner = wheel->parent() ? wheel->parent()->globalToLocal(layer->localToGlobal(
                                                   {wheelCentre_.x - radius, wheelCentre_.y - radius}))
                                             : Point{wheelCentre_.x - radius, wheelCentre_.y - radius};
        wheel->setX(corner.x);
        wheel->setY(corner.y);
        wheel->setRadius(radius);
        wheel->draw();
        for (const Ref<Pavito_Tile>& tile : tiles) {
            // A tile's x and y are its corner, and half its size plus the inner outline leads to
            // its centre. rotateSelected subtracts the same amount, so the two sums must stay
            // alike.
            const double half = tile->elementSize() / 2 + innerOutline(*tile);
            const Point centre{tile->x() + half, tile->y() + half};
            double angle = std::atan2(centre.y - wheelCentre_.y, centre.x - wheelCentre_.x);
            // atan2 gives angles from -PI to PI, and this brings them into one full turn from 0. A
            // tile straight above the centre, at -PI / 2, is stored as 3 * PI / 2.
            if (angle < 0)
                angle += 2 * PI;
            initialPositions_.push_back(
                {centre.x, centre.y, std::hypot(centre.x - wheelCentre_.x, centre.y - wheelCentre_.y), angle});
        }
    }
    // The base class has its turn even when nothing was measured.
    Super::placeRotationWheel();
}

// The angle is in radians and counts from the start of the turn, not from the previous call.
// Positions are computed afresh from the measurements, so rounding errors do not add up during a
// drag.
void Pavito_MultiSelect::rotateSelected(double angle, bool atEnd)
{
    if (initialPositions_.empty())
        return warn("the wheel turned before it was placed");
    const std::vector<Ref<Pavito_Tile>> tiles = selectedTiles();
    Ref<Pavito_Tile> last;
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        const Ref<Pavito_Tile>& tile = tiles[index];
        // The block turns with the wheel while dragging, PI / 2 showing as 90 degrees, and stands
        // upright again at the end; what lasts is the tile's new place.
        if (tile->blockContainer())
            tile->blockContainer()->setRotation(atEnd ? 0 : round(angle * 180 / PI));
        // The selection may have grown since the wheel was placed; stopping here avoids reading
        // beyond the measurements.
        if (index >= initialPositions_.size()) {
            warn("more tiles are selected than the wheel measured");
            break;
        }
        const InitialPosition& start = initialPositions_[index];
        const double half = tile->elementSize() / 2 + innerOutline(*tile);
        // A tile measured at distance 100 and angle 0 and turned by PI / 2 has its centre 100
        // below the wheel's, as y grows downwards. Subtracting half turns the centre back into the
        // corner.
        tile->setX(wheelCentre_.x + start.distance * std::cos(start.angle + angle) - half);
        tile->setY(wheelCentre_.y + start.distance * std::sin(start.angle + angle) - half);
        last = tile;
    }
    // Tiles move freely during the drag and are snapped once at its end, provided at least one was
    // moved.
    if (atEnd && last)
        appMultiSelectObjects()->snapSelectedObjectsToGrid(last);
    tileRoot()->workspace()->removeAppropriateCloneButtons();
}

// Extending, recolouring and reshaping

void Pavito_MultiSelect::matchSelected()
{
    // Gathers the distinct colours of the selected tiles, so a selection of two reds and a blue
    // looks for two colours.
    std::vector<Colour> colours;
    for (const Ref<Pavito_Tile>& tile : selectedTiles()) {
        if (std::ranges::find(colours, tile->elementColour()) == colours.end())
            colours.push_back(tile->elementColour());
    }
    // No colours means that no tile is selected, and the command then selects everything.
    if (colours.empty())
        return selectAll();
    const Ref<DisplayObjectContainer> layer = multiSelectObjectLayer();
    Elements added;
    // Goes from the topmost child down and passes over what is not a tile, is already selected,
    // does not belong to the workspace or has another colour.
    for (int index = layer->numChildren() - 1; index >= 0; --index) {
        const auto tile = as<Pavito_Tile>(layer->getChildAt(index));
        if (!tile || tile->multiSelected() || !isWorkspaceObject(tile) ||
            std::ranges::find(colours, tile->elementColour()) == colours.end())
            continue;
        appMultiSelectObjects()->addToSelection(tile, true, false);
        added.push_back(tile);
    }
    // The whole extension becomes one history record, and none is made when no tile matched.
    if (!added.empty())
        recordSelectionChange("extendSelection", added);
    showCopyButtonIfNeeded();
}

// A selection smaller than the threshold is handled at once; one that reaches it goes through the
// status area, which is given the method as a callback. With a threshold of 50, 49 elements run
// directly and 50 do not.
void Pavito_MultiSelect::runSelectively(void (Pavito_MultiSelect::*work)())
{
    const Ref<Pavito> root = tileRoot();
    if (multiSelectObjectsArray()->size() < root->thresholdForWait())
        (this->*work)();
    else
        root->statusArea()->show({this, work});
}

void Pavito_MultiSelect::changeSelectedColourTo(Colour colour)
{
    // The work method takes no arguments, so the colour waits in a field until it runs.
    pendingColour_ = colour;
    runSelectively(&Pavito_MultiSelect::changeSelectedColourToAfterWait);
}

void Pavito_MultiSelect::changeSelectedColourToAfterWait()
{
    const Ref<Pavito> root = tileRoot();
    const Elements changed = changeSelectedTiles([this](Pavito_Tile& tile) {
        // Returning false keeps a tile that already has the colour from being redrawn and from
        // entering the history.
        if (tile.elementColour() == pendingColour_)
            return false;
        tile.setElementColour(pendingColour_);
        return true;
    });
    if (!changed.empty()) {
        // Recolouring shifts tiles between the colours being counted, so a count dialog that
        // exists is rebuilt. Reshaping has no such step.
        const Ref<Halvex_TotalTallyButtonPanel>& countPanel = root->totalTallyButtonPanel();
        if (countPanel && countPanel->countDialog())
            countPanel->countDialog()->createCount(root->toolSettings()->showZeroAmounts());
        root->addToHistory("changeSelectedColour", changed, List{"elementColour"});
    }
    // Runs on both paths, since this method cannot tell whether it was called directly or through
    // the status area, and also when nothing changed.
    root->statusArea()->hide();
}

void Pavito_MultiSelect::changeSelectedShape(double share)
{
    pendingShape_ = share;
    runSelectively(&Pavito_MultiSelect::changeSelectedShapeAfterWait);
}

void Pavito_MultiSelect::changeSelectedShapeAfterWait()
{
    const Ref<Pavito> root = tileRoot();
    const Elements changed = changeSelectedTiles([this](Pavito_Tile& tile) {
        // As with colours, a tile that already has the share is left alone, so repeating a
        // shortcut adds nothing to the history.
        if (tile.rectEllipsePercent() == pendingShape_)
            return false;
        tile.setRectEllipsePercent(pendingShape_);
        return true;
    });
    if (!changed.empty())
        root->addToHistory("changeSelectedShape", changed, List{"rectEllipsePercent"});
    root->statusArea()->hide();
}

// The callback alters one tile and reports whether it did; the tiles that changed are redrawn and
// returned for the history. If two of five tiles already match, three come back.
Pavito_MultiSelect::Elements Pavito_MultiSelect::changeSelectedTiles(const std::function<bool(Pavito_Tile&)>& change)
{
    const std::vector<Ref<Pavito_Tile>> tiles = selectedTiles();
    // A sound tells the user that there was no tile to change; the result is then empty and the
    // callers record nothing.
    if (tiles.empty())
        boing_.play();
    Elements changed;
    for (const Ref<Pavito_Tile>& tile : tiles) {
        if (!change(*tile))
            continue;
        tile->draw();
        changed.push_back(tile);
    }
    return changed;
}

} // namespace velmora
