#pragma once

#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "platform/geom/Rectangle.h"

#include <array>
#include <optional>

namespace velmora {

class App_MultiSelect;
class MouseEvent;
class Sprite;

/// Selects by a rectangle dragged over the workspace's background; a tap there deselects everything.
class App_MultiSelectBackground : public Object {
    REFLECTED(App_MultiSelectBackground, Object)

public:
    /// A handler of that class, this one or a subclass, for presses on the layer.
    static Ref<App_MultiSelectBackground> create(const Class* type, const Ref<App_MultiSelect>& multiSelector,
                                                 const Ref<Sprite>& backgroundLayer);

    Ref<App_MultiSelect> multiSelector() const { return multiSelector_; }
    Ref<Sprite> multiSelectBackgroundLayer() const { return multiSelectBackgroundLayer_; }

    /// In the background layer, where every gesture of the selection is measured.
    Point pointer() const;

    void enable();
    void disable();
    /// Abandons the gesture, if one is running, without a history entry.
    void removeLayerListeners();

    /// The frames of pictures hand their presses over to this.
    void onBackgroundMouseDown(MouseEvent& event);
    void mouseMoveBackgroundHandler();
    void mouseUpBackgroundHandler(MouseEvent& event);
    /// Ends a gesture that was no tap; what is selected afterwards is what gets recorded.
    virtual void completeMarqueeSelect(MouseEvent& event);

private:
    /// One gesture, from the press to the release.
    struct Marquee {
        /// The selection at the press is kept with Shift and dropped without.
        Ref<App_MultiSelectObjectsArray> kept;
        Ref<App_MultiSelectObjectsArray> dropped;
        int countBefore = 0;
        /// Objects taken in, less those let go again.
        int netCount = 0;
        bool draws = false;
        bool pastSlop = false;
        bool layerMouseEnabled = false;
        bool layerMouseChildren = false;
        /// The size of the rectangle as last drawn, from the press to the far corner.
        std::optional<Point> drawnSize;
    };

    void drawRectangle();
    /// Where the rectangle looks different when its far corner moves from `before` to `after`: the strips that its
    /// far edges move through. None when the corner crosses to another side of the press.
    static std::optional<std::array<Rectangle, 2>> changedStrips(Point before, Point after);
    void selectUnderRectangle();
    void takeIn(const Ref<App_Element>& element);
    void letGo(const Ref<App_Element>& element);
    Marquee endGesture();
    void settleSelection(MouseEvent& event);
    void record(const Marquee& marquee) const;

    Weak<App_MultiSelect> multiSelector_;
    Ref<Sprite> multiSelectBackgroundLayer_;
    bool enabled_ = false;
    std::optional<Marquee> marquee_;
};

} // namespace velmora
