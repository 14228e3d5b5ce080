/*
 * Pins down how the older drawing classes place, clone and describe themselves, and where they
 * differ from the core ones. Inside this namespace a plain DisplayObject1 is the older class, and
 * the core class needs the velmora:: prefix, so dropping or adding the prefix changes what is
 * tested. A small box with a known offset is created inside a shared room, and its corner is read
 * in the room's space, which makes the offset part of each result.
 */
#include "core/display/DisplayObject1.h"
#include "core/display/Sprite1.h"
#include "core/older/draw/DrawPrimitive.h"
#include "tests/support/Logs.h"

#include <gmock/gmock.h>

namespace velmora::older {

/// A box of 20 by 10 that begins away from its origin.
class OffsetBox : public DrawPrimitive {
    REFLECTED(OffsetBox, DrawPrimitive)

public:
    const PropertyNames& instanceProperties() const override;
    void draw() override
    {
        // The drawing starts at (3, 4) so that placing by the origin and placing by the painted
        // box give different answers. With both at 0 the alignment tests could not tell them
        // apart.
        startDraw();
        graphics().drawRect(3, 4, 20, 10);
        endDraw();
    }

    // Each box makes its own list, so two boxes have equal contents but not the same list.
    List marks{1, 2};
};

DESCRIBE(OffsetBox)
{
    info.field("marks", &OffsetBox::marks);
}

INSTANCE_PROPERTIES(OffsetBox, "marks")

namespace {

struct OlderDrawable : testing::Test {
    // An unaligned box at (0, 0) has its corner at (3, 4), not at its x and y.
    Point cornerOf(const Ref<DisplayObject>& object) const { return object->getBounds(room).topLeft(); }

    Ref<DrawPrimitive> room = make<DrawPrimitive>();
};

TEST_F(OlderDrawable, AnAxisWithoutAKnownWordGoesToTheOrigin)
{
    // Centring the 20 by 10 box in a room of 50 by 50 gives 15 and 20. The starting 30, 30 plays
    // no part: an axis with no usable word ends at 0, even when the other axis is aligned.
    const Bag away{{"x", 30}, {"y", 30}};
    EXPECT_EQ(cornerOf(DisplayObject1::create<OffsetBox>(room, away, true, Align::Centre, VAlign::Middle)),
              (Point{15, 20}));
    EXPECT_EQ(cornerOf(DisplayObject1::create<OffsetBox>(room, away, true, Align::None, VAlign::Bottom)),
              (Point{0, 40}));
    EXPECT_EQ(cornerOf(DisplayObject1::create<OffsetBox>(room, away, true, Align::ExtremeLeft)), (Point{0, 0}));
}

TEST_F(OlderDrawable, DiffersFromTheCoreInPlacingAnAxisWithoutAWordAndInNotWarningOfAClassItCannotMake)
{
    using Place = void (*)(const Ref<DisplayObject>&, Align, VAlign, double, double, const Ref<DisplayObject>&);
    using Create = Ref<DisplayObject> (*)(const Class* type, const Ref<DisplayObjectContainer>& parent);
    struct Library {
        std::string_view name;
        Place place;
        Create create;
        /// Where a box drawn at (3, 4) in a child at (30, 30) goes when asked only to sit at the bottom of 50 by 50.
        Point bottomCorner;
        bool warnsOfAClassItCannotMake;
    };
    // The same steps run against both libraries. Asked just for the bottom, both give y = 50 - 10
    // = 40, but the core leaves x alone, so the corner stays at 30 + 3 = 33, while the older one
    // moves it to 0.
    const Library libraries[] = {
        {"core",
         &velmora::DisplayObject1::place,
         [](const Class* type, const Ref<DisplayObjectContainer>& parent) {
             return velmora::DisplayObject1::create(type, parent);
         },
         {33, 40},
         true},
        {"older",
         &DisplayObject1::place,
         [](const Class* type, const Ref<DisplayObjectContainer>& parent) {
             return DisplayObject1::create(type, parent);
         },
         {0, 40},
         false},
    };
    for (const Library& library : libraries) {
        SCOPED_TRACE(library.name);
        const auto child = make<Sprite>();
        child->graphics().beginFill(0);
        child->graphics().drawRect(3, 4, 20, 10);
        child->setX(30);
        child->setY(30);
        room->addChild(child);
        library.place(child, Align::None, VAlign::Bottom, 50, 50, nullptr);
        EXPECT_EQ(cornerOf(child), library.bottomCorner);

        // The log starts after the placing, so just the failed creation can fill it. Both
        // libraries return null for Event.
        const TraceLog log;
        EXPECT_FALSE(library.create(classOf<Event>(), room));
        EXPECT_EQ(!log.lines.empty(), library.warnsOfAClassItCannotMake);
    }
}

TEST_F(OlderDrawable, AlignsItselfOnlyWhenItDraws)
{
    const auto box = velmora::DisplayObject1::create<OffsetBox>(room);
    // With drawing switched off the alignment has no effect yet. The next call draws, and the box
    // moves to 50 - 20 = 30.
    box->setProps({}, false, Align::Right, VAlign::Top);
    EXPECT_EQ(cornerOf(box), (Point{3, 4}));
    box->setProps({}, true, Align::Right, VAlign::Top);
    EXPECT_EQ(cornerOf(box), (Point{30, 0}));
}

TEST_F(OlderDrawable, ACloneCarriesTheStyleButNotThePointerSwitches)
{
    const auto box = DisplayObject1::create<OffsetBox>(room, {{"solidFillAlpha", 0.5}, {"drawWidth", 7}});
    // This makes the original differ from a fresh object, so the false on the copy shows that the
    // switch is not carried over.
    box->enforceMouseEnabling();
    const auto copy = box->clone<OffsetBox>(room);

    EXPECT_EQ(copy->beginFillArray().alpha, 0.5);
    EXPECT_EQ(copy->drawWidth(), 7);
    EXPECT_FALSE(copy->mouseEnabled());
    EXPECT_FALSE(is<velmora::Sprite1>(copy));
    EXPECT_THAT(copy->toString(), testing::StartsWith("[class OffsetBox].create({parent, "));
}

TEST_F(OlderDrawable, DescribesItselfByItsStyleBagsAndEveryListThatIsNotTheDefaultOne)
{
    const auto box = make<OffsetBox>();
    const Bag described = box->getInitObj();
    std::vector<std::string> keys;
    for (const Field& field : described)
        keys.push_back(field.key);

    // The order of the keys is checked too. The list appears although it holds the default
    // contents 1 and 2, and the bag refers to the box's own list, not to a copy.
    EXPECT_THAT(keys, testing::ElementsAre("lineStyleArrayInit", "beginFillArrayInit", "beginGradientFillArrayInit",
                                           "createGradientBoxArrayInit", "marks"));
    EXPECT_TRUE(described["marks"].list().sameAs(box->marks));
}

TEST_F(OlderDrawable, TakesAnyWordForCapsSilently)
{
    const TraceLog log;
    room->setLineStyleArrayInit({{"caps", "square"}, {"joints", "bevel"}});
    // The unknown word gives Round without a warning. The second bag does not mention joints, so
    // Bevel from the first call stays.
    room->setLineStyleArrayInit({{"caps", "pointed"}});

    EXPECT_EQ(room->lineStyleArray().caps, CapsStyle::Round);
    EXPECT_EQ(room->lineStyleArray().joints, JointStyle::Bevel);
    EXPECT_TRUE(log.lines.empty());
}

} // namespace
} // namespace velmora::older
