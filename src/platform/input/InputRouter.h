#pragma once

#include "platform/input/KeyRouter.h"
#include "platform/input/PointerRouter.h"
#include "platform/input/TouchRouter.h"

namespace velmora {

/// The one way by which input reaches a stage, from the window and from the test stage alike.
class InputRouter {
public:
    explicit InputRouter(Stage& stage) : pointer(stage), keys(stage), touch(stage, pointer) {}

    /// Files dragged from another program are over the point; answers whether anything there would take them. A drag
    /// that holds no file is offered to nobody.
    bool dragFilesOver(Point point, const std::vector<std::string>& files);
    /// Drops them on whatever last accepted the drag; answers whether anything had.
    bool dropFiles(const std::vector<std::string>& files);
    /// The window can no longer follow the pointer or the fingers: whatever they held is let go where it last was.
    void losePointer();

    PointerRouter pointer;
    KeyRouter keys;
    TouchRouter touch;

private:
    Weak<InteractiveObject> dropReceiver_;
};

} // namespace velmora
