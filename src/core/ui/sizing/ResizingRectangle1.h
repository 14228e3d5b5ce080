#pragma once

#include "core/ui/sizing/SelectionFrame.h"

namespace velmora {

class DragEvent;
class ResizingRectangleEvent;
class ThumbCircular1;
class ThumbResizing1;

/// A frame that, once selected, is resized by thumbs on its corners and edges and moved by its body. Dispatches
/// bubbling `ResizingRectangleEvent`s, and `Event::CHANGE` after a resize.
class ResizingRectangle1 : public SelectionFrame {
    REFLECTED(ResizingRectangle1, SelectionFrame)

public:
    /// Whether some resizing frame is watching for a release elsewhere.
    static bool listeningForBackgroundMouseUp();
    static void setListeningForBackgroundMouseUp(bool listening);
    /// The radius of a knob on this device.
    static int actualVisibleThumbRadius();

    void construct() override;
    const PropertyNames& instanceProperties() const override;
    void draw() override;
    void setIsSelected(bool selected) override;

    bool leftTopResizes() const { return leftTopResizes_; }
    void setLeftTopResizes(bool resizes) { leftTopResizes_ = resizes; }
    bool leftTopAlwaysVisible() const { return leftTopAlwaysVisible_; }
    void setLeftTopAlwaysVisible(bool always) { leftTopAlwaysVisible_ = always; }
    bool hideSizersAutomatically() const { return hideSizersAutomatically_; }
    void setHideSizersAutomatically(bool hide) { hideSizersAutomatically_ = hide; }
    /// Whether the four edge thumbs exist.
    bool allowSkewing() const { return allowSkewing_; }
    void setAllowSkewing(bool allow) { allowSkewing_ = allow; }
    bool allowMoving() const { return allowMoving_; }
    void setAllowMoving(bool allow) { allowMoving_ = allow; }
    double minDrawDimension() const { return minDrawDimension_; }
    void setMinDrawDimension(double size) { minDrawDimension_ = size; }
    double thumbRadius() const { return thumbRadius_; }
    void setThumbRadius(double radius) { thumbRadius_ = radius; }
    double visibleThumbRadiusPercent() const { return visibleThumbRadiusPercent_; }
    void setVisibleThumbRadiusPercent(double share) { visibleThumbRadiusPercent_ = share; }
    /// Where a release elsewhere is watched for; the stage unless set.
    Ref<DisplayObject> backgroundTarget() const { return backgroundTarget_; }
    void setBackgroundTarget(const Ref<DisplayObject>& target) { backgroundTarget_ = target; }

    bool atMinWidth() const { return atMinWidth_; }
    bool atMinHeight() const { return atMinHeight_; }
    bool thumbsShowing() const { return thumbsShowing_; }
    bool amResizing() const { return amResizing_; }
    bool amDragging() const { return amDragging_; }
    /// The thumb being dragged.
    Ref<ThumbResizing1> activeThumb() const { return activeThumb_; }
    /// Where the active thumb was pressed, in its own coordinates.
    double startDragMouseLocalX() const { return thumbPress_.x; }
    double startDragMouseLocalY() const { return thumbPress_.y; }
    /// Moves that point, so that the rest of the resize is measured from there.
    void setStartDragMouseLocal(Point press) { thumbPress_ = press; }
    /// The last resize step; positive grows the frame.
    double dx() const { return step_.x; }
    double dy() const { return step_.y; }

