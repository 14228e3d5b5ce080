/*
 * Lines objects up on a background and fits that background around them. Width and height are
 * worked out separately by the same axis rules, and the orientation decides which of the two is
 * the line. An added object is placed from the contents as they were before it joined; resizing
 * then measures everything again, sets the background's size and moves the object layer to its
 * anchor. Objects keep their coordinates within the layer, so realigning an area moves the layer
 * alone.
 */
#include "apps/appKit/areas/App_Area.h"

#include "apps/appKit/App.h"
#include "core/older/events/kyEvent.h"

namespace velmora {

namespace {

/// Where contents lie on one axis.
enum class Anchor { Start, Middle, End };

/// A stretch of one axis.
struct Span {
    // Counted from the object layer's origin, not from the area's edge.
    double start;
    double length;
};

Anchor anchorOf(Align align)
{
    return align == Align::Centre ? Anchor::Middle : align == Align::Right ? Anchor::End : Anchor::Start;
}

Anchor anchorOf(VAlign vAlign)
{
    // Values not named here fall to the middle, whereas the horizontal version falls to the start.
    return vAlign == VAlign::Top ? Anchor::Start : vAlign == VAlign::Bottom ? Anchor::End : Anchor::Middle;
}

/// One axis of an area. The object layer's origin lies on the anchored edge, and objects line up away from it.
struct Axis {
    Anchor anchor;
    /// Whether the objects follow one another along this axis.
    bool isLine;
    double size;
    double padding;

    double layerOrigin(double contentsLength) const
    {
        // A centred line begins at the layer's origin, so contents of 80 in a size of 200 put it
        // at 60. Across the line each object is centred on the origin itself, which then lies at
        // 100.
        if (anchor == Anchor::Middle)
            return (size - (isLine ? contentsLength : 0)) / 2;
        return anchor == Anchor::End ? size : 0;
    }

    /// Where, in the layer, a new object of that length begins.
    double nextStart(Span contents, double length) const
    {
        const bool follows = isLine && contents.length > 0;
        // The line grows towards negative coordinates: with contents starting at -45 and a padding
        // of 5, an object of length 30 begins at -80.
        if (anchor == Anchor::End)
            return (follows ? min(contents.start, 0) : 0) - length - padding;
        // Contents from 5 to 45 with a padding of 5 put the next object at 50. A start at or
        // beyond the area's size counts as 0.
        if (anchor == Anchor::Start)
            return (follows ? (contents.start < size ? contents.start : 0) + contents.length : 0) + padding;
        if (!isLine)
            return -length / 2;
        return follows ? contents.length + padding : 0;
    }

