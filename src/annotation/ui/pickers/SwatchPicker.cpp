/*
 * Shows a square with the current colour which, when pressed and released, opens a panel of
 * swatches to choose from. A press on the square waits for its release in handleRelease, which
 * calls open; a click in the panel is turned into an index by handlePanelClick and goes through
 * setSelectedIndex. Colours, size, padding and row length shape the panel, so their setters
 * rebuild it. selectedIndex_ is either -1 or a position in colours_, and mainSwatchColour_ holds
 * the colour last painted.
 */
#include "annotation/ui/pickers/SwatchPicker.h"

#include "core/older/events/kyEvent.h"
#include "core/older/util/kyColour.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora::older {

namespace {

constexpr Colour FRAME_COLOUR = 0xD3D3D3;

void drawOutlinedBox(Graphics& pen, Point size, Colour fill, double fillAlpha = 1)
{
    pen.lineStyle(1, kyColour::darken(FRAME_COLOUR, 0.4), 0.5);
    pen.beginFill(fill, fillAlpha);
    pen.drawRect(0, 0, size.x, size.y);
    pen.endFill();
}

} // namespace

DESCRIBE(SwatchPicker)
{
    info.property("colours", &SwatchPicker::colours, &SwatchPicker::setColours);
    // Properties go through their setters, so setting one also repaints or rebuilds, and setting
    // selectedIndex fires the change event. closeOnSelect is written directly, as nothing has to
    // be redrawn for it.
    info.property("swatchesPerRow", &SwatchPicker::swatchesPerRow, &SwatchPicker::setSwatchesPerRow);
    info.property("panelPadding", &SwatchPicker::panelPadding, &SwatchPicker::setPanelPadding);
    info.property("selectedIndex", &SwatchPicker::selectedIndex, &SwatchPicker::setSelectedIndex);
    info.field("closeOnSelect", &SwatchPicker::closeOnSelect_);
}

void SwatchPicker::construct()
{
    Super::construct();
    swatchPanel_ = make<kyFadingObject>(kyFadingObject::DEFAULT_ANIMATION_DURATION, false);
    mainSwatch_ = make<Sprite>();
    mainButton_ = make<Sprite>();
    mainButton_->setButtonMode(showsHandCursor());
    addChild(swatchPanel_);
    addChild(mainSwatch_);
    // Added last so that the button lies above the coloured square and receives the presses.
    addChild(mainButton_);

    addEventListener(Event::REMOVED_FROM_STAGE, this, &SwatchPicker::handleLeavingStage);
    mainButton_->addEventListener(MouseEvent::MOUSE_DOWN, this, &SwatchPicker::handleButtonPress);
    // Without this, a press on a swatch would reach the stage, where open may have set close to
    // listen, and the panel would shut before the click arrived.
    swatchPanel_->addEventListener(MouseEvent::MOUSE_DOWN, this, [](MouseEvent& press) { press.stopPropagation(); });
    swatchPanel_->addEventListener(MouseEvent::CLICK, this, &SwatchPicker::handlePanelClick);
    setSize(swatchSize_.x, swatchSize_.y);
}

void SwatchPicker::setSize(double width, double height)
{
    swatchSize_ = {width, height};
    paintMainSwatch(mainSwatchColour_);
    drawMainButton();
    rebuildPanel();
}

void SwatchPicker::move(double x, double y)
{
    setX(x);
    setY(y);
}

// Fires no change event. An empty list leaves the index at -1, and the square keeps its former
// colour.
void SwatchPicker::setColours(const std::vector<Colour>& colours)
{
    colours_ = colours;
    // Without this reset, softSetSelectedIndex would return early when position 0 was already
    // selected, and the square would go on showing the old colour.
    selectedIndex_ = -1;
    softSetSelectedIndex(0);
    rebuildPanel();
}

void SwatchPicker::setSwatchesPerRow(int count)
{
    // rebuildPanel and handlePanelClick work with this number, and the former divides by it, so it
    // may not fall below 1.
    swatchesPerRow_ = std::max(1, count);
    rebuildPanel();
}

