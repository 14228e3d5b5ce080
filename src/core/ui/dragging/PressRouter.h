#pragma once

#include "platform/object/Ref.h"

#include <unordered_map>

namespace velmora {

class DisplayObjectContainer;
class DragController;
class MouseEvent;

/// Listens once on each parent for all the drag controllers of its children, so that a press, and adding or removing
/// a controller, cost the same among thousands of siblings as among two.
class PressRouter : public Object {
public:
    static Ref<PressRouter> instance();

    /// Presses on the dragger go to the controller when they reach that parent.
    void add(const Object* dragger, const Ref<DisplayObjectContainer>& parent, DragController* controller);
    void remove(const Object* dragger, const DragController* controller);

private:
    /// A controller that takes the presses on a dragger, and the parent that it hears them on.
    struct Route {
        Weak<DisplayObjectContainer> parent;
        Weak<DragController> controller;
    };

    void handlePress(MouseEvent& event);

    std::unordered_map<const Object*, std::vector<Route>> routes_;
};

} // namespace velmora
