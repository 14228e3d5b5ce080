#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/geom/ColorTransform.h"
#include "platform/geom/Matrix.h"
#include "platform/render/PaintState.h"

class QPainter;

namespace velmora {

class DisplayObjectContainer;
class Drawing;
class InteractiveObject;
class Stage;

/// Anything that has a place on the display list. Dispatches `Event::ADDED` and `REMOVED`, which bubble, and
/// `ADDED_TO_STAGE` and `REMOVED_FROM_STAGE`.
class DisplayObject : public EventDispatcher {
    REFLECTED(DisplayObject, EventDispatcher)

public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return x_; }
    virtual void setX(double x);
    double y() const { return y_; }
    virtual void setY(double y);
    double scaleX() const { return scaleX_; }
    virtual void setScaleX(double scale);
    double scaleY() const { return scaleY_; }
    virtual void setScaleY(double scale);
    /// In degrees, clockwise; reads back between -180 and 180.
    double rotation() const { return rotation_; }
    virtual void setRotation(double degrees);
    /// The size of the bounds in the parent's space. Writing it sets the scale, unless there is nothing to scale.
    virtual double width() const;
    virtual void setWidth(double width);
    virtual double height() const;
    virtual void setHeight(double height);

    double alpha() const { return alpha_; }
    virtual void setAlpha(double alpha);
    virtual bool visible() const { return visible_; }
    virtual void setVisible(bool visible);
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    /// Its alpha multiplier is the object's `alpha`.
    ColorTransform colorTransform() const;
    void setColorTransform(const ColorTransform& transform);
    /// The object shows, and is hit, only inside the mask's fills. A mask is itself neither shown nor hit, may be
    /// hidden and may serve several objects. One that has no parent is placed as a sibling of the object would be.
    Ref<DisplayObject> mask() const;
    void setMask(const Ref<DisplayObject>& mask);
    /// A hint that the drawing is worth keeping as pixels however simple it is.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool cache) { cacheAsBitmap_ = cache; }

    Ref<DisplayObjectContainer> parent() const;
    /// Empty while the object is not on the stage.
    Ref<Stage> stage() const;
    /// The ancestor, or the object itself, that lies directly on the stage; empty off the stage.
    Ref<DisplayObject> root() const;
    /// Does nothing when there is no parent.
    void removeFromParent();

    /// From the object's space to its parent's, and to the stage's.
    const Matrix& matrix() const { return matrix_; }
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;
    /// The pointer in the object's own space.
    double mouseX() const;
    double mouseY() const;

    /// The box round everything drawn, strokes and hidden children included, in the space of `space` (the object's
    /// own when that is empty). All zero when nothing is drawn.
    Rectangle getBounds(const DisplayObject* space) const;
    Rectangle getBounds(const Ref<DisplayObject>& space) const { return getBounds(space.get()); }
    /// The same without the strokes' thickness.
    Rectangle getRect(const DisplayObject* space) const;
    Rectangle getRect(const Ref<DisplayObject>& space) const { return getRect(space.get()); }

    /// Whether the two bounding boxes meet on the stage; touching counts.
    bool hitTestObject(const Ref<DisplayObject>& other) const;
    /// Whether the stage point is in the bounding box or, with `shapeFlag`, on something drawn and not hidden.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;

protected:
    // An object's own content, which lies beneath its children, is a drawing or else whatever the next three hooks
    // measure, hit and paint. All are in the object's own space.
    virtual const Drawing* drawing() const { return nullptr; }
    /// Nothing when there is no content.
    virtual std::optional<Rectangle> contentBounds() const { return std::nullopt; }
    /// By default, whether the point is in `contentBounds`.
    virtual bool contentContains(Point point) const;
    /// Paints within `contentBounds`. Transform, opacity and tint are seen to, and the result is kept until
    /// `invalidateContent`.
    virtual void paintContent(QPainter&) const {}
    /// To be called whenever the look or the bounds of the content change.
    void invalidateContent();

    Ref<EventDispatcher> eventParent() const override;
    /// The stage, or the top of the tree that the object is in, reached without taking a reference.
    const DisplayObject& topmost() const;

private:
    friend class ChildList;
    friend class DamageCollector;
    friend class DisplayObjectContainer;
    friend class Graphics;
    friend class HitTester;
    friend class Renderer;
    friend class ScenePainter;

    enum class Strokes { Included, LeftOut };
    enum class Reshaped { InParent, Inside };

    /// What few objects have.
    struct Extras {
        std::optional<ColorTransform> tint;
        Ref<DisplayObject> mask;
        std::vector<DisplayObject*> masked;
        std::function<void()> onFirstChange;
    };

    /// Bottom first.
    virtual std::span<DisplayObject* const> childNodes() const { return {}; }

    Extras& extras();
    DisplayObject* maskNode() const { return extras_ ? extras_->mask.get() : nullptr; }
    bool isMask() const { return extras_ && !extras_->masked.empty(); }
    /// From the mask's space to this object's parent's.
    Matrix maskMatrix() const;
    Matrix matrixTo(const DisplayObject* space) const;

    const std::optional<Rectangle>& localBounds() const;
    std::optional<Rectangle> measure(const Matrix& toSpace, Strokes strokes) const;
    std::optional<Rectangle> measureParts(const Matrix& toSpace, Strokes strokes) const;

    void setPlacement(double& member, double value);
    void noteChange(PaintState::Change change, Reshaped reshaped);
    void flagForRepaint(PaintState::Change change);

    mutable PaintState paint_;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    bool announcedOnStage_ = false;
    bool leavingParent_ = false;
    mutable bool boundsKnown_ = false;
    DisplayObject* parent_ = nullptr;
    std::unique_ptr<Extras> extras_;
    double alpha_ = 1;
    Matrix matrix_;
    mutable std::optional<Rectangle> localBounds_;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    std::int64_t depthKey_ = 0;
    std::size_t ownerSlot_ = 0;
    std::string name_;
};

} // namespace velmora
