#include "tests/support/KitTestApp.h"

namespace velmora {
namespace {

TEST_F(KitTest, StartsAndRecordsTheInitialState)
{
    EXPECT_EQ(app->descriptions(), std::vector<std::string>{App_History::INITIAL_STATE});
}

} // namespace
} // namespace velmora