    /// The corners LT, LB, RT, RB, then the edges LM, CT, CB, RM; empty until the first drawing.
    const std::vector<Ref<ThumbResizing1>>& thumbArray() const { return thumbArray_; }
    Ref<ThumbResizing1> LT_Thumb() const { return thumbAt(Align::Left, VAlign::Top); }
    Ref<ThumbResizing1> LM_Thumb() const { return thumbAt(Align::Left, VAlign::Middle); }
    Ref<ThumbResizing1> LB_Thumb() const { return thumbAt(Align::Left, VAlign::Bottom); }
    Ref<ThumbResizing1> CT_Thumb() const { return thumbAt(Align::Centre, VAlign::Top); }
    Ref<ThumbResizing1> CB_Thumb() const { return thumbAt(Align::Centre, VAlign::Bottom); }
    Ref<ThumbResizing1> RT_Thumb() const { return thumbAt(Align::Right, VAlign::Top); }
    Ref<ThumbResizing1> RM_Thumb() const { return thumbAt(Align::Right, VAlign::Middle); }
    Ref<ThumbResizing1> RB_Thumb() const { return thumbAt(Align::Right, VAlign::Bottom); }

    /// On their corners; the thumb being dragged keeps the shift it had when its drag began.
    void placeThumbs();
    /// Moves a thumb off its corner by an offset measured on the stage, until the thumbs are next placed.
    void shiftThumb(const Ref<ThumbResizing1>& thumb, Point stageOffset);
    /// Puts every shifted thumb back on its corner, unless it is being dragged.
    void unshiftThumbs();
    /// The excluded thumb keeps its visibility and shows as the one being dragged.
    virtual void showThumbs(bool visible, const Ref<ThumbCircular1>& excluded = nullptr);
    /// The free width and height between the corner knobs, on the stage.
    Point getGlobalDimensions() const;

    void mouseDownHandler(MouseEvent& event) override;
    virtual void broadcastStartDrag(MouseEvent& event);
    /// Every move while the body is pressed.
    virtual void mouseMoveHandler(MouseEvent& event);
    bool mouseUpHandler(MouseEvent& event) override;
    void setupStageListener() override;
    void removeStageListener() override;
    void stageMouseUpHandler(MouseEvent& event) override;
    void removedHandler() override;

    virtual void dragStartHandler(DragEvent& event);
    virtual void dragMoveHandler(DragEvent& event);
    virtual bool dragEndHandler(DragEvent& event);
    /// One resize step, which brings the point of the thumb that was pressed back under the pointer.
    virtual void adjustByPosition(const Ref<ThumbResizing1>& thumb, double pressX, double pressY);
    virtual bool haveWiggleRoom() const;
    virtual void enforceDimensionRules();

protected:
    /// What a `ResizingRectangleEvent` says of the frame.
    struct Activity {
        bool selected = true;
        bool resizing = false;
        bool rotating = false;
    };

    void broadcast(EventType<ResizingRectangleEvent> type, Activity activity);
    /// Whether a release on the thumb leaves the frame selected.
    virtual bool ownsThumb(const Ref<ThumbCircular1>& thumb) const;
    /// The scale that makes a handle its normal size inside a scaled grandparent.
    double handleScale() const;

private:
    Ref<ThumbResizing1> thumbAt(Align align, VAlign vAlign) const;
    void createThumbs();
    void placeScaledThumb(const Ref<ThumbResizing1>& thumb, double scale);
    void resizeBy(const ThumbResizing1& thumb, Point change);
    void stopFollowingBody();

    bool leftTopResizes_ = true;
    bool leftTopAlwaysVisible_ = false;
    bool hideSizersAutomatically_ = true;
    bool allowSkewing_ = true;
    bool allowMoving_ = true;
    double minDrawDimension_ = 61;
    double thumbRadius_ = 0;
    double visibleThumbRadiusPercent_ = 12.0 / 15;
    Weak<DisplayObject> backgroundTarget_;

    bool atMinWidth_ = false;
    bool atMinHeight_ = false;
    bool thumbsShowing_ = true;
    bool amResizing_ = false;
    bool amDragging_ = false;
    std::vector<Ref<ThumbResizing1>> thumbArray_;
    /// How far each thumb, in the order of the array, lies off its corner in the frame's space.
    std::vector<Point> thumbShifts_;
    Ref<ThumbResizing1> activeThumb_;
    Point thumbPress_{NaN, NaN};
    Point step_{NaN, NaN};
};

} // namespace velmora
