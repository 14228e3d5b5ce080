/*
 * Checks how a container's child list behaves: which notices go out when children come and go, how
 * indexes stay right, how long a removed child lives, and what is refused. The notice tests build
 * small trees under the fixture's stage and compare a shared text log that listeners fill. The two
 * randomized tests apply each change both to a real container and to a simpler counterpart, a
 * vector or a second list, and compare the two after each step or round.
 */
#include "tests/support/Boxes.h"
#include "tests/support/StageTest.h"

#include <algorithm>
#include <random>

namespace velmora {
namespace {

using testing::ElementsAre;

class DisplayListTest : public StageTest {
protected:
    /// A sprite whose comings and goings are written to `log`, with "!" when it could reach the stage.
    Ref<Sprite> logged(const std::string& name)
    {
        // The lambda copies `name` because it runs long after this call has returned. The "!" is
        // worked out while the event is being delivered, so it shows whether the stage could be
        // reached at that moment.
        const auto sprite = make<Sprite>();
        for (const auto type : {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
            sprite->addEventListener(type, sprite, [this, name](Event& event) {
                log.push_back(name + " " + event.type() + (event.currentTarget<Sprite>()->stage() ? "!" : ""));
            });
        }
        return sprite;
    }

    std::vector<std::string> log;
};

TEST_F(DisplayListTest, StageNoticesReachDescendantsWhileTheStageIsReachable)
{
    const auto outer = logged("outer");
    const auto inner = logged("inner");
    outer->addChild(inner);
    // "outer added" is not about outer being added: inner's ADDED event bubbles, so outer's
    // listener hears it too. The exchange empties the log, so each expectation sees just the
    // notices since the previous one.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("inner added", "outer added"));

    stage()->addChild(outer);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("outer added!", "outer addedToStage!", "inner addedToStage!"));

    // A second child puts outer below the top, so adding outer again has to move it from index 0
    // to 1. A move within the same parent announces nothing.
    add<Sprite>();
    stage()->addChild(outer);
    EXPECT_EQ(stage()->getChildIndex(outer), 1);
    EXPECT_THAT(log, ElementsAre());

