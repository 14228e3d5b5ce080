/*
 * Checks the mapping between records and an XML dialect in both directions. Element names become
 * keys, children named by an underscore and a number become list items, and plain text is read as
 * a number or a boolean where it looks like one. The helper read wraps a fragment in a root
 * element, maps it and prints the result as one literal, so that whole structures are compared as
 * strings.
 */
#include "core/utils/XMLMapping.h"
#include "tests/support/Literal.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

std::string read(const std::string& content)
{
    const auto value = XMLMapping::xml2obj(XML::parse("<doc>" + content + "</doc>").value());
    return value ? literal(*value) : "refused";
}

TEST(XMLMapping, WritesAndReadsTheDialect)
{
    // An empty list needs its own mark, since an empty element reads as an empty string. The
    // string in h is written with the string mark, yet comes back from the nested record as the
    // number 7.
    const std::string content = "<a>5</a><b>___CDATAhi</b><c/><d>true</d><e><_0>1</_0><_1>x</_1></e><f>[__empty]</f>"
                                "<g><h>___CDATA7</h></g><Point-p><x>1</x><y>2</y></Point-p>"
                                "<s><_0s><n>1</n></_0s><_1s><n>2</n></_1s></s>";
    const Record record{{"a", 5},
                        {"b", "hi"},
                        {"c", ""},
                        {"d", true},
                        {"e", List{1, "x"}},
                        {"f", List()},
                        {"g", {{"h", "7"}}},
                        {"p", Point{1, 2}},
                        {"s", List{Record{{"n", 1}}, Record{{"n", 2}}}}};
    EXPECT_EQ(XMLMapping::obj2xml("doc", record).toXMLString(),
              XML::parse("<doc>" + content + "</doc>")->toXMLString());
    EXPECT_EQ(read(content), "{a:5,b:'hi',c:'',d:true,e:[1,'x'],f:[],g:{h:7},p:(x=1, y=2),s:[{n:1},{n:2}]}");
}

TEST(XMLMapping, WhatComesBackThroughADocument)
{
    // The second half is what returns, often not what went out. Null and an empty object become an
    // empty string, and "5" stays a string under a key but turns into a number in a list. A null
    // or a record in a list drives out the plain items: 1 and null return as an empty list.
    const std::pair<Value, std::string> cases[] = {
        {nullptr, "''"},
        {make<Object>(), "''"},
        {"5", "'5'"},
        {" é <&> ", "' é <&>'"},
        {"  ", "''"},
        {List{NaN, -Infinity, 1e21, 0.1}, "[NaN,-Infinity,1e+21,0.1]"},
        {List{"5", "true", " a ", ""}, "[5,true,'a','']"},
        {List{1, Record{{"t", "7"}}, nullptr, Point{1, 2}, Record{{"n", 2}}}, "[{t:'7'},{n:2}]"},
        {List{1, nullptr}, "[]"},
        {List{List{1, "7"}, List(), List{true, List{"a", 2}}}, "[[1,'7'],[true,['a',2]]]"},
        {Record{{"2", "b"}, {"0", "7"}}, "['7',undefined,'b']"},
    };
    for (const auto& [value, expected] : cases) {
        const std::string document = XMLMapping::obj2xml("doc", Record{{"key", value}}).toXMLString();
        EXPECT_EQ(literal(XMLMapping::xml2obj(XML::parse(document).value()).value()["key"]), expected) << document;
    }
}

TEST(XMLMapping, ReadsRecordsInDocumentOrderAndListsUntyped)
{
    const XML list = XML::parse("<l><_9l><n>1</n></_9l><other><n>0</n></other><_0l><n>2</n></_0l></l>").value();
    // Records keep the order of the document, so _9l comes before _0l, and the child without an
    // index is dropped.
    EXPECT_EQ(literal(XMLMapping::xml2arr(list).value()), "[{n:1},{n:2}]");
    // Plain items go by their index instead, so _0 leads although it is written last. The string
    // mark stays in the text here.
    EXPECT_EQ(read("<_1>___CDATAa</_1><name>x</name><_0>0x10</_0>"), "[16,'___CDATAa']");
    EXPECT_EQ(read("<_>1</_><__2>1</__2><Infinity>1</Infinity>"), "{_:1,__2:1}");
}

TEST(XMLMapping, RefusesAbsurdIndicesAndDepths)
{
    EXPECT_EQ(read("<a><_4000000000>1</_4000000000></a>"), "refused");
    EXPECT_EQ(read("<_99999999999999999999999>1</_99999999999999999999999>"), "refused");
    // Each list would need 600'001 entries, 1'200'002 together, and the whole document is refused.
    EXPECT_EQ(read("<a><_600000>1</_600000></a><b><_600000>1</_600000></b>"), "refused");

    XML element{"a", "1"};
    Value value = 1;
    // The nest is built by hand from the inside out, so the parser has no part in the refusal.
    // Reading answers with an empty optional, writing throws.
    for (int i = 0; i < XML::MAX_DEPTH + 2; ++i) {
        XML parent{"a"};
        parent.appendChild(std::move(element));
        element = std::move(parent);
        value = Record{{"a", value}};
    }
    EXPECT_FALSE(XMLMapping::xml2obj(element).has_value());
    EXPECT_THROW(XMLMapping::obj2xml("doc", value), std::length_error);
}

} // namespace
} // namespace velmora