void SwatchPicker::setPanelPadding(int padding)
{
    panelPadding_ = padding;
    rebuildPanel();
}

// An index outside the list changes nothing and fires nothing; a valid one fires even if it was
// selected already.
void SwatchPicker::setSelectedIndex(int index)
{
    softSetSelectedIndex(index);
    if (isPosition(index))
        kyEvent::fire(this, kyEvent::PICKER_CHANGE, {{"index", index}, {"colour", colours_[index]}});
}

void SwatchPicker::softSetSelectedIndex(int index)
{
    if (index == selectedIndex_ || !isPosition(index))
        return;
    selectedIndex_ = index;
    paintMainSwatch(colours_[index]);
}

Colour SwatchPicker::selectedColour() const
{
    return isPosition(selectedIndex_) ? colours_[selectedIndex_] : mainSwatchColour_;
}

void SwatchPicker::open()
{
    if (!stage()) {
        warn("Warning: open called when no stage");
        return;
    }
    if (closesOnStagePress()) {
        // Remembers which stage was given the listener, so that close can take it off again even
        // when stage() no longer yields it.
        listeningOn_ = stage();
        listeningOn_->addEventListener(MouseEvent::MOUSE_DOWN, this, &SwatchPicker::close);
    }
    placePanel();
    swatchPanel_->setVisible(true);
    open_ = true;
    kyEvent::fire(this, kyEvent::PICKER_OPEN);
}

void SwatchPicker::close()
{
    // The exchange empties listeningOn_ as the listener goes, so a second call does not try to
    // remove it again.
    if (listeningOn_)
        std::exchange(listeningOn_, nullptr)->removeEventListener(MouseEvent::MOUSE_DOWN, this, &SwatchPicker::close);
    if (stage())
        swatchPanel_->removeFromParent();
    swatchPanel_->setVisible(false);
    open_ = false;
    kyEvent::fire(this, kyEvent::PICKER_CLOSE);
}

void SwatchPicker::putPanelOnStage(Point place)
{
    // The place is given in the picker's own coordinates and has to be converted, since the panel
    // becomes a child of the stage. The picker must be on a stage here.
    const Point onStage = localToGlobal(place);
    stage()->addChild(swatchPanel_);
    swatchPanel_->setX(onStage.x);
    swatchPanel_->setY(onStage.y);
}

std::optional<int> SwatchPicker::indexOf(Colour colour) const
{
    const auto found = std::find(colours_.begin(), colours_.end(), colour);
    // If a colour occurs twice, the first position is returned.
    return found == colours_.end() ? std::nullopt : std::optional(static_cast<int>(found - colours_.begin()));
}

void SwatchPicker::paintMainSwatch(Colour colour)
{
    mainSwatchColour_ = colour;
    Graphics& pen = mainSwatch_->graphics();
    pen.clear();
    pen.beginFill(colour);
    pen.drawRect(0, 0, swatchSize_.x, swatchSize_.y);
    pen.endFill();
}

bool SwatchPicker::isPosition(int index) const
{
    return index >= 0 && index < std::ssize(colours_);
}

void SwatchPicker::drawMainButton()
{
    const auto [w, h] = swatchSize_;
    // For a square of 40 by 20 the unit t is 2: strips 2 thick form the frame, a box of 4 by 4
    // sits at (34, 14) inside the lower right corner, and the triangle on it runs from (35, 15.4)
    // to (39, 15.4) and down to (37, 18.6).
    const double t = min(w, h) / 10;
    Graphics& pen = mainButton_->graphics();
    pen.clear();
    const Rectangle frame[] = {
        {0, 0, t, h}, {w - t, 0, t, h}, {0, 0, w, t}, {0, h - t, w, t}, {w - 3 * t, h - 3 * t, 2 * t, 2 * t}};
    for (const Rectangle& piece : frame) {
        pen.beginFill(FRAME_COLOUR);
        pen.drawRect(piece.x, piece.y, piece.width, piece.height);
        pen.endFill();
    }

    pen.lineStyle(1, kyColour::BLACK);
    pen.beginFill(kyColour::BLACK);
    pen.moveTo(w - 2.5 * t, h - 2.3 * t);
    pen.lineTo(w - 0.5 * t, h - 2.3 * t);
    pen.lineTo(w - 1.5 * t, h - 0.7 * t);
    pen.endFill();

    // The clear fill makes the whole square take presses.
    drawOutlinedBox(pen, swatchSize_, FRAME_COLOUR, 0);
}

