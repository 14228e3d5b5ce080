#include "annotation/ui/controls/PencilButton.h"

#include "annotation/ui/controls/ButtonFace.h"
#include "core/older/container/kyContainerSimple.h"
#include "core/older/draw/glyphs/kyPencilSimple.h"

namespace velmora::older {

namespace {

constexpr PencilDesign PENCIL{22, 67.5, 1, 0x000000, 0xFBD108, 0xCD9835, 0xFD989B, 0x666666};

/// Where the icon and its mask stand in one of the pencil's two poses.
struct Pose {
    Point icon;
    Point mask;
};

/// How the pencil is drawn: its scale, its two poses and the shape of its mask.
struct Look {
    /// Negative, since the glyph is drawn the other way up.
    double scale;
    Pose standing;
    Pose lying;
    /// The control points of the mask's upper and lower edge, one of which is curved.
    double topControl;
    double bottomControl;
};

constexpr Look POINT_LOOK{-1.3, {{40, 95}, {0, -13}}, {{95, 11}, {-13, 50}}, 0, 65};
constexpr Look ERASER_LOOK{-1.5, {{42, 40}, {0, 7}}, {{40, 9}, {5, 50}}, 10, BUTTON_SIDE};

const Look& lookOf(PencilButton::End end)
{
    return end == PencilButton::End::Point ? POINT_LOOK : ERASER_LOOK;
}

void put(DisplayObject& object, Point place, double rotation)
{
    object.setRotation(rotation);
    object.setX(place.x);
    object.setY(place.y);
}

} // namespace

DESCRIBE(PencilButton) {}

void PencilButton::drawPencil(End end)
{
    end_ = end;
    const Look& look = lookOf(end);
    iconLayer_ = kyPencilSimple::create(this, {{"scaleX", look.scale}, {"scaleY", look.scale}}, PENCIL);

    iconMask_ = kyContainerSimple::create(this);
    Graphics& pen = iconMask_->graphics();
    pen.beginFill(0x555555);
    pen.moveTo(0, 0);
    pen.curveTo(BUTTON_SIDE / 2, look.topControl, BUTTON_SIDE, 0);
    pen.lineTo(BUTTON_SIDE, BUTTON_SIDE);
    pen.curveTo(BUTTON_SIDE / 2, look.bottomControl, 0, BUTTON_SIDE);
    pen.endFill();
    iconLayer_->setMask(iconMask_);
    changeOrientation();
}

void PencilButton::changeOrientation(DockSide theDirection)
{
    const bool lying = isLying(theDirection);
    const Pose& pose = lying ? lookOf(end_).lying : lookOf(end_).standing;
    const double rotation = lying ? -90 : 0;
    put(*iconLayer_, pose.icon, rotation);
    put(*iconMask_, pose.mask, rotation);
}

} // namespace velmora::older
