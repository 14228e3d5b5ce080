/*
 * Creates the toolkit's application before the window that depends on it, then opens that window.
 */
#include "platform/testing/TestWindow.h"

#include "platform/system/qt/QtApplication.h"
#include "platform/window/qt/StageWindow.h"

namespace velmora {

TestWindow::TestWindow(const Ref<Stage>& stage)
{
    ensureQtApplication();
    window_ = std::make_unique<StageWindow>(stage);
    window_->open(false, [] {});
}

// Defined here because the header only forward-declares `StageWindow`.
TestWindow::~TestWindow() = default;

} // namespace velmora
