#include "platform/xml/XML.h"

#include "platform/xml/XmlCharacters.h"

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

/// A document written a part at a time is the document written whole, and the reckonings of its parts add up to the
/// one that reading sets against its memory limit, but for the spaces between them.
TEST(XMLTest, PartsWrittenAtTheirDepthAddUpToTheDocument)
{
    const XML list{.name = "list",
                   .children = {{.name = "_0list", .children = {{"x", "1 < 2"}, {"y", "2"}}},
                                {.name = "_1list", .children = {{"x", "3"}, {"z", ""}}}}};
    const XML document{.name = "doc", .children = {{"v", "1"}, list}};
    const std::string whole = document.toXMLString();

    std::string parts = "<doc>\n";
    document.children[0].appendXMLString(parts, 1);
    parts += "\n  <list>\n";
    XML::Reckoning items;
    for (const XML& item : list.children) {
        std::string text;
        item.appendXMLString(text, 2);
        items += XML::reckoningOf(text + '\n');
        parts += text + '\n';
    }
    parts += "  </list>\n</doc>";
    EXPECT_EQ(parts, whole);

    const XML::Reckoning all = XML::reckoningOf(whole);
    EXPECT_EQ(all.nodes, 9u);
    EXPECT_LE(items.memory(), all.memory());
    EXPECT_GE(items.memory() + 64,
              all.memory() - XML::reckoningOf("<doc>\n  <v>1</v>\n  <list>\n  </list>\n</doc>").memory());
    EXPECT_FALSE(XML::isWithinLimits(whole, {.memory = all.memory() - 1}));
    EXPECT_TRUE(XML::isWithinLimits(whole, {.memory = all.memory()}));
}

/// What a reader that keeps one record for the document says it holds beyond the tree.
std::optional<std::size_t> oneRecordHeld(std::string_view)
{
    return 1000;
}

/// What a reader that keeps more than one record for each child of the list says it holds.
std::optional<std::size_t> manyRecordsHeld(std::string_view)
{
    return 7000;
}

/// What a reader says of a text that does not tell what it holds.
std::optional<std::size_t> heldUntold(std::string_view)
{
    return std::nullopt;
}

/// Elements within the steps cost less than elsewhere, each child of a list may hold a record beyond the tree, and a
/// document that does not fit with a record for every child is asked what its reader really holds; one that fits as
/// documents were once reckoned is read as well.
TEST(XMLTest, AReaderThatHoldsLessThanTheMostItMayLetsTheDocumentThrough)
{
    const std::string document = "<doc><steps><_0><list><a/><b/><c/></list></_0></steps><x/></doc>";
    const XML::Limits costs{
        .nodeCostsWithin = {{"steps", 50}}, .heldByName = {{"list", 2000}}, .heldOf = &oneRecordHeld};
    const XML::Reckoning most = XML::reckoningOf(document, costs);
    EXPECT_EQ(most.nodes, 8u);
    EXPECT_EQ(most.nodeBytes, 3 * XML::NODE_COST + 5 * 50);
    EXPECT_EQ(most.heldBytes, 3 * 2000u);
    const XML::Reckoning held = XML::documentReckoningOf(document, costs);
    EXPECT_EQ(held.heldBytes, 1000u);
    EXPECT_EQ(held.memory(), most.memory() - 5000);
    ASSERT_LT(held.memory(), most.plainMemory());
    XML::Limits untold = costs;
    untold.heldOf = &heldUntold;
    EXPECT_EQ(XML::documentReckoningOf(document, untold).heldBytes, most.heldBytes) << "the most holds where untold";

    struct Case {
        std::size_t memory;
        XML::HeldReckoner reader;
        bool read;
    };
    const Case cases[] = {
        {most.memory(), nullptr, true},        {held.memory(), nullptr, false},
        {held.memory(), &oneRecordHeld, true}, {held.memory() - 1, &oneRecordHeld, false},
        {held.memory(), &heldUntold, false},   {most.memory(), &heldUntold, true},
    };
    for (const auto& [memory, reader, read] : cases) {
        XML::Limits limits = costs;
        limits.memory = memory;
        limits.heldOf = reader;
        EXPECT_EQ(XML::isWithinLimits(document, limits), read) << memory;
    }
    // Every element at the one cost and nothing held beyond the tree: the first reckoning, and so the lower here.
    const std::string plain = "<doc><steps><_0/></steps><list><a/></list></doc>";
    const XML::Reckoning lower = XML::reckoningOf(plain, costs);
    ASSERT_LT(lower.plainMemory(), lower.memory());
    XML::Limits limits = costs;
    limits.memory = lower.plainMemory();
    EXPECT_TRUE(XML::isWithinLimits(plain, limits)) << "a document read before is refused";
    limits.memory = lower.plainMemory() - 1;
    EXPECT_FALSE(XML::isWithinLimits(plain, limits));
}