    stage()->removeChild(outer);
    // The "!" on all three shows that removal is announced before the link to the stage is cut;
    // the next line shows that it is cut once the call returns.
    EXPECT_THAT(log, ElementsAre("outer removed!", "outer removedFromStage!", "inner removedFromStage!"));
    EXPECT_FALSE(inner->stage());
}

TEST_F(DisplayListTest, ListenersMayRearrangeTheListBeingAnnounced)
{
    const auto outer = make<Sprite>();
    const auto late = logged("late");
    // late joins while outer's own arrival is still being announced. It must hear of the stage
    // exactly once, not again from the announcement already under way.
    outer->addEventListener(Event::ADDED_TO_STAGE, outer, [&] { outer->addChild(late); });
    // Both removal listeners remove an object that is already on its way out, so removal has to
    // cope with being re-entered without announcing twice.
    outer->addEventListener(Event::REMOVED_FROM_STAGE, outer, [&] { outer->removeFromParent(); });
    late->addEventListener(Event::REMOVED_FROM_STAGE, late, [&] { late->removeFromParent(); });

    stage()->addChild(outer);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late addedToStage!"), 1);
    stage()->removeChild(outer);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late removedFromStage!"), 1);
    EXPECT_EQ(stage()->numChildren(), 0);
    EXPECT_EQ(outer->numChildren(), 0);
}

TEST_F(DisplayListTest, ARemovedChildLivesUntilTheTurnEndsAndAMovedOneKeepsItsPlace)
{
    // A weak reference, so that after the removal below nothing in the test keeps the child alive.
    const Weak<Sprite> child = addBox(stage(), {10, 20, 5, 5});
    const auto other = addBox(stage(), {100, 100, 5, 5});
    other->addChild(child);
    // Moving to another parent keeps the child's own x and y: 10 + 100 = 110 and 20 + 100 = 120.
    EXPECT_EQ(child->localToGlobal({}), (Point{110, 120}));

    other->removeChild(child);
    EXPECT_TRUE(child);
    Scheduler::instance().endTurn();
    EXPECT_FALSE(child);
}

TEST_F(DisplayListTest, IndexesFollowAnyRunOfChanges)
{
    const auto parent = make<Sprite>();
    std::vector<Ref<DisplayObject>> model;
    // Left at its default seed, the generator gives the same sequence on every run, so a failing
    // step can be repeated.
    std::mt19937 random;
    // The limit must not be zero. The random part starts with the 60 children that the first steps
    // inserted.
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    for (int step = 0; step < 600; ++step) {
        // The first steps wear out the room between two neighbours.
        const int kind = step < 60 ? 0 : below(4);
        // Step 0 inserts at 0 and steps 1 to 59 at 1, so each new child lands between the first
        // child and the one inserted just before it.
        const int at = step < 60 ? std::min(step, 1) : below(model.size());
        if (kind == 0) {
            parent->addChildAt(*model.insert(model.begin() + at, make<Sprite>()), at);
        } else if (kind == 1) {
            EXPECT_EQ(parent->removeChildAt(at), model[at]);
            model.erase(model.begin() + at);
        } else if (const int to = below(model.size()); kind == 2) {
            parent->swapChildren(model[at], model[to]);
            std::swap(model[at], model[to]);
        } else {
            // A copy of the reference is needed, since erasing the entry would otherwise leave
            // nothing to insert. The target index counts after the removal: moving 0 to 2 in [a,
            // b, c] gives [b, c], then [b, c, a].
            const Ref<DisplayObject> moved = model[at];
            parent->setChildIndex(moved, to);
            model.erase(model.begin() + at);
            model.insert(model.begin() + to, moved);
        }
        ASSERT_EQ(parent->children(), model);
        for (int i = 0; i < std::ssize(model); ++i)
            ASSERT_EQ(parent->getChildIndex(model[i]), i);
    }
}

TEST_F(DisplayListTest, RaisingInTurnOrdersAsRaisingOneAtATime)
{
    // Twins share a name: each raise of a child of one list is done one at a time to its twin in the other.
    const auto together = make<Sprite>();
    // The twins are different sprites, so the lists can be compared only through their names, "0"
    // to "39".
    const auto oneByOne = make<Sprite>();
    for (int i = 0; i < 40; ++i) {
        for (const auto& list : {together, oneByOne}) {
            list->addChild(make<Sprite>());
            list->getChildAt(i)->setName(std::to_string(i));
        }
    }
    const auto names = [](const Ref<Sprite>& list) {
        std::vector<std::string> order;
        for (const Ref<DisplayObject>& child : list->children())
            order.push_back(child->name());
        return order;
    };
    const auto stranger = make<Sprite>();
    std::mt19937 random;
    for (int round = 0; round < 50; ++round) {
        // Some raised twice, the top one raised first, and one that is no child at all.
        std::vector<Ref<DisplayObject>> raised{together->getChildAt(39), stranger};
        // Up to 11 further picks, with repeats possible. They are all taken before anything is
        // raised, so they refer to the order at the start of the round.
        for (int count = static_cast<int>(random() % 12); count > 0; --count)
            raised.push_back(together->getChildAt(static_cast<int>(random() % 40)));
        together->raiseInTurn(raised);
        // Adding a child that is already in the list moves it to the top, so its last mention
        // decides: raising A, B, A leaves B below A.
        for (const Ref<DisplayObject>& child : raised) {
            if (child != stranger)
                oneByOne->addChild(oneByOne->getChildByName(child->name()));
        }
        ASSERT_EQ(names(together), names(oneByOne)) << "round " << round;
        for (int i = 0; i < 40; ++i)
            ASSERT_EQ(together->getChildIndex(together->getChildAt(i)), i);
        ASSERT_EQ(stranger->parent(), nullptr);
    }
    const auto late = make<Sprite>();
    // An ordinary insertion must still find the right place after all those raises, and push the
    // child that was at 17 up to 18.
    together->addChildAt(late, 17);
    EXPECT_EQ(together->getChildIndex(late), 17);
    EXPECT_EQ(together->getChildIndex(together->getChildAt(18)), 18);
}

TEST_F(DisplayListTest, MisuseThrowsAndChangesNothing)
{
    const auto outer = add<Sprite>();
    const auto inner = addBox(outer, {});
    // The refusals cover an ancestor put inside its own descendant, an ancestor used as a mask, a
    // grandchild removed as if it were a direct child, indexes just outside the list, and a null
    // child.
    EXPECT_THROW(inner->addChild(outer), std::invalid_argument);
    EXPECT_THROW(inner->setMask(outer), std::invalid_argument);
    EXPECT_THROW(stage()->removeChild(inner), std::invalid_argument);
    EXPECT_THROW(outer->getChildAt(1), std::out_of_range);
    EXPECT_THROW(outer->setChildIndex(inner, -1), std::out_of_range);
    EXPECT_THROW(outer->addChild(nullptr), EmptyReference);
    // The tree is unchanged after all the refusals. The root of an object on the stage is the
    // stage's child above it, not the stage itself.
    EXPECT_EQ(inner->root(), outer);
}

} // namespace
} // namespace velmora