void SwatchPicker::rebuildPanel()
{
    const int count = static_cast<int>(colours_.size());
    // Rounds up: 10 colours at 4 per row give 13 / 4 = 3 rows, and an empty list gives none. With
    // swatches of 20 by 20 and a padding of 2 the pitch is 22, so the panel measures 2 + 4 * 22 =
    // 90 by 2 + 3 * 22 = 68.
    const int rows = (count + swatchesPerRow_ - 1) / swatchesPerRow_;
    const Point pitch{swatchSize_.x + panelPadding_, swatchSize_.y + panelPadding_};
    swatchPanel_->graphics().clear();
    drawOutlinedBox(swatchPanel_->graphics(),
                    {panelPadding_ + swatchesPerRow_ * pitch.x, panelPadding_ + rows * pitch.y}, FRAME_COLOUR);
    swatchPanel_->setY(swatchSize_.y);

    swatchPanel_->removeChildren();
    for (int index = 0; index < count; ++index) {
        const int row = index / swatchesPerRow_;
        const auto swatch = make<Sprite>();
        drawOutlinedBox(swatch->graphics(), swatchSize_, colours_[index]);
        // In that example index 6 falls in column 2 of row 1, at x = 2 + 2 * 22 = 46 and y = 24.
        swatch->setX(panelPadding_ + index % swatchesPerRow_ * pitch.x);
        swatch->setY(panelPadding_ + row * pitch.y);
        swatch->setButtonMode(showsHandCursor());
        swatchPanel_->addChild(swatch);
    }
}

/// A panel that lies directly on the stage would otherwise stay behind.
void SwatchPicker::handleLeavingStage()
{
    if (open_ && swatchPanel_->parent() == stage())
        close();
}

void SwatchPicker::handleButtonPress()
{
    if (open_ || !stage())
        return;
    // Listens in both places, so that a release away from the button also ends the wait.
    mainButton_->addEventListener(MouseEvent::MOUSE_UP, this, &SwatchPicker::handleRelease);
    stage()->addEventListener(MouseEvent::MOUSE_UP, this, &SwatchPicker::handleRelease);
}

void SwatchPicker::handleRelease(MouseEvent& event)
{
    mainButton_->removeEventListener(MouseEvent::MOUSE_UP, this, &SwatchPicker::handleRelease);
    Stage::current()->removeEventListener(MouseEvent::MOUSE_UP, this, &SwatchPicker::handleRelease);
    // The listeners are gone by now in either case; only a release on the button itself opens the
    // panel.
    if (event.target() != mainButton_)
        return;
    event.stopPropagation();
    open();
}

void SwatchPicker::handlePanelClick(const MouseEvent& event)
{
    const Point point = swatchPanel_->globalToLocal(event.stagePoint());
    const int column = toInt((point.x - panelPadding_) / (swatchSize_.x + panelPadding_));
    const int row = toInt((point.y - panelPadding_) / (swatchSize_.y + panelPadding_));
    // With 4 per row, swatches of 20 and a padding of 2, a click at (50, 30) gives column 2, row 1
    // and index 6. At the right edge, x = 90 would give column 4, the start of the next row, hence
    // the limit of 3. A spot past the last colour gives an index that setSelectedIndex ignores.
    const int index = std::min(column, swatchesPerRow_ - 1) + row * swatchesPerRow_;
    // Clicking the swatch already selected stays silent unless reportsSelectedSwatch asks for it;
    // the panel may close either way.
    if (index != selectedIndex_ || reportsSelectedSwatch())
        setSelectedIndex(index);
    if (closeOnSelect_)
        close();
}

} // namespace velmora::older
