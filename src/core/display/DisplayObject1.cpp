/*
 * Attaches, configures and aligns display objects, and measures their bounds singly or as a group.
 * An object joins its parent before it receives its bag, since alignment needs a parent. Placing
 * takes a bounds record and moves each axis by it. A shared flag records whether a placement
 * already happened while the bag was applied, so that creation does not align again. Group bounds
 * start from the first member and are widened by the others through one table of edges.
 */
#include "core/display/DisplayObject1.h"

#include "core/display/DrawComposite1.h"

namespace velmora {

namespace {

/// Whether anything at all was placed since the latest creation call began.
struct Placement {
    bool beenPlaced = false;
};

void placeHorizontally(DisplayObject& object, Align align, const BoundsObject& bounds, double width, double inset)
{
    // The x at which the effective part would begin at 0. With x at 30 and effectiveX at 25 it is
    // 5, the distance from that edge to the object's origin.
    const double flush = object.x() - bounds.effectiveX;
    switch (align) {
    case Align::Left:
        return object.setX(flush + inset);
    case Align::Centre:
        // No inset here, because an equal one on both sides would cancel out.
        return object.setX(flush + (width - bounds.childEffectiveWidth) / 2);
    case Align::Right:
        // With flush 5, width 200, child 50 and inset 1 this gives 154, so the effective part runs
        // from 149 to 199.
        return object.setX(flush + width - bounds.childEffectiveWidth - inset);
    case Align::ExtremeLeft:
        // Hangs the object off the left side: a child 50 wide with inset 1 runs from -49 to 1.
        return object.setX(flush + inset - bounds.childEffectiveWidth);
    case Align::None:
        // Also reached when only a vertical alignment was asked for; x then stays as it is.
        return warn("place was given no horizontal alignment");
    }
}

// Mirrors placeHorizontally on the other axis, without a counterpart to ExtremeLeft.
void placeVertically(DisplayObject& object, VAlign vAlign, const BoundsObject& bounds, double height, double inset)
{
    const double flush = object.y() - bounds.effectiveY;
    switch (vAlign) {
    case VAlign::Top:
        return object.setY(flush + inset);
    case VAlign::Middle:
        return object.setY(flush + (height - bounds.childEffectiveHeight) / 2);
    case VAlign::Bottom:
        return object.setY(flush + height - bounds.childEffectiveHeight - inset);
    case VAlign::None:
        return warn("place was given no vertical alignment");
    }
}

// A 40 by 20 box at (10, 5) gives 10, 5, 10, 5, 50, 25, 40, 20, which must match the field order
// of BoundsEdges.
BoundsEdges edgesOf(const Rectangle& box)
{
    return {box.x, box.y, box.x, box.y, box.right(), box.bottom(), box.width, box.height};
}

// The drawable types are tried first because the displayed size can differ from the nominal one.
// The space must not be empty.
Point nominalSizeOf(const Ref<DisplayObject>& space)
{
    if (const Ref<DrawPrimitive1> primitive = as<DrawPrimitive1>(space))
        return {primitive->drawWidth(), primitive->drawHeight()};
    if (const Ref<DrawComposite1> composite = as<DrawComposite1>(space))
        return {composite->drawWidth(), composite->drawHeight()};
    return {space->width(), space->height()};
}

// Needs the four edges, width and height to be final. Edges at 10 and 50 give a centre of 30.
void measureFromEdges(BoundsExtended& bounds)
{
    bounds.centre = (bounds.left + bounds.right) / 2;
    bounds.middle = (bounds.top + bounds.bottom) / 2;
    bounds.contentWidth = bounds.width;
    bounds.contentHeight = bounds.height;
}

/// An edge of a group, which way it grows, and where the member that lies on it is noted.
struct Extreme {
    double BoundsExtended::*field;
    // 1 when the larger value wins, -1 when the smaller one does.
    int direction;
    Ref<DisplayObject> GroupBounds::*member;
};

// The y entry is special: updateExtrema also settles its ties, by comparing x.
constexpr Extreme EXTREMES[] = {
    {&BoundsExtended::x, -1, nullptr},
    {&BoundsExtended::y, -1, &GroupBounds::objectAtTopLeftmost},
    {&BoundsExtended::bottom, 1, &GroupBounds::objectAtBottom},
    {&BoundsExtended::top, -1, &GroupBounds::objectAtTop},
    {&BoundsExtended::left, -1, &GroupBounds::objectAtLeft},
    {&BoundsExtended::right, 1, &GroupBounds::objectAtRight},
    {&BoundsExtended::contentLeft, -1, &GroupBounds::objectAtContentLeft},
    {&BoundsExtended::contentRight, 1, &GroupBounds::objectAtContentRight},
    {&BoundsExtended::contentTop, -1, &GroupBounds::objectAtContentTop},
    {&BoundsExtended::contentBottom, 1, &GroupBounds::objectAtContentBottom},
};

// The first member starts out holding each noted edge, so a later one must lie further to replace
// it.
GroupBounds groupOfOne(const Ref<DisplayObject>& member, const BoundsExtended& bounds)
{
    GroupBounds group{bounds};
    group.objectAtTopLeftmostBounds = bounds;
    group.objectAtTopLeftCorner = member;
    for (const Extreme& extreme : EXTREMES) {
        if (extreme.member)
            group.*extreme.member = member;
    }
    return group;
}

// Needs the group's final content corner, hence a second pass over the members. Squared distances
// keep the order without a root: offsets 3 and 4 give 25.
void noteIfNearestToCorner(GroupBounds& group, const Ref<DisplayObject>& member, const BoundsExtended& bounds)
{
    const Point offset{bounds.x - group.contentLeft, bounds.y - group.contentTop};
    const double squaredDistance = offset.x * offset.x + offset.y * offset.y;
    if (squaredDistance < group.squaredDistanceToTopLeft) {
        group.squaredDistanceToTopLeft = squaredDistance;
        group.objectAtTopLeftCorner = member;
    }
}

} // namespace

void DisplayObject1::setUp(const Ref<DisplayObject>& object, const Ref<DisplayObjectContainer>& parent, const Bag& bag,
                           bool doDraw, Align align, VAlign vAlign)
{
    if (!object)
        return warn("create was given a class that it cannot make");
    // Comes before the properties, because Draw1::setProps aligns only an object that already has
    // a parent.
    if (parent)
        parent->addChild(object);

    Placement& placement = runState<Placement>();
    // Cleared just before the bag is applied, because setProps may call place itself, as Draw1
    // does.
    placement.beenPlaced = false;
    if (auto* const creatable = dynamic_cast<Creatable*>(object.get()))
        creatable->setProps(bag, doDraw, align, vAlign);
    else
        object->assign(bag);
    if (!placement.beenPlaced && parent && asksForAlignment(align, vAlign))
        place(object, align, vAlign);
}

void DisplayObject1::place(const Ref<DisplayObject>& object, Align align, VAlign vAlign, double nominalWidth,
                           double nominalHeight, const Ref<DisplayObject>& nominalParent)
{
    // Set ahead of the checks, so a call that ends in a warning still counts and setUp does not
    // repeat it.
    runState<Placement>().beenPlaced = true;
    if (!object)
        return warn("place was given no object");
    // A nominal parent is only measured against; the object stays where it is in the display tree.
    const Ref<DisplayObject> parent = nominalParent ? nominalParent : Ref<DisplayObject>(object->parent());
    if (!parent)
        return warn("place was given an object without a parent");

    const Ref<Sprite1> drawable = as<Sprite1>(object);
    // Drawables measure themselves, which lets DrawComposite1 answer with its main shape instead
    // of its full bounds.
    const BoundsObject bounds = drawable ? drawable->getBoundsObject(parent) : getBoundsObject(object, parent);
    // A thickness of 2 gives 1; NaN means no outline and gives 0.
    const double inset = isnan(bounds.outlineThickness) ? 0 : bounds.outlineThickness / 2;
    // NaN stands for a size not given, so an explicit 0 is still honoured.
    placeHorizontally(*object, align, bounds, isnan(nominalWidth) ? bounds.parentEffectiveWidth : nominalWidth, inset);
    placeVertically(*object, vAlign, bounds, isnan(nominalHeight) ? bounds.parentEffectiveHeight : nominalHeight,
                    inset);
}

const PropertyNames& DisplayObject1::instanceProperties()
{
    static const PropertyNames names{
        "x", "y", "alpha", "rotation", "scaleX", "scaleY", "mouseEnabled", "mouseChildren", "buttonMode"};
    return names;
}

BoundsObject DisplayObject1::getBoundsObject(const Ref<DisplayObject>& object, const Ref<DisplayObject>& targetSpace)
{
    BoundsObject bounds{edgesOf(object->getBounds(targetSpace))};
    bounds.effectiveX = bounds.x;
    bounds.effectiveY = bounds.y;
    bounds.childEffectiveWidth = bounds.width;
    bounds.childEffectiveHeight = bounds.height;
    const Point room = nominalSizeOf(targetSpace);
    bounds.parentEffectiveWidth = room.x;
    bounds.parentEffectiveHeight = room.y;
    return bounds;
}

BoundsExtended DisplayObject1::getBoundsExtended(const Ref<DisplayObject>& object,
                                                 const Ref<DisplayObject>& targetSpace)
{
    BoundsExtended bounds{edgesOf(object->getBounds(targetSpace))};
    bounds.contentLeft = bounds.left;
    bounds.contentTop = bounds.top;
    bounds.contentRight = bounds.right;
    bounds.contentBottom = bounds.bottom;
    measureFromEdges(bounds);
    return bounds;
}

GroupBounds DisplayObject1::getGroupBoundsExtended(const Ref<DisplayObject>& targetSpace,
                                                   const std::vector<Ref<DisplayObject>>& members)
{
    // Returns the record's defaults, with NaN edges and no members, before front() is reached.
    if (members.empty())
        return {};
    const Ref<DisplayObject> space = targetSpace ? targetSpace : Ref<DisplayObject>(members.front()->parent());
    std::vector<BoundsExtended> bounds;
    bounds.reserve(members.size());
    for (const Ref<DisplayObject>& member : members)
        bounds.push_back(getBoundsExtended(member, space));

    GroupBounds group = groupOfOne(members.front(), bounds.front());
    for (std::size_t i = 1; i < members.size(); ++i) {
        for (const Extreme& extreme : EXTREMES)
            updateExtrema(group, bounds[i], members[i], extreme.field, extreme.direction, extreme.member);
    }
    // Taken from the merged edges, not summed: members from 0 to 10 and from 30 to 50 make a width
    // of 50.
    group.width = group.right - group.left;
    group.height = group.bottom - group.top;
    measureFromEdges(group);
    for (std::size_t i = 0; i < members.size(); ++i)
        noteIfNearestToCorner(group, members[i], bounds[i]);
    return group;
}

void DisplayObject1::updateExtrema(GroupBounds& group, const BoundsExtended& bounds, const Ref<DisplayObject>& member,
                                   double BoundsExtended::*field, int direction,
                                   Ref<DisplayObject> GroupBounds::*memberField)
{
    // The factor turns both directions into one greater-than test: for a left edge, 5 beats 8
    // because -5 > -8. Being strict, it leaves ties to the earlier member.
    const bool further = direction * (bounds.*field) > direction * (group.*field);
    if (further) {
        group.*field = bounds.*field;
        if (memberField)
            group.*memberField = member;
    }
    if (field != &BoundsExtended::y)
        return;
    // With equal tops the member further left takes over, so (5, 0) replaces (20, 0). Its bounds
    // are stored too, because the next tie is compared with their x.
    if (further || (bounds.y == group.y && bounds.x < group.objectAtTopLeftmostBounds.x)) {
        group.objectAtTopLeftmost = member;
        group.objectAtTopLeftmostBounds = bounds;
    }
}

} // namespace velmora
