#pragma once

#include "platform/object/Ref.h"

#include <memory>

namespace velmora {

class Stage;
class StageWindow;

/// Shows a stage in a window on the toolkit's offscreen screen, as the program shows its own: the window paints its
/// frames from the toolkit's event loop, the first as it is shown and each later one from a timer after a change. The
/// frames come while the loop runs, as in `waitUntil` (AsyncWork.h). For the thread checks, which must see that
/// painting as it runs in the program.
class TestWindow {
public:
    explicit TestWindow(const Ref<Stage>& stage);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

private:
    std::unique_ptr<StageWindow> window_;
};

} // namespace velmora