/// Where a reader is asked, its word stands for the document, also when the records of the children would let it
/// through: a reader may hold more than a record for each.
TEST(XMLTest, AReaderAskedSpeaksForTheWholeDocument)
{
    const std::string document = "<doc><steps><_0><list><a/><b/><c/></list></_0></steps></doc>";
    XML::Limits limits{.nodeCostsWithin = {{"steps", 50}}, .heldByName = {{"list", 100}}};
    const XML::Reckoning records = XML::reckoningOf(document, limits);
    ASSERT_LT(records.memory(), records.plainMemory());
    limits.memory = records.memory();
    EXPECT_TRUE(XML::isWithinLimits(document, limits)) << "without a reader, the records of the children bound it";
    limits.heldOf = &manyRecordsHeld;
    EXPECT_FALSE(XML::isWithinLimits(document, limits)) << "a reader that holds more was not asked";
    limits.heldOf = &heldUntold;
    EXPECT_FALSE(XML::isWithinLimits(document, limits)) << "a reader that cannot tell let it through";
    limits.memory = records.plainMemory();
    EXPECT_TRUE(XML::isWithinLimits(document, limits)) << "a document read before is refused";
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
    // The terminator of a text in memory, written with it, as some programs do.
    using namespace std::string_literals;
    EXPECT_EQ(XML::parse("<doc><a>x\0y</a></doc>\n\0\0"s),
              (XML{.name = "doc", .children = {{"a", "x" + std::string(XmlCharacters::REPLACEMENT) + "y"}}}));
}

TEST(XMLTest, WhatIsNoCharacterOfXmlIsReadAsTheReplacementCharacter)
{
    const std::string R(XmlCharacters::REPLACEMENT);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a\xFFz", "a" + R + "z"},
        {"\xC3z", R + "z"},
        {"\xC0\xAF", R + R},
        {"\xED\xA0\x80", R + R + R},
        {"\xF4\x90\x80\x80", R + R + R + R},
        {"\xEF\xBF\xBE", R},
        {"&#x110000;", R},
        {"&#99999999999999999999;", R},
        {"&#xD800;&#xDFFF;", R + R},
        {"&#0;z&#1;&#x1F;&#xFFFF;", R + "z" + R + R + R},
        {"\x01z", R + "z"},
        {"\xC3\xA9&#233;&#xE9;&#x1F600;\t&#9;z", "\xC3\xA9\xC3\xA9\xC3\xA9\xF0\x9F\x98\x80\t\tz"},
        {"&lt;&amp;&gt;&quot;&apos;", "<&>\"'"},
        {"&e; & &#xZZ; &#;", "&e; & &#xZZ; &#;"},
        {"<![CDATA[&#0;]]>", "&#0;"},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<XML> document = XML::parse("<t>" + text + "</t>");
        ASSERT_TRUE(document) << text;
        EXPECT_EQ(document->text, expected) << text;
        EXPECT_TRUE(XmlCharacters::areAllowed(document->toXMLString())) << text;
        EXPECT_EQ(XML::parse(document->toXMLString()), document) << text;
    }
    EXPECT_EQ(XML::parse("<d><a\xFF>1</a\xFF></d>").value().children.at(0).name, "a" + R);
}

