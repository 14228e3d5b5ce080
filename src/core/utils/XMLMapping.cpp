#include "core/utils/XMLMapping.h"

#include "core/utils/ObjectUtil.h"

#include <algorithm>
#include <charconv>

namespace velmora {
namespace {

constexpr std::string_view TEXT_PREFIX = "___CDATA";
constexpr std::string_view POINT_PREFIX = "Point-";
constexpr std::string_view EMPTY_LIST = "[__empty]";

/// An index in a name sizes a list, so a whole document may skip only this many positions.
constexpr std::size_t MOST_SKIPPED_POSITIONS = 1'000'000;

std::optional<double> numberIn(std::string_view text)
{
    if (text.find_first_not_of(" \t\n\r\v\f") == std::string_view::npos)
        return std::nullopt;
    const double number = parseNumber(text);
    return isnan(number) ? std::nullopt : std::optional(number);
}

bool isIndexKey(std::string_view key)
{
    const double number = numberIn(key).value_or(NaN);
    return number >= 0 && isfinite(number) && number == std::floor(number);
}

bool isPlain(const Value& value)
{
    return value.isPrimitive() && !value.isAbsent();
}

XML writeElement(std::string name, const Value& value, int depth);

XML writeList(std::string name, const std::string& key, const List& list, int depth)
{
    if (list.empty())
        return {std::move(name), std::string(EMPTY_LIST)};
    XML element{std::move(name)};
    element.children.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string itemName = '_' + std::to_string(i);
        element.appendChild(isPlain(list[i]) ? XML{itemName, list[i].toText()}
                                             : writeElement(itemName + key, list[i], depth + 1));
    }
    return element;
}

XML writeField(const std::string& key, const Value& value, int depth)
{
    if (value.isPoint())
        return writeElement(std::string(POINT_PREFIX) + key, {{"x", value["x"]}, {"y", value["y"]}}, depth);
    std::string name = isIndexKey(key) ? '_' + key : key;
    if (!value.text().empty())
        return {std::move(name), std::string(TEXT_PREFIX) + value.text()};
    if (isPlain(value))
        return {std::move(name), value.toText()};
    if (value.isList())
        return writeList(std::move(name), key, value.list(), depth);
    return writeElement(std::move(name), value, depth);
}

XML writeElement(std::string name, const Value& value, int depth)
{
    if (depth >= XML::MAX_DEPTH)
        throw std::length_error("a value is nested too deeply to be written as XML");
    XML element{std::move(name)};
    const Record record = value.isObject() ? ObjectUtil::ownEntries(value) : value.record();
    const List list = value.list();
    element.children.reserve(record.size() + list.size());
    for (const auto& [key, field] : record)
        element.appendChild(writeField(key, field, depth + 1));
    for (std::size_t i = 0; i < list.size(); ++i)
        element.appendChild(writeField(std::to_string(i), list[i], depth + 1));
    return element;
}

std::string_view withoutUnderscore(std::string_view name)
{
    return XMLMapping::hasUnderscorePrefix(name) ? name.substr(1) : name;
}

bool isRecordItem(const XML& element)
{
    return XMLMapping::namesARecordItem(element.name);
}

void typeItems(List list, int depth)
{
    for (Value& item : list.items()) {
        if (item.isText())
            item = XMLMapping::booleanOrNumberOrText(item.text());
        else if (item.isList() && depth < XML::MAX_DEPTH)
            typeItems(item.list(), depth + 1);
    }
}

void placeField(Record& record, std::string_view key, const Value& value)
{
    if (key.starts_with(POINT_PREFIX))
        record.set(key.substr(POINT_PREFIX.size()), Point{value["x"].toNumber(), value["y"].toNumber()});
    else if (value.isList())
        record.set(key, XMLMapping::booleanOrNumberOrTextArray(value.list()));
    else if (value.isRecord())
        record.set(key, XMLMapping::booleanOrNumberOrTextObject(value.record()));
    else
        record.set(key, value.isText() ? XMLMapping::booleanOrNumberOrText(value.text()) : value);
}

/// One reading of an element tree. Once it has met something absurd, its result is worthless.
class Reading {
public:
    bool absurd() const { return absurd_; }

