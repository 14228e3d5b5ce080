#pragma once

#include "platform/testing/TestStage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {

/// A fixture that is a test stage: its tests call `click`, `advance`, `pixel` and the rest directly.
class StageTest : public testing::Test, public TestStage {
protected:
    using TestStage::TestStage;
};

} // namespace velmora
