#include "platform/xml/XML.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    while (times-- > 0)
        text += piece;
    return text;
}

std::string nested(std::size_t depth)
{
    return repeated("<a>", depth) + repeated("</a>", depth);
}

TEST(XMLTest, WritesOneIndentedElementToALine)
{
    const XML document{.name = "doc",
                       .children = {{"a", " 1 < 2 & \"é\" \n"}, {"b", " "}, {.name = "c", .children = {{"_0", "x"}}}}};
    EXPECT_EQ(document.toXMLString(), R"(<doc>
  <a>1 &lt; 2 &amp; "é"</a>
  <b/>
  <c>
    <_0>x</_0>
  </c>
</doc>)");
}

TEST(XMLTest, TextsComeBackAsWrittenButForWhatXmlCannotHold)
{
    const XML element{"t", "one\rtwo\r\n\tthree ]]> &amp;"};
    EXPECT_EQ(XML::parse(element.toXMLString()), element);
    EXPECT_EQ((XML{"t", "a\x01z"}.toXMLString()), "<t>az</t>");
}

TEST(XMLTest, ReadsWhatOtherProgramsAdd)
{
    const auto document = XML::parse("\xEF\xBB\xBF<?xml version='1.0'?>\r\n<!-- note -->\n<doc v='2'>stray"
                                     "<a> x&#233;<![CDATA[<y>]]><!-- --> z </a><b></b></doc>\n");
    ASSERT_TRUE(document);
    EXPECT_EQ(*document, (XML{.name = "doc", .children = {{"a", "xé<y> z"}, {"b"}}}));
    EXPECT_EQ(document->child("b"), &document->children[1]);
    EXPECT_EQ(document->child("c"), nullptr);
}

TEST(XMLTest, RefusesMalformedDocuments)
{
    for (const char* text : {"", " ", "plain text", "<a>", "<a></b>", "<a><b>1</b>", "<a/><b/>", "x<a/>", "<a/>x", "<"})
        EXPECT_FALSE(XML::parse(text)) << text;
}

TEST(XMLTest, DepthSizeAndEntitiesAreBounded)
{
    EXPECT_TRUE(XML::parse(nested(XML::MAX_DEPTH)));
    EXPECT_FALSE(XML::parse(nested(200'000)));
    EXPECT_FALSE(XML::parse("<r>" + repeated(repeated("<a/>", 1000), XML::MAX_NODES / 1000) + "</r>"));
    EXPECT_EQ(XML::parse("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>").value().text, "&e;");
}

} // namespace
} // namespace velmora
