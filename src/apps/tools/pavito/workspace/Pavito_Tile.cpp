/*
 * Draws a tile as a single rounded rectangle and reports its size from that shape. The colour,
 * corner share, size and outline are plain state, so a change shows only after the next `draw`,
 * which replaces the shape. Drawing also publishes the nominal size to the base class, from which
 * the workspace takes the spacing of multiplier copies. An unset corner share is filled from the
 * tool's settings, reached through the tile's app.
 */
#include "apps/tools/pavito/workspace/Pavito_Tile.h"

#include "apps/appKit/settings/App_Localization.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/display/shapes/RoundedRectangle1.h"

namespace velmora {

DESCRIBE(Pavito_Tile)
{
    info.field("elementColour", &Pavito_Tile::elementColour_);
    info.field("rectEllipsePercent", &Pavito_Tile::rectEllipsePercent_);
    info.computed("fillColourString", [](const Pavito_Tile& tile) { return Value(tile.fillColourString()); });
}

INSTANCE_PROPERTIES(Pavito_Tile, "elementSize", "elementColour", "rectEllipsePercent", "elementOutlineThickness")

void Pavito_Tile::construct()
{
    Super::construct();
    // A starting size only; the workspace replaces it with the size from the settings when the
    // tile is added.
    setElementSize(DEFAULT_SIZE);
    // Mouse events then name the tile itself as their target, not the shape inside it.
    setMouseChildren(false);
}

const PropertyNames& Pavito_Tile::propertiesToSave() const
{
    static const PropertyNames names = Super::propertiesToSave().with({"elementColour", "rectEllipsePercent"});
    return names;
}

// Tries the tile's own app before the shared one, and answers 0, a square, when neither leads to
// tile settings.
double Pavito_Tile::shapeFromSettings() const
{
    const Ref<App> app = appTarget() ? appTarget() : App::appTarget();
    const Ref<Pavito_Settings> settings = app ? as<Pavito_Settings>(app->appSettings()) : nullptr;
    return settings ? settings->tileEllipsePercent() : 0;
}

void Pavito_Tile::draw()
{
    if (blockContainer_ && blockContainer_->parent() == this)
        removeChild(blockContainer_);
    // NaN marks an unset share. The value found is stored, so a later change of the setting does
    // not alter this tile merely because it is redrawn.
    if (isnan(rectEllipsePercent_))
        rectEllipsePercent_ = shapeFromSettings();

    // The shape's origin is put at the tile's centre and its drawing shifted back by half. At size
    // 24 it stands at 12 and draws from -12, so it covers 0 to 24; a share of 0.66 gives corners
    // of 15.84.
    const double size = elementSize();
    const double half = size / 2;
    const double corner = size * rectEllipsePercent_;
    blockContainer_ = DisplayObject1::create<RoundedRectangle1>(this,
                                                                {{"name", BLOCK_CONTAINER},
                                                                 {"x", half},
                                                                 {"y", half},
                                                                 {"drawOffsetX", -half},
                                                                 {"drawOffsetY", -half},
                                                                 {"drawWidth", size},
                                                                 {"drawHeight", size},
                                                                 {"fillColour", elementColour_},
                                                                 {"rectEllipseWidth", corner},
                                                                 {"rectEllipseHeight", corner}},
                                                                false);
    // The outline has to be set before the shape's `draw` call below to appear in it.
    LineStyleArray& outline = blockContainer_->lineStyleArray();
    outline.thickness = elementOutlineThickness();
    outline.color = kyColour::BLACK;
    outline.pixelHinting = true;
    outline.caps = CapsStyle::Square;
    outline.joints = JointStyle::Miter;
    blockContainer_->draw();

    // These take the nominal side, not the shape's measured width, so copies spaced by them step
    // exactly one side.
    setDrawWidth(size);
    setDrawHeight(size);
    setSeparationWidth(size);
    setSeparationHeight(size);
}

// The shape is measured inside the tile, so the tile's own scale is applied here. Before the first
// draw there is no shape and the base class answers.
double Pavito_Tile::width() const
{
    return blockContainer_ ? blockContainer_->width() * scaleX() : Super::width();
}

double Pavito_Tile::height() const
{
    return blockContainer_ ? blockContainer_->height() * scaleY() : Super::height();
}

// Half the longer drawn side, without the tile's scale: 12 for a side of 24.
double Pavito_Tile::radius() const
{
    return max(drawWidth(), drawHeight()) / 2;
}

// Empty when there is no app or no localization to name the colour.
std::string Pavito_Tile::fillColourString() const
{
    const Ref<App> app = appTarget() ? appTarget() : App::appTarget();
    if (!app || !app->localization())
        return {};
    return app->localized(app->localization()->getColourDescription(elementColour_));
}

std::string Pavito_Tile::toString() const
{
    return std::to_string(ID()) + " (" + numberText(gridX()) + ", " + numberText(gridY()) + ")";
}

} // namespace velmora
