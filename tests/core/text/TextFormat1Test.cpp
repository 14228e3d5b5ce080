/*
 * Checks how a text format starts from a standard type, lets the bag's own entries override it,
 * and is then written out, cloned or converted. Most checks compare the written form, which lists
 * just what differs from the standard.
 */
#include "core/text/TextFormat1.h"

#include "core/older/text/TextFormat1.h"
#include "tests/support/Logs.h"

namespace velmora {
namespace {

TEST(TextFormat1, TheStandardTypeGoesFirstAndIsWrittenOutByItsDifferences)
{
    // An unknown type is dropped without a trace in the text. Null is not the same as leaving an
    // entry out: size and italic come out as 12 and false.
    const std::vector<std::pair<Bag, std::string>> cases{
        {{}, ""},
        {{{"size", 24}, {"standardType", "title"}}, "standardType:'title', size:24"},
        {{{"standardType", "feedback"}}, "standardType:'feedback'"},
        {{{"standardType", "unknown"}, {"align", "right"}}, "align:'right'"},
        {{{"standardType", nullptr}, {"italic", nullptr}, {"size", nullptr}}, "size:12, italic:false"},
    };
    for (const auto& [bag, items] : cases)
        EXPECT_EQ(TextFormat1::create(bag)->toString(), "TextFormat1.create({" + items + "})");
}

TEST(TextFormat1, ACloneFillsWhatWasUnsetAndTakesOverridesAsTheyAre)
{
    // The title type brings its own size, so 20 replaces the source's 30. Italic was unset and
    // becomes false, while the null given for align stays unset.
    const auto copy = TextFormat1::create({{"size", 30}})->clone({{"standardType", "title"}, {"align", nullptr}});
    EXPECT_EQ(copy->size(), 20);
    EXPECT_EQ(copy->bold(), true);
    EXPECT_EQ(copy->italic(), false);
    EXPECT_EQ(copy->align(), std::nullopt);
}

TEST(TextFormat1, ConvertsAPlainFormatWithItsGaps)
{
    EXPECT_EQ(
        TextFormat1::textFormatToTextFormat1(TextFormat1::textFormatToTextFormat1Object(make<TextFormat>("F", 9.5))),
        "TextFormat1.create({font:'F', size:9.5, color:null, bold:null, italic:null, underline:null, url:null, "
        "target:null, align:null, leftMargin:null, rightMargin:null, indent:null, leading:null})");
}

TEST(TextFormat1, TheOlderTwinHasItsOwnTypes)
{
    EXPECT_EQ(TextFormat1::create({{"standardType", "primary4"}})->font(), "Primary EDU 4");
    EXPECT_EQ(older::TextFormat1::create({{"standardType", "primary"}})->font(), "PrimaryEDU");

    const TraceLog log;
    older::TextFormat1::create({{"standardType", ""}});
    EXPECT_TRUE(log.lines.empty());
    // The older twin does not know this type, so it falls back to "text" and logs one line.
    EXPECT_EQ(older::TextFormat1::create({{"standardType", "primary4"}})->standardType(), "text");
    EXPECT_EQ(log.lines.size(), 1u);
}

} // namespace
} // namespace velmora
