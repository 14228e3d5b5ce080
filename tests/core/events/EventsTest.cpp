/*
 * Fires events on a rectangle inside a sprite and checks which reach a listener, what payload they
 * carry, how copies are made and how events print. The fixture records each event heard, so a test
 * first listens, then fires, then inspects the record. The same ground is covered for the classes
 * in the older namespace, which have to behave like the core ones apart from a few differences
 * pinned down here.
 */
#include "core/display/shapes/Rectangle1.h"
#include "core/events/CloneEvent.h"
#include "core/events/DragEvent.h"
#include "core/events/ListEvent.h"
#include "core/events/RectangleSelectableEvent.h"
#include "core/older/events/CloneEvent.h"
#include "core/older/events/DragEvent.h"
#include "core/older/events/kyEvent.h"
#include "platform/events/MouseEvent.h"
#include "tests/support/Logs.h"

namespace velmora {
namespace {

using older::kyEvent;
using older::kyState;

struct Events : testing::Test {
    template <class E>
    void listen(const Ref<EventDispatcher>& source, EventType<E> type)
    {
        // Keeping a Ref holds the event alive after dispatch, so a test can look at its fields
        // later. The listener is registered on behalf of the parent, whichever object is the
        // source.
        source->addEventListener(type, parent, [this](E& event) { heard.emplace_back(&event); });
    }