    Value read(const XML& element, int depth)
    {
        absurd_ = absurd_ || depth > XML::MAX_DEPTH;
        if (absurd_)
            return {};
        if (std::any_of(element.children.begin(), element.children.end(), isRecordItem))
            return readRecords(element, depth);

        List list;
        Record record;
        for (const XML& child : element.children) {
            const Value value = child.hasComplexContent() ? read(child, depth + 1) : numberOrText(child.text);
            if (const std::string_view bareName = withoutUnderscore(child.name); numberIn(bareName))
                placeItem(list, bareName, value);
            else
                placeField(record, child.name, value);
        }
        return list.empty() ? Value(record) : Value(list);
    }

    List readRecords(const XML& element, int depth)
    {
        List records;
        for (const XML& child : element.children) {
            if (isRecordItem(child) && child.hasComplexContent())
                records.push(read(child, depth + 1));
        }
        return records;
    }

private:
    static Value numberOrText(const std::string& text)
    {
        const std::optional<double> number = numberIn(text);
        return number ? Value(*number) : Value(text);
    }

    void placeItem(List& list, std::string_view digits, const Value& value)
    {
        std::size_t index = 0;
        const std::errc error = std::from_chars(digits.data(), digits.data() + digits.size(), index).ec;
        if (error == std::errc::invalid_argument)
            return;
        const std::size_t skipped = index - std::min(index, list.size());
        if (error != std::errc() || skipped > positionsToSkip_) {
            absurd_ = true;
            return;
        }
        positionsToSkip_ -= skipped;
        list.set(index, value);
    }

    std::size_t positionsToSkip_ = MOST_SKIPPED_POSITIONS;
    bool absurd_ = false;
};

} // namespace

XML XMLMapping::obj2xml(std::string name, const Value& value)
{
    return writeElement(std::move(name), value, 1);
}

std::optional<Value> XMLMapping::xml2obj(const XML& element)
{
    Reading reading;
    const Value value = reading.read(element, 1);
    if (reading.absurd())
        return std::nullopt;
    return std::optional<Value>(std::in_place, value);
}

std::optional<List> XMLMapping::xml2arr(const XML& element)
{
    Reading reading;
    const List records = reading.readRecords(element, 1);
    return reading.absurd() ? std::nullopt : std::optional(records);
}

Value XMLMapping::booleanOrNumberOrText(const std::string& text)
{
    if (text == "true" || text == "false")
        return text == "true";
    if (text == "NaN")
        return NaN;
    if (text == EMPTY_LIST)
        return List();
    if (const std::optional<double> number = numberIn(text))
        return *number;
    return std::string_view(text).substr(text.starts_with(TEXT_PREFIX) ? TEXT_PREFIX.size() : 0);
}

List XMLMapping::booleanOrNumberOrTextArray(List list)
{
    typeItems(list, 0);
    return list;
}

Record XMLMapping::booleanOrNumberOrTextObject(Record record)
{
    for (const auto& [key, value] : record) {
        if (value.isText())
            record.set(key, booleanOrNumberOrText(value.text()));
    }
    return record;
}

bool XMLMapping::isNameOfArrayOfObject(std::string_view name)
{
    return !name.empty() && name.front() >= '0' && name.front() <= '9' && !numberIn(name);
}

bool XMLMapping::namesARecordItem(std::string_view name)
{
    return isNameOfArrayOfObject(withoutUnderscore(name));
}

bool XMLMapping::hasUnderscorePrefix(std::string_view name)
{
    return name.starts_with('_') && !name.starts_with("__");
}

} // namespace velmora
