#pragma once

#include "tests/support/HalvexTestTool.h"
#include "tests/support/StageTest.h"

namespace velmora {

/// A fixture whose test stage runs a started `HalvexTestTool` in `tool`.
class HalvexTest : public StageTest {
protected:
    void SetUp() override { startTool(); }

    void startTool(const TestStageOptions& options = {})
    {
        restart(options);
        tool = make<HalvexTestTool>();
        ASSERT_TRUE(HalvexTestTool::startUp(*this));
    }

    Weak<HalvexTestTool> tool;
};

} // namespace velmora
