#pragma once

#include "apps/tools/halvex/workspace/Halvex_Element.h"

namespace velmora {

class RoundedRectangle1;
class Rectangle1;

/// The one kind of object on the tile workspace: a square of one colour whose corners may be rounded, from sharp to
/// fully round, with or without a black outline. Its colour is what the count goes by.
class Pavito_Tile : public Halvex_Element {
    REFLECTED(Pavito_Tile, Halvex_Element)

public:
    static constexpr double DEFAULT_SIZE = 24;
    /// The name of the shape, by which the selection finds the part of a tile that counts in its hit tests.
    static constexpr const char* BLOCK_CONTAINER = "blockContainer";

    void construct() override;
    void draw() override;

    /// Those of the shape alone, so that highlights and copies riding on the tile do not count.
    double width() const override;
    double height() const override;
    double radius() const override;

    const PropertyNames& instanceProperties() const override;
    const PropertyNames& propertiesToSave() const override;
    std::string toString() const override;

    Colour elementColour() const { return elementColour_; }
    void setElementColour(Colour colour) { elementColour_ = colour; }
    /// The corner as a share of the side: 0 square, 1 round; unset means that the next draw takes the setting.
    double rectEllipsePercent() const { return rectEllipsePercent_; }
    void setRectEllipsePercent(double share) { rectEllipsePercent_ = share; }
    /// The square that the tile selection keeps for this tile on the workspace's top layer.
    const Ref<Rectangle1>& myHighlightRectangle() const { return myHighlightRectangle_; }
    void setMyHighlightRectangle(const Ref<Rectangle1>& square) { myHighlightRectangle_ = square; }
    /// The shape that shows the tile; every draw makes a new one.
    const Ref<RoundedRectangle1>& blockContainer() const { return blockContainer_; }

    /// The colour's name in the present language.
    std::string fillColourString() const;

private:
    double shapeFromSettings() const;

    Colour elementColour_ = 0xFFFFFF;
    double rectEllipsePercent_ = 0;
    Ref<Rectangle1> myHighlightRectangle_;
    Ref<RoundedRectangle1> blockContainer_;
};

} // namespace velmora