    /// The layer's origin once an object of that length has joined, which keeps a centred line centred.
    double originAfterAdding(double origin, Span contents, double length) const
    {
        if (!isLine || anchor != Anchor::Middle)
            return origin;
        // Half of the added length goes to each side. Contents of 80 in 200 have their origin at
        // 60; adding 35 with a padding of 5 moves it to 40, just where `layerOrigin` puts contents
        // of 120.
        return contents.length > 0 ? origin - (padding + length) / 2 : (size - length) / 2;
    }
};

Axis across(const App_Area& area)
{
    return {anchorOf(area.align()), area.orientation() == AreaOrientation::Horizontal, area.drawWidth(),
            area.hPadding()};
}

Axis down(const App_Area& area)
{
    return {anchorOf(area.vAlign()), area.orientation() == AreaOrientation::Vertical, area.drawHeight(),
            area.vPadding()};
}

void setScale(DisplayObject& object, double factor)
{
    object.setScaleX(factor);
    object.setScaleY(factor);
}

bool holds(const Rectangle& box, Point point)
{
    return box.touches({point.x, point.y, 0, 0});
}

/// How many of the inner box's corners and centre lie in the outer one.
int pointsInside(const Rectangle& outer, const Rectangle& inner)
{
    int count = 0;
    for (const Point point : {inner.topLeft(), Point{inner.right(), inner.top()}, Point{inner.left(), inner.bottom()},
                              inner.bottomRight(), inner.centre()})
        count += holds(outer, point);
    return count;
}

} // namespace

DESCRIBE(App_Area)
{
    info.property("appTarget", &App_Area::appTarget, &App_Area::setAppTarget);
    info.property("appAreaScaleFactor", &App_Area::appAreaScaleFactor, &App_Area::setAppAreaScaleFactor);
    info.property("drawWidth", &App_Area::drawWidth, &App_Area::setDrawWidth);
    info.property("drawHeight", &App_Area::drawHeight, &App_Area::setDrawHeight);
    info.property("backgroundAlpha", &App_Area::backgroundAlpha, &App_Area::setBackgroundAlpha);
    // Writing an alignment or a padding moves nothing by itself; it takes effect when the area is
    // next drawn, resized or given an object.
    info.field("orientation", &App_Area::orientation_);
    info.field("align", &App_Area::align_);
    info.field("vAlign", &App_Area::vAlign_);
    info.field("hPadding", &App_Area::hPadding_);
    info.field("vPadding", &App_Area::vPadding_);
    info.field("autoResize", &App_Area::autoResize_);
    info.field("widthOveride", &App_Area::widthOveride_);
    info.field("heightOveride", &App_Area::heightOveride_);
    info.field("doBroadcast", &App_Area::doBroadcast_);
    info.field("scaleable", &App_Area::scaleable_);
    info.field("capScaleFactorOnMobile", &App_Area::capScaleFactorOnMobile_);
    info.field("positionEffectsOthers", &App_Area::positionEffectsOthers_);
    info.field("minStageWidthPercent", &App_Area::minStageWidthPercent_);
    info.field("maxStageWidthPercent", &App_Area::maxStageWidthPercent_);
    info.field("minStageHeightPercent", &App_Area::minStageHeightPercent_);
    info.field("maxStageHeightPercent", &App_Area::maxStageHeightPercent_);
    info.field("targetStageWidthPercent", &App_Area::targetStageWidthPercent_);
    info.field("targetStageHeightPercent", &App_Area::targetStageHeightPercent_);
    info.field("minStageWidthPixels", &App_Area::minStageWidthPixels_);
    info.field("minStageHeightPixels", &App_Area::minStageHeightPixels_);
    info.field("preferredDimension", &App_Area::preferredDimension_);
    info.field("allowPersonalPosition", &App_Area::allowPersonalPosition_);
    info.field("numberOfExpectedDeletions", &App_Area::numberOfExpectedDeletions_);
}

void App_Area::construct()
{
    Super::construct();
    addChild(backgroundLayer_);
    imageLayer_ = addLayer("App_Area._imageLayer");
    // The area's name is read once, so renaming the area later leaves the layer's name as it was.
    objectLayer_ = addLayer("objectLayer_of_" + name());
    topMostLayer_ = addLayer("topMostLayer");
}

Ref<Sprite> App_Area::addLayer(const std::string& layerName)
{
    return DisplayObject1::create<Sprite>(this, {{"name", layerName}, {"mouseEnabled", false}});
}

void App_Area::draw()
{
    backgroundLayer_->draw();
    placeobjectLayer();
}

void App_Area::setAppAreaScaleFactor(double factor)
{
    if (factor == appAreaScaleFactor_)
        return;
    // Only the scale changes here. When the objects are scaled, the background keeps its size
    // until the next `resize`.
    appAreaScaleFactor_ = factor;
    if (scaleable_ == Scaleable::Y)
        setScale(*this, factor);
    if (scaleable_ == Scaleable::Children) {
        for (const Ref<DisplayObject>& object : objectLayer_->children())
            setScale(*object, factor);
    }
}

void App_Area::addChildObject(const Ref<DisplayObject>& object, double objX, double objY)
{
    const Point origin{objectLayer_->x(), objectLayer_->y()};
    // Measured before the object joins, because its place depends on where the others end.
    const Rectangle contents = objectLayer_->getBounds(this).translated(-origin.x, -origin.y);
    objectLayer_->addChild(object);
    // Must come before the box is measured, or the object would be placed by its unscaled size.
    if (scaleable_ == Scaleable::Children)
        setScale(*object, appAreaScaleFactor_);

    const Rectangle box = object->getBounds(objectLayer_);
    if (isnan(objX)) {
        const Span row{contents.x, contents.width};
        // The box need not begin at the object's own origin. If it begins 10 to the left of it and
        // the free place is 50, the object goes to 60.
        objX = across(*this).nextStart(row, box.width) - (box.x - object->x());
        // Without `autoResize` nothing else moves the layer, and a centred line would drift as it
        // grows.
        objectLayer_->setX(across(*this).originAfterAdding(origin.x, row, box.width));
    }
    if (isnan(objY)) {
        const Span column{contents.y, contents.height};
        objY = down(*this).nextStart(column, box.height) - (box.y - object->y());
        objectLayer_->setY(down(*this).originAfterAdding(origin.y, column, box.height));
    }
    object->setX(objX);
    object->setY(objY);
    if (autoResize_)
        resize();
}

void App_Area::removeChildObject(const Ref<DisplayObject>& object, bool doResize)
{
    if (!object || object->parent() != objectLayer_)
        return;
    objectLayer_->removeChild(object);
    // The remaining objects do not close up, so a gap left in the middle of the line stays.
    if (autoResize_ || doResize)
        resize();
}

void App_Area::clearAll()
{
    objectLayer_->removeChildren();
    if (autoResize_)
        resize();
}

void App_Area::resize(double newWidth, double newHeight)
{
    const Rectangle contents = objectLayer_->getBounds(this);
    const Point old{drawWidth(), drawHeight()};
    // Contents of 80 with a padding of 5 give 90, and an override of 120 gives 130. A given width
    // is taken as it is, with no padding added.
    setDrawWidth(isnan(newWidth) ? (widthOveride_ > 0 ? widthOveride_ : contents.width) + 2 * hPadding_ : newWidth);
    setDrawHeight(isnan(newHeight) ? (heightOveride_ > 0 ? heightOveride_ : contents.height) + 2 * vPadding_
                                   : newHeight);
    backgroundLayer_->draw();
    // Has to follow the new size, from which the anchors are computed.
    placeobjectLayer();

    // Bounds measured from another place differ in their last digits, and listeners answer with a whole layout.
    constexpr double NOTICEABLE = 1e-6;
    if (!doBroadcast_ || Point::distance(old, {drawWidth(), drawHeight()}) < NOTICEABLE)
        return;
    // Sent last, so that listeners find the new size and the layer already in place.
    older::kyEvent::fire(this, older::kyEvent::CHANGE,
                         {{"changeType", "resize"},
                          {"oldWidth", old.x},
                          {"newWidth", drawWidth()},
                          {"oldHeight", old.y},
                          {"newHeight", drawHeight()}});
}

void App_Area::placeobjectLayer()
{
    const Rectangle contents = objectLayer_->getBounds(this);
    objectLayer_->setX(across(*this).layerOrigin(contents.width));
    objectLayer_->setY(down(*this).layerOrigin(contents.height));
}

double App_Area::isWithin(const Ref<DisplayObject>& object, double objX, double objY) const
{
    if (!backgroundLayer_->visible())
        return 0;
    const Rectangle background = backgroundLayer_->getBounds(this);
    const Rectangle box = object->getBounds(this);
    // The point is an offset from the top left of the object's box. If only one coordinate is
    // given, it is ignored.
    if (!isnan(objX) && !isnan(objY))
        return holds(background, box.topLeft() + Point{objX, objY}) ? 1 : 0;
    // Each of the five points counts a fifth, so three of them on the background give 0.6.
    if (const int inside = pointsInside(background, box))
        return inside * 0.2;
    // Reached when none of the object's points lies on the background, as when a large object
    // covers it but has its centre beyond it.
    return pointsInside(box, background) > 0 ? 0.5 : 0;
}

} // namespace velmora
