#pragma once

#include "platform/object/Ref.h"

namespace velmora {

class DisplayObjectContainer;
class InteractiveObject;

/// Hands out the keyboard focus on the stage of a container; does nothing while that is off the stage.
class FocusManager : public Object {
public:
    explicit FocusManager(const Ref<DisplayObjectContainer>& container) : container_(container) {}

    Ref<InteractiveObject> getFocus() const;
    void setFocus(const Ref<InteractiveObject>& object);

private:
    Weak<DisplayObjectContainer> container_;
};

} // namespace velmora
