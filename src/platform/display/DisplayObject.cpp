/*
 * Holds an object's placement, look and mask, and carries word of changes up the tree. Setters
 * store a value and then report it: `noteChange` forgets the cached bounds that the change affects
 * and goes on to `flagForRepaint`, while changes that leave bounds alone, such as alpha, go
 * straight to the latter. A mask is linked both ways, by a reference from the masked object and a
 * bare pointer back, and both ends must be kept in step.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

namespace velmora {

namespace {

double finiteOrZero(double value)
{
    return isfinite(value) ? value : 0;
}

// `fmod` keeps the sign, so 270 becomes -90, -270 becomes 90, and 540 becomes 180. An infinite
// angle becomes NaN, which `setPlacement` treats as 0 in the matrix.
double withinHalfTurn(double degrees)
{
    const double turned = std::fmod(degrees, 360);
    if (turned > 180)
        return turned - 360;
    return turned < -180 ? turned + 360 : turned;
}

// An object off the stage falls back on the current stage, and on the point 0, 0 if there is none.
Point pointerOnStage(const DisplayObject& object)
{
    Ref<Stage> stage = object.stage();
    if (!stage)
        stage = Stage::current();
    return stage ? stage->pointerPosition() : Point{};
}

} // namespace

DESCRIBE(DisplayObject)
{
    info.property("x", &DisplayObject::x, &DisplayObject::setX);
    info.property("y", &DisplayObject::y, &DisplayObject::setY);
    info.property("scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX);
    info.property("scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY);
    info.property("rotation", &DisplayObject::rotation, &DisplayObject::setRotation);
    info.property("width", &DisplayObject::width, &DisplayObject::setWidth);
    info.property("height", &DisplayObject::height, &DisplayObject::setHeight);
    info.property("alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
    info.property("visible", &DisplayObject::visible, &DisplayObject::setVisible);
    info.property("name", &DisplayObject::name, &DisplayObject::setName);
    info.property("mask", &DisplayObject::mask, &DisplayObject::setMask);
    info.property("cacheAsBitmap", &DisplayObject::cacheAsBitmap, &DisplayObject::setCacheAsBitmap);
    info.property("parent", &DisplayObject::parent);
    info.property("stage", &DisplayObject::stage);
    info.property("mouseX", &DisplayObject::mouseX);
    info.property("mouseY", &DisplayObject::mouseY);
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject()
{
    // The mask lists this object by bare pointer, so the entry must go now. The mask itself is
    // still alive, as `extras_` holds a reference to it until the members are destroyed. It is
    // flagged because it may have stopped being a mask.
    if (DisplayObject* mask = maskNode()) {
        std::erase(mask->extras_->masked, this);
        mask->flagForRepaint(PaintState::WHOLE);
    }
}

void DisplayObject::setX(double x)
{
    setPlacement(x_, x);
}

void DisplayObject::setY(double y)
{
    setPlacement(y_, y);
}

void DisplayObject::setScaleX(double scale)
{
    setPlacement(scaleX_, scale);
}

void DisplayObject::setScaleY(double scale)
{
    setPlacement(scaleY_, scale);
}

void DisplayObject::setRotation(double degrees)
{
    setPlacement(rotation_, withinHalfTurn(degrees));
}

// `member` is one of this object's own placement fields. It keeps the value as given, even NaN,
// while the matrix takes 0 in place of anything not finite. The matrix is built anew as scale,
// then rotation, then position, so the position is neither scaled nor turned. The object's bounds
// in its own space stay valid; only its ancestors' are forgotten.
void DisplayObject::setPlacement(double& member, double value)
{
    if (member == value)
        return;
    member = value;
    matrix_ = Matrix::scaling(finiteOrZero(scaleX_), finiteOrZero(scaleY_));
    if (rotation_ != 0)
        matrix_.rotate(toRadians(finiteOrZero(rotation_)));
    matrix_.tx = finiteOrZero(x_);
    matrix_.ty = finiteOrZero(y_);
    noteChange(PaintState::WHOLE, Reshaped::InParent);
}

void DisplayObject::setAlpha(double alpha)
{
    if (alpha_ == alpha)
        return;
    alpha_ = alpha;
    flagForRepaint(PaintState::WHOLE);
}

void DisplayObject::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    // Only a visible object's changes are passed up.
    visible_ = true;
    flagForRepaint(PaintState::WHOLE);
    // Set last, so that both hiding and showing reach the ancestors. Bounds are not touched,
    // because hidden children count in them.
    visible_ = visible;
}

ColorTransform DisplayObject::colorTransform() const
{
    ColorTransform transform = extras_ && extras_->tint ? *extras_->tint : ColorTransform();
    // `alpha_` is the one true opacity; the multiplier inside a stored tint may be out of date
    // after `setAlpha`.
    transform.alphaMultiplier = alpha_;
    return transform;
}

void DisplayObject::setColorTransform(const ColorTransform& transform)
{
    if (transform == colorTransform())
        return;
    alpha_ = transform.alphaMultiplier;
    extras().tint = transform.onlyFades() ? std::nullopt : std::optional(transform);
    flagForRepaint(PaintState::WHOLE);
}

Ref<DisplayObject> DisplayObject::mask() const
{
    return maskNode();
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask)
{
    if (mask == maskNode())
        return;
    // Runs before anything is altered, so a refused mask leaves the old one in place. An empty
    // mask matches no holder and passes.
    for (const DisplayObject* holder = this; holder; holder = holder->parent_) {
        if (holder == mask.get())
            throw std::invalid_argument("an object cannot be masked by itself or by a container it is in");
    }
    // The old mask must be unlinked before `extras().mask` is overwritten, since that may drop the
    // last reference to it.
    if (DisplayObject* previous = maskNode()) {
        std::erase(previous->extras_->masked, this);
        previous->flagForRepaint(PaintState::WHOLE);
    }
    extras().mask = mask;
    if (mask) {
        mask->extras().masked.push_back(this);
        mask->flagForRepaint(PaintState::WHOLE);
    }
    flagForRepaint(PaintState::WHOLE);
}

DisplayObject::Extras& DisplayObject::extras()
{
    if (!extras_) {
        refuseOnBand("gives a display object its extras");
        extras_ = std::make_unique<Extras>();
    }
    return *extras_;
}

Ref<DisplayObjectContainer> DisplayObject::parent() const
{
    return static_cast<DisplayObjectContainer*>(parent_);
}

Ref<EventDispatcher> DisplayObject::eventParent() const
{
    return parent_;
}

const DisplayObject& DisplayObject::topmost() const
{
    const DisplayObject* node = this;
    while (node->parent_)
        node = node->parent_;
    return *node;
}

Ref<Stage> DisplayObject::stage() const
{
    return as<Stage>(&topmost());
}

Ref<DisplayObject> DisplayObject::root() const
{
    if (!stage())
        return nullptr;
    // Stops at the node whose parent has no parent, which is the stage's direct child. Called on
    // the stage, it gives the stage itself.
    const DisplayObject* node = this;
    while (node->parent_ && node->parent_->parent_)
        node = node->parent_;
    return as<DisplayObject>(node);
}

void DisplayObject::removeFromParent()
{
    if (parent_)
        parent()->removeChild(this);
}

double DisplayObject::mouseX() const
{
    return globalToLocal(pointerOnStage(*this)).x;
}

double DisplayObject::mouseY() const
{
    return globalToLocal(pointerOnStage(*this)).y;
}

void DisplayObject::invalidateContent()
{
    // A drawing tells the renderer by itself how much of it is new.
    if (!drawing())
        paint_.record.reset();
    noteChange(PaintState::CONTENT, Reshaped::Inside);
}

void DisplayObject::noteChange(PaintState::Change change, Reshaped reshaped)
{
    refuseOnBand("changes a display object");
    // A change inside starts with this object's own bounds, a change of placement with its
    // parent's. Unlike the repaint flags, this does not stop at hidden objects, because their
    // bounds still count.
    for (DisplayObject* node = reshaped == Reshaped::Inside ? this : parent_; node; node = node->parent_)
        node->boundsKnown_ = false;
    flagForRepaint(change);
}

// Marks this object with `change` and its ancestors with `BELOW`, up to and including the first
// hidden one. If a child in a group moves, the child gets `WHOLE` and the group `BELOW`.
void DisplayObject::flagForRepaint(PaintState::Change change)
{
    refuseOnBand("flags a display object for repainting");
    for (DisplayObject* node = this; node; node = node->parent_, change = PaintState::BELOW) {
        const bool wasClean = node->paint_.changes == 0;
        node->paint_.changes |= change;
        if (Extras* extras = node->extras_.get()) {
            if (wasClean && extras->onFirstChange)
                extras->onFirstChange();
            // Done before the visibility test, so a hidden mask still repaints what it masks.
            // Skipping objects already marked `WHOLE` also ends the recursion when two objects
            // mask each other.
            for (DisplayObject* masked : extras->masked) {
                if (!(masked->paint_.changes & PaintState::WHOLE))
                    masked->flagForRepaint(PaintState::WHOLE);
            }
        }
        if (!node->visible_)
            return;
    }
}

} // namespace velmora
