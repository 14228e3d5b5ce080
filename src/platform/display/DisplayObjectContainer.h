#pragma once

#include "platform/display/ChildList.h"
#include "platform/display/InteractiveObject.h"

#include <functional>

namespace velmora {

/// A display object with children, index 0 at the bottom. An index out of range, or a child that is not one, throws.
class DisplayObjectContainer : public InteractiveObject {
    REFLECTED(DisplayObjectContainer, InteractiveObject)

public:
    ~DisplayObjectContainer() override;

    /// Puts the child on top, taking it from any other parent; a child of this container is only raised.
    void addChild(const Ref<DisplayObject>& child);
    void addChildAt(const Ref<DisplayObject>& child, int index);
    /// The child lives at least until the present turn of the event loop ends.
    void removeChild(const Ref<DisplayObject>& child);
    Ref<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// A copy, bottom first, so a loop over it may add and remove children.
    std::vector<Ref<DisplayObject>> children() const;
    Ref<DisplayObject> getChildAt(int index) const;
    /// The lowest child of that name, or empty.
    Ref<DisplayObject> getChildByName(std::string_view name) const;
    int getChildIndex(const Ref<DisplayObject>& child) const;
    void setChildIndex(const Ref<DisplayObject>& child, int index);
    /// Raises each of the children to the top in turn, as adding each again would, but reorders the list once, where
    /// raising thousands one by one shifts the list each time. Those that are no longer children are passed over.
    void raiseInTurn(std::span<const Ref<DisplayObject>> children);
    void swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second);
    /// Whether the object is this container or lies anywhere inside it; false for an empty reference.
    bool contains(const Ref<DisplayObject>& object) const;

    /// When off, the container answers the pointer for all its children.
    bool mouseChildren() const { return mouseChildren_; }
    virtual void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

    /// The object, this one or a descendant, that takes pointer input at the stage point; empty when none does.
    Ref<InteractiveObject> pointerTargetAt(Point stagePoint) const;
    /// Where the filter answers false, neither the container nor its children take the pointer, which goes on to
    /// what lies below as if nothing were drawn there.
    using PointerFilter = std::function<bool(Point stagePoint)>;
    void setPointerFilter(PointerFilter filter) { pointerFilter_ = std::move(filter); }
    bool takesPointerAt(Point stagePoint) const { return !pointerFilter_ || pointerFilter_(stagePoint); }

private:
    std::span<DisplayObject* const> childNodes() const override { return children_.inOrder(); }

    DisplayObject& ownChild(const Ref<DisplayObject>& child) const;
    void detach(DisplayObject& child);
    static void announceStage(DisplayObject& object, bool onStage);

    ChildList children_;
    PointerFilter pointerFilter_;
    bool mouseChildren_ = true;
};

} // namespace velmora