    // The parent has to be declared before the child, since members are initialised in order and
    // the child is created inside it.
    Ref<Sprite1> parent = make<Sprite1>();
    Ref<Rectangle1> child = DisplayObject1::create<Rectangle1>(parent, {{"x", 10}});
    std::vector<Ref<Event>> heard;
};

TEST_F(Events, OnlyThoseOfFramesAndPicturesBubble)
{
    listen(parent, ListEvent::ROW_CLICKED);
    listen(parent, RectangleSelectableEvent::IS_SELECTED);
    listen(parent, kyEvent::CHANGE);
    // All three are fired on the child while the listeners sit on the parent, so an event is heard
    // only if its type bubbles by default.
    Event1::fire(child, ListEvent::ROW_CLICKED);
    kyEvent::fire(child, kyEvent::CHANGE);
    Event1::fire(child, RectangleSelectableEvent::IS_SELECTED, {.selected = true, .rectangleSelectableTarget = child});

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->get("rectangleSelectableTarget"), child);
    EXPECT_TRUE(heard[0]->cancelable());
}

TEST_F(Events, ABagFillsOnlyFieldsThatItsValuesSuit)
{
    listen(child, RectangleSelectableEvent::IS_SELECTED);
    const auto type = RectangleSelectableEvent::IS_SELECTED;
    // The parent is a plain sprite and does not fit the field's rectangle type, so the field stays
    // empty. The false before the dispatcher means the event is built but not sent, which is why
    // only the second one is heard.
    const auto kept = Event1::createEvent(type, false, false, {{"rectangleSelectableTarget", parent}}, false, child);
    const auto sent = Event1::createEvent(type, false, false, {{"rectangleSelectableTarget", child}}, true, child);

    EXPECT_FALSE(kept->rectangleSelectableTarget);
    EXPECT_EQ(sent->rectangleSelectableTarget, child);
    EXPECT_EQ(heard, std::vector<Ref<Event>>{sent});
}

TEST_F(Events, ACopyCarriesTheListedPayloadWithTheBagOverIt)
{
    const auto drag = Event1::prepare(DragEvent::DRAG_END, {.dragger = child, .endDragMouseGlobalY = 8});
    drag->mouseEvent = make<MouseEvent>();
    const auto dragCopy = drag->cloneEvent<DragEvent>();
    EXPECT_EQ(dragCopy->endDragMouseGlobalY, 8);
    // The child stands at x = 10, so (1, 2) becomes (11, 2); this works only if the copy also took
    // over the dragger. The pointer event is not part of the copied payload.
    EXPECT_EQ(dragCopy->localToGlobalCoordinates(1, 2), (Point{11, 2}));
    EXPECT_FALSE(dragCopy->mouseEvent);

    listen(parent, CloneEvent::CLONE_END);
    // prepare does not dispatch, so the one event heard is the copy. The bag replaces
    // clonedObject, while the other fields come from the original.
    Event1::prepare(CloneEvent::CLONE_END, {.cloner = child, .clonedObject = child, .dragEvent = drag})
        ->cloneEvent({{"clonedObject", parent}}, true, parent);
    ASSERT_EQ(heard.size(), 1u);
    const auto copy = as<CloneEvent>(heard[0]);
    EXPECT_EQ(copy->cloner, child);
    EXPECT_EQ(copy->clonedObject, parent);
    EXPECT_EQ(copy->dragEvent, drag);
}

TEST_F(Events, TheOlderTwinsCopyAsTheirOwnClasses)
{
    const auto drag = older::Event1::prepare(older::DragEvent::DRAG_END, {.dragger = child});
    const auto copy = older::Event1::prepare(older::CloneEvent::CLONE_LANDING, {.dragEvent = drag})->cloneEvent();

    EXPECT_FALSE(is<Event1>(copy));
    EXPECT_EQ(copy->type(), "clone_landing");
    EXPECT_EQ(as<older::CloneEvent>(copy)->dragEvent, drag);
}

// Asking through a template turns a missing CLONE_START into false; named directly on a class that
// lacks it, it would not compile.
template <class E>
constexpr bool reportsACopyBeingMade = requires
{
    E::CLONE_START;
};
static_assert(reportsACopyBeingMade<CloneEvent> && !reportsACopyBeingMade<older::CloneEvent>);

TEST_F(Events, TheOlderTwinsDifferFromTheCoreOnlyInTheirDefaultTypesAndThePointerEvent)
{
    struct Twins {
        Ref<DescribedEvent> core;
        Ref<DescribedEvent> older;
        std::string_view coreType;
        std::string_view olderType;
        bool coreCarriesPointerEvent;
    };
    const Twins cases[] = {
        {make<Event1>(), make<older::Event1>(), "unnamed Event", "", false},
        {make<DragEvent>(), make<older::DragEvent>(), "dragged", "", true},
        {make<CloneEvent>(), make<older::CloneEvent>(), "cloned", "cloned", false},
    };
    for (const Twins& twins : cases) {
        SCOPED_TRACE(twins.coreType);
        EXPECT_EQ(twins.core->type(), twins.coreType);
        EXPECT_EQ(twins.older->type(), twins.olderType);
        EXPECT_EQ(twins.core->has("mouseEvent"), twins.coreCarriesPointerEvent);
        EXPECT_FALSE(twins.older->has("mouseEvent"));
        // The lists are copied into vectors so that they compare by content. They match even for
        // the drag pair, where only the core class answers to mouseEvent, so that field does not
        // show up as a difference here.
        EXPECT_EQ(std::vector(twins.older->instanceProperties().begin(), twins.older->instanceProperties().end()),
                  std::vector(twins.core->instanceProperties().begin(), twins.core->instanceProperties().end()));
        EXPECT_NE(&twins.core->classInfo(), &twins.older->classInfo());
    }
}

TEST_F(Events, TheDebugTextsReadLikeTheCall)
{
    // The last two words in the text are printed literally, not as values. An empty bag prints as
    // {} on the same line, a filled one over several.
    EXPECT_EQ(Event1::prepare(ListEvent::ROW_CLICKED)->toString(),
              "Event1.createEvent([class ListEvent], 'row_clicked', false, false, {}, doDispatch, dispatcher)");
    EXPECT_EQ(Event1::createEvent(ListEvent::ROW_CLICKED, true, false, {{"selected", true}})->toString(),
              "Event1.createEvent([class ListEvent], 'row_clicked', true, false, \n{\n\tselected: true\n}, "
              "doDispatch, dispatcher)");
    EXPECT_EQ(make<kyEvent>(kyEvent::RESET)->toString(), "[kyEvent:\n    parameter: null\n]");
}

TEST_F(Events, TheOlderEventCarriesWhatAndState)
{
    listen(parent, kyEvent::PICKER_PANEL_CHANGE);
    kyEvent::fire(parent, kyEvent::PICKER_PANEL_CHANGE, child, kyState::Open);
    // The bag form gives no state, so the event must report None and not the Open of the event
    // before it.
    kyEvent::fire(parent, kyEvent::PICKER_PANEL_CHANGE, {{"what", child}});

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(as<kyEvent>(heard[0])->what<Rectangle1>(), child);
    EXPECT_EQ(as<kyEvent>(heard[0])->state(), kyState::Open);
    EXPECT_EQ(as<kyEvent>(heard[1])->state(), kyState::None);
}

TEST_F(Events, TheTwoGraphTypesOfTheOlderEventAreOneAndItNamesItsParametersClass)
{
    listen(parent, kyEvent::GRAPH_SELECTED);
    // The listener waits for GRAPH_SELECTED but is reached by the other constant, so both must
    // stand for the same type. The text names the class of the bag passed, not its contents.
    kyEvent::fire(parent, kyEvent::GRAPH_SETTING_CHANGED, {{"what", child}});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->toString(), "[kyEvent:\n    parameter: Object\n]");
}

} // namespace
} // namespace velmora