TEST(XMLTest, WritesWellFormedUtf8WhateverItIsGiven)
{
    const std::string R(XmlCharacters::REPLACEMENT);
    EXPECT_EQ((XML{"t", "a\xFF\xED\xA0\x80z\xEF\xBF\xBF"}.toXMLString()), "<t>a" + R + R + R + R + "z" + R + "</t>");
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

TEST(XMLTest, EachElementHasNoMoreChildrenThanItsNameAllows)
{
    const XML::Limits limits{.children = 3, .childrenByName = {{"pictures", 2}}};
    const std::vector<std::pair<std::string, bool>> cases{
        {"<d><pictures><p/><p/></pictures><a/><a/></d>", true},
        {"<d><pictures><p/><p/><p/></pictures></d>", false},
        {"<d><x><pictures><p>1</p><p/><p/></pictures></x></d>", false},
        {"<d><a/><a/><a/></d>", true},
        {"<d><a/><a/><a/><a/></d>", false},
        {"<d><pictures><!-- <p/><p/><p/> --><![CDATA[<p/><p/>]]><?pi <p/> ?><p a='>' b=\"/>\"/><p>x</p></pictures></d>",
         true},
        {"<!DOCTYPE d [<!ELEMENT d ANY><!ATTLIST d a CDATA '>'>]><d><a/><a/><a/></d>", true},
        {"<!DOCTYPE d [<!-- d's own --><!ELEMENT d ANY>]><d><a/><a/><a/><a/></d>", false},
        {"<!DOCTYPE d [<?note \"?><!ELEMENT d ANY>]><d><a/><a/><a/><a/></d>", false},
        {"<!DOCTYPE d [<!-- ] > --><?note ]>?>]><d><a/><a/><a/></d>", true},
        {"<!DOCTYPE d [<![IGNORE[ <![ ' ]]> ' ]]><!ENTITY e '>'>]><d><a/><a/><a/></d>", true},
        {"<!DOCTYPE d [<![IGNORE[ ' ]]><!ENTITY e '>'>]><d><a/><a/><a/><a/></d>", false},
        // A ">" in the brackets of a document type ends it, and what follows is read as elements.
        {"<!DOCTYPE d [ > <d><a/><a/><a/><a/></d>", false},
        {"<d><pictures><p\n/><p\t></p><p/></pictures></d>", false},
    };
    for (const auto& [document, accepted] : cases) {
        EXPECT_EQ(XML::isWithinLimits(document, limits), accepted) << document;
        EXPECT_EQ(XML::parse(document, limits).has_value(), accepted) << document;
        EXPECT_TRUE(XML::parse(document)) << document;
    }
}

TEST(XMLTest, ReadingTakesNoMoreMemoryThanTheLimitReckons)
{
    // Each element costs NODE_COST beyond the text of the document, and a text counts twice more, as the tree and
    // what is read from it copy it; comments and space between elements are only the document's own bytes.
    constexpr std::size_t MEMORY = 10'000;
    const XML::Limits limits{.memory = MEMORY};
    const std::size_t fitting = MEMORY / XML::NODE_COST - 2;
    const std::vector<std::pair<std::string, bool>> cases{
        {"<d>" + repeated("<a/>", fitting) + "</d>", true},
        {"<d>" + repeated("<a/>", fitting + 3) + "</d>", false},
        {"<d><a>" + std::string(3000, 'x') + "</a></d>", true},
        {"<d><a>" + std::string(3200, 'x') + "</a></d>", false},
        {"<d><a><![CDATA[" + std::string(3000, 'x') + "]]></a></d>", true},
        {"<d><a><![CDATA[" + std::string(3200, 'x') + "]]></a></d>", false},
        {"<d><a>" + std::string(1600, 'x') + "<!-- -->" + std::string(1600, 'x') + "</a></d>", false},
        {"<d><!--" + std::string(9000, 'x') + "--></d>", true},
        {"<d><a/>" + std::string(9000, ' ') + "<a/></d>", true},
        {"<d><a/>" + std::string(9000, ' ') + "</d>" + std::string(1000, ' '), false},
    };
    for (const auto& [document, accepted] : cases) {
        const std::string shown = document.substr(0, 40) + "... of " + std::to_string(document.size());
        EXPECT_EQ(XML::isWithinLimits(document, limits), accepted) << shown;
        EXPECT_EQ(XML::parse(document, limits).has_value(), accepted) << shown;
        EXPECT_EQ(XML::parse(std::string(document), limits).has_value(), accepted) << shown;
    }
}

TEST(XMLTest, TheMemoryBeyondTheLimitIsLaidToThePartThatTakesTheMostOfIt)
{
    const XML::Limits limits{.memory = 10'000, .partsByName = {{"steps", "history"}, {"tiles", "board"}}};
    const auto refusedFor = [&](const std::string& document) {
        const std::optional<FailureCause> refusal = XML::refusalOf(document, limits);
        return refusal && refusal->kind == FailureCause::Kind::TooCostly ? refusal->name : "(taken)";
    };
    // Elements, texts and the space between them all count for the part they lie in, the nearest that begins.
    EXPECT_EQ(
        refusedFor("<d><steps>" + repeated("<s/>", 20) + "</steps><tiles>" + repeated("<t/>", 30) + "</tiles></d>"),
        "board");
    EXPECT_EQ(refusedFor("<d><tiles><t/></tiles><steps><s>" + std::string(3000, 'x') + "</s></steps></d>"), "history");
    EXPECT_EQ(refusedFor("<d><steps><s/><tiles>" + repeated("<t/>", 40) + "</tiles></steps></d>"), "board");
    EXPECT_EQ(refusedFor("<d><steps><s/></steps>" + repeated("<a/>", 40) + "</d>"), "history");
    EXPECT_EQ(refusedFor("<d>" + repeated("<a/>", 40) + "</d>"), "");
    EXPECT_EQ(refusedFor("<d><steps>" + repeated("<s/>", 20) + "</steps></d>"), "(taken)");
}

TEST(XMLTest, LimitsHoldInAnyEncoding)
{
    const XML::Limits limits{.childrenByName = {{"pictures", 2}}};
    const auto utf16 = [](std::string_view text) {
        std::string wide = "\xFF\xFE";
        for (const char letter : text)
            wide += std::string{letter, '\0'};
        return wide;
    };
    EXPECT_TRUE(XML::parse(utf16("<d><pictures><p/><p/></pictures></d>"), limits));
    EXPECT_FALSE(XML::parse(utf16("<d><pictures><p/><p/><p/></pictures></d>"), limits));
}

/// The code units of a text in UTF-16 or UTF-32, in either byte order, after a byte-order mark when one is asked.
std::string wide(std::u32string_view text, std::size_t unitSize, bool bigEndian, bool byteOrderMark)
{
    std::string out;
    const auto put = [&](char32_t unit) {
        for (std::size_t byte = 0; byte < unitSize; ++byte) {
            const std::size_t shift = 8 * (bigEndian ? unitSize - 1 - byte : byte);
            out += static_cast<char>(unit >> shift & 0xFF);
        }
    };
    if (byteOrderMark)
        put(0xFEFF);
    for (const char32_t value : text) {
        if (unitSize == 2 && value >= 0x10000) {
            put(0xD800 + ((value - 0x10000) >> 10));
            put(0xDC00 + ((value - 0x10000) & 0x3FF));
        } else {
            put(value);
        }
    }
    return out;
}

TEST(XMLTest, ReadsDocumentsInWiderCharactersAsTheSameDocumentInUtf8)
{
    // More elements than levels of nesting are allowed, so that a scan that misreads the wide markup shows.
    std::u32string text = U"<?xml version=\"1.0\"?><d>";
    std::string utf8 = "<d>";
    for (int item = 0; item < 300; ++item) {
        text += U"<a>\u00E9\U0001F600 &#233;</a>";
        utf8 += "<a>\xC3\xA9\xF0\x9F\x98\x80 \xC3\xA9</a>";
    }
    text += U"<b>\xD800z</b></d>";
    utf8 += "<b>" + std::string(XmlCharacters::REPLACEMENT) + "z</b></d>";
    const std::optional<XML> expected = XML::parse(utf8);
    ASSERT_TRUE(expected);
    struct Encoding {
        std::size_t unitSize;
        bool bigEndian;
        bool byteOrderMark;
    };
    for (const Encoding& encoding : {Encoding{2, false, true}, Encoding{2, true, true}, Encoding{2, false, false},
                                     Encoding{2, true, false}, Encoding{4, false, true}, Encoding{4, true, true}}) {
        const std::string document = wide(text, encoding.unitSize, encoding.bigEndian, encoding.byteOrderMark);
        const std::string what = std::to_string(encoding.unitSize * 8) + (encoding.bigEndian ? " BE" : " LE") +
                                 (encoding.byteOrderMark ? " with a mark" : "");
        EXPECT_TRUE(XML::isWithinLimits(document, XML::Limits())) << what;
        EXPECT_EQ(XML::parse(document), expected) << what;
        EXPECT_FALSE(XML::parse(document, XML::Limits{.children = 299})) << what;
    }
}

TEST(XMLTest, TheBytesOfADocumentReadAsItsText)
{
    const XML::Limits limits{.children = 2};
    const std::string utf16 = wide(U"<d><a>\u00E9</a></d>", 2, false, true);
    for (const std::string& text :
         std::vector<std::string>{"<a>text</a>", "<a>x</a>", "<a/>x", "x<a/>", "<a>", "<d><a/><b/><c/></d>",
                                  "<d><a>1</a><b>2</b></d>", utf16, "", "<a>\xFF</a>"}) {
        std::vector<std::uint8_t> bytes(text.begin(), text.end());
        EXPECT_EQ(XML::parse(std::move(bytes), limits), XML::parse(text, limits)) << text;
    }
}

} // namespace
} // namespace velmora
