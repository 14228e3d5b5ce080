#include "platform/object/PaintingBand.h"

#include "platform/display/Sprite.h"
#include "platform/render/Renderer.h"
#include "platform/system/Capabilities.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// A frame this large is shared among the cores; one this small is painted on one thread.
constexpr double SHARED_SIDE = 640;
constexpr double SMALL_SIDE = 200;

/// Content too large to be kept as pixels, which each band's walk paints again, and which does something as it is
/// painted that only the main thread may do.
class MeddlingContent : public DisplayObject {
public:
    enum class Meddling { TakesItsParent, ObservesItself };

    explicit MeddlingContent(Meddling meddling) : meddling_(meddling) {}

    std::optional<Rectangle> contentBounds() const override { return Rectangle{0, 0, SHARED_SIDE, SHARED_SIDE}; }
    void paintContent(QPainter&) const override
    {
        if (meddling_ == Meddling::TakesItsParent) [[maybe_unused]]
            const Ref<DisplayObjectContainer> held = parent();
        else [[maybe_unused]]
            const Weak<MeddlingContent> watched = this;
        ++paints;
    }

    mutable int paints = 0;

private:
    Meddling meddling_;
};

class PaintingBandTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!BAND_CHECKS)
            GTEST_SKIP() << "the sanitized build alone checks the bands";
        if (Capabilities::usableCores() < 2)
            GTEST_SKIP() << "one core only";
        // The test program has threads of its own, which a forked child would not have.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    /// Paints a scene of one meddling content on a frame of that side.
    static int paintsOf(MeddlingContent::Meddling meddling, double side)
    {
        const auto root = make<Sprite>();
        const auto content = make<MeddlingContent>(meddling);
        root->addChild(content);
        Renderer renderer(root);
        renderer.setSize(side, side);
        renderer.render();
        return content->paints;
    }
};

TEST_F(PaintingBandTest, ABandThatCountsAReferenceStopsTheProgramSayingWhere)
{
    struct Case {
        MeddlingContent::Meddling meddling;
        const char* said;
    };
    for (const Case& meddling : {Case{MeddlingContent::Meddling::TakesItsParent, "counts a reference"},
                                 Case{MeddlingContent::Meddling::ObservesItself, "counts a weak reference"}}) {
        // The stack trace that follows the line names the content's own painting.
        const std::string said = std::string("A thread painting a band of the frame ") + meddling.said +
                                 ", which belongs to the main thread, at .*:[0-9]+ in ";
        EXPECT_DEATH(paintsOf(meddling.meddling, SHARED_SIDE), said);
        // On one thread, and in the walk that makes ready what the bands keep, the same painting is sound.
        EXPECT_EQ(paintsOf(meddling.meddling, SMALL_SIDE), 1);
    }
}

} // namespace
} // namespace velmora
