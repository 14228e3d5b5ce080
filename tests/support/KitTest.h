#pragma once

#include "tests/support/KitTestApp.h"
#include "tests/support/StageTest.h"

namespace velmora {

/// A fixture with a started `Root` in `app`.
template <class Root = KitTestApp>
class KitTestOf : public StageTest {
protected:
    void SetUp() override { startApp(); }

    /// Begins a new run.
    void startApp(const TestStageOptions& options = {}, const std::function<void(App_Settings&)>& configure = nullptr)
    {
        restart(options);
        app = make<Root>();
        app->start(*this, configure);
    }

    Weak<Root> app;
};

using KitTest = KitTestOf<>;

} // namespace velmora
