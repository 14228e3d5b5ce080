/*
 * Follows elements on their animated flight to the recycle bin, alone and in groups, by starting a
 * removal and moving the clock on past its end. The tests then compare what is left on the layer,
 * the sounds played, the history entries and whether input is allowed again. The waits of 1300ms
 * outlast the longest flight of 1200ms.
 */
#include "core/display/icons/RecycleBin1.h"
#include "platform/events/KeyCode.h"
#include "tests/apps/tools/halvex/WorkspaceFixture.h"

namespace velmora {
namespace {

class WorkspaceRecyclingTest : public WorkspaceTest {
protected:
    /// Where flights end, in the object layer.
    Point target() const
    {
        // The end point lies 10 pixels up and left of the button's origin; it passes through
        // global coordinates because the button does not sit in the object layer.
        const Ref<RecycleBin1> bin = tool->recycleArea()->recycle_btn();
        return space().objectLayer()->globalToLocal(bin->localToGlobal({-10, -10}));
    }

    const std::vector<std::string>& poofs() const { return services().speaker->played; }
};

TEST_F(WorkspaceRecyclingTest, AFlightLastsAMillisecondPerPixelFromAFifthOfASecondToAtMostOneAndAFifth)
{
    struct Case {
        double distance;
        Milliseconds duration;
    };
    // Duration is 200ms plus 1ms per pixel: 400 pixels give 600ms, 1500 would give 1700ms and are
    // held to 1200ms, and no distance leaves the 200ms.
    for (const Case& example : {Case{400, 600ms}, Case{1500, 1200ms}, Case{0, 200ms}}) {
        const auto element = tool->place(1, 1);
        element->setX(target().x - example.distance);
        element->setY(target().y);
        space().animatedRemoval(element, true);
        // Looks 20ms before and 20ms after the expected end, so a duration off by more than that
        // fails.
        advance(example.duration - 20ms);
        EXPECT_TRUE(element->parent()) << example.distance;
        advance(40ms);
        EXPECT_FALSE(element->parent()) << example.distance;
        EXPECT_TRUE(tool->allowInteraction());
    }
}

TEST_F(WorkspaceRecyclingTest, AGroupFliesTogetherWithOnePoofAndOneEntryInItsOrder)
{
    std::vector<Ref<App_Element>> group;
    for (int index = 0; index < 30; ++index)
        group.push_back(tool->place(index % 10, index / 10, index % 2 == 0));
    // Reversing makes the group's order differ from the order of placing, so the entry must keep
    // the order it was handed.
    std::ranges::reverse(group);
    // The flag does not hold back the entry of the removal itself, and it is off again once the
    // flight is over.
    tool->setSkipNextAddToHistory(true);
    space().animateGroupRemoval(group, true);
    EXPECT_FALSE(tool->allowInteraction());
    EXPECT_TRUE(tool->multiSelector()->multiSelectObjectsArray()->empty());
    EXPECT_EQ(tool->recycleArea()->recycle_btn()->scaleX(), 1);
    advance(1300ms);
    EXPECT_EQ(poofs(), std::vector<std::string>{"Poof"});
    EXPECT_TRUE(onLayer().empty());
    EXPECT_FALSE(tool->skipNextAddToHistory());
    ASSERT_EQ(tool->descriptions().back(), "recycle");
    const auto& altered = *tool->appHistory()->historyArray().back()->objectsAlteredArray;
    EXPECT_EQ(altered, group);
    EXPECT_EQ(space().currentObjectScaleX(), 1);
    for (const auto& element : group)
        EXPECT_DOUBLE_EQ(element->scaleX(), 0.5);
}

TEST_F(WorkspaceRecyclingTest, ASingleFlightIsSilentOnlyInABurstOfManyDeletions)
{
    // With 12 deletions expected a lone flight makes no sound; the group flight below poofs and
    // brings the count to 0, after which a lone flight is heard again.
    space().setNumberOfExpectedDeletions(12);
    space().animatedRemoval(tool->place(1, 1), true);
    advance(1300ms);
    EXPECT_TRUE(poofs().empty());

    space().animateGroupRemoval({tool->place(2, 2)}, true);
    advance(1300ms);
    EXPECT_EQ(space().numberOfExpectedDeletions(), 0);
    space().animatedRemoval(tool->place(3, 3), true);
    advance(1300ms);
    EXPECT_EQ(poofs().size(), 2u);
}

TEST_F(WorkspaceRecyclingTest, AnEmptyGroupChangesNothing)
{
    space().animateGroupRemoval({}, true);
    EXPECT_TRUE(tool->allowInteraction());
    advance(1300ms);
    EXPECT_EQ(tool->descriptions().back(), App_History::INITIAL_STATE);
}

TEST_F(WorkspaceRecyclingTest, AFlightThatRecordsNothingStillPoofsAndGivesInputBack)
{
    const auto entries = tool->descriptions().size();
    tool->setSkipNextAddToHistory(true);
    space().animatedRemoval(tool->place(1, 1), false);
    EXPECT_FALSE(tool->allowInteraction());
    advance(1300ms);
    EXPECT_EQ(tool->descriptions().size(), entries);
    EXPECT_EQ(poofs(), std::vector<std::string>{"Poof"});
    EXPECT_TRUE(tool->allowInteraction());
    EXPECT_FALSE(tool->skipNextAddToHistory());
    EXPECT_TRUE(onLayer().empty());
}

TEST_F(WorkspaceRecyclingTest, KeysDoNothingDuringAFlight)
{
    const auto flying = tool->place(1, 1);
    const auto staying = tool->place(4, 4, true);
    const double x = staying->x();
    space().animatedRemoval(flying, true);
    // At 50ms even the shortest flight, 200ms, is still under way, so the keys arrive in the
    // middle of it.
    advance(50ms);
    key(KeyCode::NUMBER_5);
    key(KeyCode::DELETE);
    key(KeyCode::RIGHT);
    EXPECT_EQ(tool->toolSettings()->multiplier(), 1);
    advance(1300ms);
    EXPECT_EQ(onLayer(), std::vector<Ref<Halvex_Element>>{staying});
    EXPECT_EQ(staying->x(), x) << "the selection was not moved";
    key(KeyCode::NUMBER_5);
    EXPECT_EQ(tool->toolSettings()->multiplier(), 5) << "keys work again once the flight is over";
}

} // namespace
} // namespace velmora
