/*
 * Feeds markup to parseMarkup and compares the resulting characters and styled runs with expected
 * ones. Malformed input must still give text rather than a failure, and what writeMarkup produces
 * must parse back to the same text.
 */
#include "platform/text/Markup.h"
#include "platform/text/Unicode.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

std::string plainTextOf(std::string_view markup, bool condenseWhite = false)
{
    return encodeUtf8(parseMarkup(markup, {}, condenseWhite).characters());
}

TEST(Markup, GivesThePlainTextOfAnyInput)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"one\ntwo\r\nthree", "one\ntwo\nthree"},
        {"<p>one</p><P>two</P>", "one\ntwo"},
        {"<p>one</p><p></p><p>two</p>after", "one\n\ntwo\nafter"},
        {"a<br>b<BR/>c", "a\nb\nc"},
        {"&lt;&amp;&gt; &#233;&#xE9; &copy; R&D &bogus; &#0;", "<&> éé © R&D &bogus; &#0;"},
        {"1 < 2 <3", "1 < 2 <3"},
        {"<img src='http://example.org/a>b.png'>x<script>y</script>", "xy"},
        {"</b>stray<b>open<font color=\"", "strayopen"},
        {"<a = = ==>x<", "x<"},
    };
    for (const auto& [markup, text] : cases)
        EXPECT_EQ(plainTextOf(markup), text) << markup;
    EXPECT_EQ(plainTextOf("  a \n\t b<br> c", true), "a b\nc");
}

TEST(Markup, StylesNestAndEnd)
{
    const StyledText text =
        parseMarkup("<p align='center'>a<font color=\"#0000FF\" size='+2'><u><a href='http://x/?a=1&amp;b=2' "
                    "target=_blank>b</a></u><b><i>c</i></b></font>d</p>",
                    {});
    // One run each for a, b, c and d, since the style changes between every two of them.
    ASSERT_EQ(text.runs().size(), 4u);
    const TextStyle plain{.align = TextAlign::Center};
    TextStyle link = plain;
    link.color = 0x0000FF;
    link.size = 14;
    TextStyle strong = link;
    // The copy in strong was taken before link gets its underline, url and target, so c keeps the
    // font's colour and size but nothing of the anchor.
    strong.bold = strong.italic = link.underline = true;
    link.url = "http://x/?a=1&b=2";
    link.target = "_blank";
    EXPECT_EQ(text.runs()[0].style, plain);
    EXPECT_EQ(text.runs()[1].style, link);
    EXPECT_EQ(text.runs()[2].style, strong);
    EXPECT_EQ(text.runs()[3].style, plain);
    EXPECT_EQ(parseMarkup(writeMarkup(text), {}), text);
}

TEST(Markup, WrittenTextReadsBack)
{
    // Covers characters that need escaping and line breaks at either end, which are the easiest to
    // lose on the way back.
    for (const std::string text : {"", "a<b>&\"c", "one\n\ntwo\n", "\nlate"})
        EXPECT_EQ(plainTextOf(writeMarkup({decodeUtf8(text), {}})), text);
}

} // namespace
} // namespace velmora
