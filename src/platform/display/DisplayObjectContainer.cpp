/*
 * Keeps a parent's ordered children consistent while event listeners run in the middle of a
 * change. Adding takes the object out of its old parent, links it here and then sends the events;
 * removing sends them while the link still stands and detaches last. A listener may itself add,
 * move or remove objects, so parent links and counts are read again after a dispatch. The list and
 * a child's `parent_` must change together.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/HitTester.h"
#include "platform/display/Stage.h"
#include "platform/time/Scheduler.h"

#include <algorithm>

namespace velmora {

namespace {

// `highest` is inclusive. Lookups pass the count less one, so an empty container gives -1 and
// refuses any index.
std::size_t checkedIndex(int index, int highest)
{
    if (index < 0 || index > highest)
        throw std::out_of_range("child index " + std::to_string(index) + " is out of range");
    return static_cast<std::size_t>(index);
}

void dispatchBubbling(DisplayObject& object, EventType<Event> type)
{
    object.dispatchEvent(make<Event>(type, true));
}

} // namespace

DESCRIBE(DisplayObjectContainer)
{
    info.property("mouseChildren", &DisplayObjectContainer::mouseChildren, &DisplayObjectContainer::setMouseChildren);
    info.property("numChildren", &DisplayObjectContainer::numChildren);
}

DisplayObjectContainer::~DisplayObjectContainer()
{
    // A child still held elsewhere outlives the container and would otherwise point to freed
    // memory.
    for (DisplayObject* child : children_.inOrder())
        child->parent_ = nullptr;
}

void DisplayObjectContainer::addChild(const Ref<DisplayObject>& child)
{
    addChildAt(child, numChildren());
}

void DisplayObjectContainer::addChildAt(const Ref<DisplayObject>& child, int index)
{
    // Listeners may change the caller's reference, and drop this container.
    const Ref<DisplayObject> node = child;
    const Ref<DisplayObjectContainer> self = this;
    // Checked before anything changes, so a bad index leaves both parents as they were. Being on
    // top is kept as a fact, not a number, because listeners may change the count before the
    // insertion.
    const bool onTop = checkedIndex(index, numChildren()) == children_.size();
    if (node->parent_ == this) {
        // The list does not grow here: with three children, adding one of them again asks for
        // index 3 and gets 2.
        setChildIndex(node, std::min(index, numChildren() - 1));
        return;
    }
    for (const DisplayObject* holder = this; holder; holder = holder->parent_) {
        if (holder == node.get())
            throw std::invalid_argument("an object cannot be put inside itself");
    }

    node->removeFromParent();
    // A node that has a parent even now is cut loose without further events, so that it does not
    // stand in two lists.
    if (node->parent_)
        node->parent()->detach(*node);
    children_.insert(*node, onTop ? children_.size() : std::min(static_cast<std::size_t>(index), children_.size()));
    node->parent_ = this;
    node->noteChange(PaintState::WHOLE, Reshaped::InParent);

    dispatchBubbling(*node, Event::ADDED);
    if (node->stage())
        announceStage(*node, true);
}

void DisplayObjectContainer::removeChild(const Ref<DisplayObject>& child)
{
    const Ref<DisplayObject> node = &ownChild(child);
    const Ref<DisplayObjectContainer> self = this;
    keepUntilTurnEnds(node);
    // The flag stays up until `detach`, so a removal called from a REMOVED listener sends no
    // second event but still completes.
    if (!std::exchange(node->leavingParent_, true))
        dispatchBubbling(*node, Event::REMOVED);
    // A listener may have removed or moved the child already.
    if (node->parent_ == this && stage())
        announceStage(*node, false);
    if (node->parent_ == this)
        detach(*node);
}

void DisplayObjectContainer::detach(DisplayObject& child)
{
    child.parent_ = nullptr;
    child.leavingParent_ = false;
    // The container takes over the child's paint box, since the child can no longer be reached
    // from here. Emptying it keeps the area from being handed over twice.
    paint_.vacated = paint_.vacated.united(std::exchange(child.paint_.box, {}));
    child.flagForRepaint(PaintState::WHOLE);
    children_.erase(child);
    noteChange(PaintState::BELOW, Reshaped::Inside);
}

/// Tells the object and then its descendants, each once however the listeners rearrange them.
void DisplayObjectContainer::announceStage(DisplayObject& object, bool onStage)
{
    // The state flips before the dispatch, so a listener that sets off the same announcement again
    // finds nothing to send.
    if (std::exchange(object.announcedOnStage_, onStage) != onStage) {
        const EventType<Event> type = onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE;
        if (object.hasEventListener(type))
            object.dispatchEvent(type);
    }
    const std::span<DisplayObject* const> nodes = object.childNodes();
    for (const Ref<DisplayObject>& child : std::vector<Ref<DisplayObject>>(nodes.begin(), nodes.end())) {
        // Skips a child that has moved away, and stops when a listener has flipped the object's
        // own state back.
        if (child->parent_ == &object && object.announcedOnStage_ == onStage)
            announceStage(*child, onStage);
    }
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index)
{
    const Ref<DisplayObject> child = getChildAt(index);
    removeChild(child);
    return child;
}

void DisplayObjectContainer::removeChildren()
{
    for (const Ref<DisplayObject>& child : children()) {
        if (child->parent_ == this)
            removeChild(child);
    }
}

std::vector<Ref<DisplayObject>> DisplayObjectContainer::children() const
{
    return {children_.inOrder().begin(), children_.inOrder().end()};
}

Ref<DisplayObject> DisplayObjectContainer::getChildAt(int index) const
{
    return children_.inOrder()[checkedIndex(index, numChildren() - 1)];
}

Ref<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const
{
    for (DisplayObject* child : children_.inOrder()) {
        if (child->name() == name)
            return child;
    }
    return nullptr;
}

DisplayObject& DisplayObjectContainer::ownChild(const Ref<DisplayObject>& child) const
{
    if (child->parent_ != this)
        throw std::invalid_argument(child->classInfo().name() + " is not a child of this " + classInfo().name());
    return *child;
}

int DisplayObjectContainer::getChildIndex(const Ref<DisplayObject>& child) const
{
    return static_cast<int>(children_.indexOf(ownChild(child)));
}

void DisplayObjectContainer::setChildIndex(const Ref<DisplayObject>& child, int index)
{
    if (getChildIndex(child) == index)
        return;
    children_.move(*child, checkedIndex(index, numChildren() - 1));
    child->flagForRepaint(PaintState::WHOLE);
}

void DisplayObjectContainer::raiseInTurn(std::span<const Ref<DisplayObject>> children)
{
    std::vector<DisplayObject*> raised;
    raised.reserve(children.size());
    for (const Ref<DisplayObject>& child : children) {
        if (child && child->parent_ == this)
            raised.push_back(child.get());
    }
    if (raised.empty())
        return;
    // A child already on top at its turn is not moved, and so not repainted, as with one raise at a time.
    std::vector<DisplayObject*> moved;
    for (std::size_t turn = 0; turn < raised.size(); ++turn) {
        // With A, B, C from the bottom, raising C and then A leaves C unmoved and repaints A
        // alone.
        const DisplayObject* top = turn > 0 ? raised[turn - 1] : children_.inOrder().back();
        if (raised[turn] != top)
            moved.push_back(raised[turn]);
    }
    children_.raiseInTurn(raised);
    for (DisplayObject* child : moved)
        child->flagForRepaint(PaintState::WHOLE);
}

void DisplayObjectContainer::swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second)
{
    const int firstIndex = getChildIndex(first);
    // The second index is read before the first move and again after it, because the move shifts
    // what lies between. In A B C D, swapping A and C gives B C A D, then C B A D.
    setChildIndex(first, getChildIndex(second));
    setChildIndex(second, firstIndex);
}

bool DisplayObjectContainer::contains(const Ref<DisplayObject>& object) const
{
    const DisplayObject* node = object.get();
    while (node && node != this)
        node = node->parent_;
    return node != nullptr;
}

Ref<InteractiveObject> DisplayObjectContainer::pointerTargetAt(Point stagePoint) const
{
    return as<InteractiveObject>(HitTester(stagePoint).target(*this));
}

} // namespace velmora
