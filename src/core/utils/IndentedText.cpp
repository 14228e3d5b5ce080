// The indented debug texts of `ArrayUtil` and `ObjectUtil`, which call one another at every level.

#include "core/display/Sprite1.h"
#include "core/text/TextFormat1.h"
#include "core/utils/ArrayUtil.h"
#include "core/utils/ObjectUtil.h"
#include "core/utils/PointUtil.h"
#include "core/utils/StringUtil.h"

namespace velmora {
namespace {

using Names = std::vector<std::string>;

constexpr std::size_t KEY_WIDTH = 12;
constexpr std::string_view CUT_SHORT = "/* ... */";

std::string indentation(unsigned depth)
{
    return StringUtil::repeat("\t", toInt(depth));
}

// Skips a name that the object does not have, so the text shows no entry for it.
Record namedProperties(const Object& object, const Names& names)
{
    Record properties;
    for (const std::string& name : names) {
        if (object.has(name))
            properties.set(name, object.get(name));
    }
    return properties;
}

/// Writes one indented text.
class IndentedText {
public:
    IndentedText(bool showIndex, bool lineFeeds) : showIndex_(showIndex), lineFeeds_(lineFeeds) {}

    // Gives the text of a value that stands after a key, so a primitive comes without indentation.
    // Text is tested for ahead of the other primitives because only that branch adds the quotes.
    std::string pretty(const Value& value, unsigned depth, bool initialLineFeed)
    {
        if (value.isAbsent())
            return "null";
        if (value.isText())
            return '\'' + value.text() + '\'';
        if (value.isPrimitive() || value.object<Sprite1>())
            return value.toText();
        // The empty name list keeps a choice of names from reaching the values of a record, which
        // are written unfiltered; a list does pass its names on to its entries.
        return ofValue(value, {}, depth, initialLineFeed);
    }

    std::string ofValue(const Value& value, const Names& names, unsigned depth, bool initialLineFeed)
    {
        if (value.isPrimitive())
            return indentation(depth) + pretty(value, depth, initialLineFeed);
        // The size of `open_` is the depth of nesting, tested first so that a structure cut short
        // for its depth is not inserted. A failed insertion means that the value is already being
        // written further up, as where a list holds itself.
        if (open_.size() >= diffEncoding::DEEPEST_NESTING || !open_.insert(value).second)
            return std::string(CUT_SHORT);
        std::string text = ofStructure(value, names, depth, initialLineFeed);
        // Only the structures on the present path stay marked, so one that stands twice side by
        // side is written in full both times.
        open_.erase(value);
        return text;
    }

private:
    // A space stands in for the line break, but the tabs of the indentation are written either
    // way.
    std::string lineFeed() const { return lineFeeds_ ? "\n" : " "; }

    std::string ofStructure(const Value& value, const Names& names, unsigned depth, bool initialLineFeed)
    {
        if (value.isList())
            return ofList(value.list(), names, depth);
        if (const Ref<Sprite1> sprite = value.object<Sprite1>()) {
            return names.empty() ? indentation(depth) + sprite->toString()
                                 : ofRecord(namedProperties(*sprite, names), depth, false);
        }
        if (const Ref<TextFormat> format = value.object<TextFormat>())
            return TextFormat1::textFormatToTextFormat1(format);
        if (value.isPoint())
            return ofRecord(PointUtil::toObject(value.point(), names), depth, initialLineFeed);
        return ofRecord(ObjectUtil::pick(ObjectUtil::ownEntries(value), names), depth, initialLineFeed);
    }

    std::string ofList(const List& list, const Names& names, unsigned depth)
    {
        const std::string indent = indentation(depth);
        if (list.empty())
            return indent + "[]";
        // The entries 1 and 2 at depth 0, with line feeds and without indexes, give
        // "\n[\n\t1,\n\t2\n]".
        std::string text = lineFeed() + indent + '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            text += (i > 0 ? "," : "") + lineFeed();
            if (showIndex_)
                text += indent + "\t/* " + std::to_string(i) + ":*/" + lineFeed();
            text += ofValue(list[i], names, depth + 1, false);
        }
        return text + lineFeed() + indent + ']';
    }

    std::string ofRecord(const Record& record, unsigned depth, bool initialLineFeed)
    {
        const std::string indent = indentation(depth);
        std::string text = (initialLineFeed ? lineFeed() : "") + indent + '{';
        const char* separator = "";
        for (const auto& [key, value] : record) {
            // The `min` keeps the unsigned subtraction from wrapping: "width" gets 12 - 5 = 7
            // spaces, and a key of 15 characters gets 12 - 12 = 0.
            const std::size_t padding = lineFeeds_ ? KEY_WIDTH - std::min(key.size(), KEY_WIDTH) : 1;
            text += std::exchange(separator, ",") + lineFeed() + indent + '\t' + key + ':' + std::string(padding, ' ');
            // Two levels down, since the key itself stands one level in; with line feeds on, a
            // nested record opens on its own line below its key.
            text += pretty(value, depth + 2, true);
        }
        return text + lineFeed() + indent + '}';
    }

    bool showIndex_;
    bool lineFeeds_;
    /// The structures being written, so that one that holds itself ends.
    std::unordered_set<Value> open_;
};

} // namespace

std::string ArrayUtil::ArrayToString(const Value& list, const Names& properties, unsigned depth, bool showIndex)
{
    return IndentedText(showIndex, true).ofValue(list, properties, depth, true);
}

std::string ObjectUtil::ObjectToString(const Value& value, const Names& properties, unsigned depth, bool showIndex,
                                       bool initialLineFeed, bool lineFeeds)
{
    return IndentedText(showIndex, lineFeeds).ofValue(value, properties, depth, initialLineFeed);
}

// Starts at `pretty` rather than `ofValue`, so a primitive comes without indentation, whatever the
// depth.
std::string ObjectUtil::prettify(const Value& value, unsigned depth, bool showIndex, bool initialLineFeed,
                                 bool lineFeeds)
{
    return IndentedText(showIndex, lineFeeds).pretty(value, depth, initialLineFeed);
}

} // namespace velmora
