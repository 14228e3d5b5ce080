#pragma once

#include "platform/object/Value.h"
#include "platform/xml/XML.h"

namespace velmora {

/// The part of `XMLUtil` that writes a tree of plain values as XML elements and reads it back.
///
/// The dialect is a file format, losses included: an absent value reads back as the empty text, a list that holds
/// records keeps only those, and the texts of a record inside a record are typed twice.
class XMLMapping {
public:
    /// The keys of a record, or the items of a list, as the children of an element of that name.
    /// Throws for a value nested deeper than could be read back.
    static XML obj2xml(std::string name, const Value& value);

    /// The record or list that the element holds; nothing when its depth or one of its indices is absurd.
    static std::optional<Value> xml2obj(const XML& element);
    /// The element as a list of records, in document order; nothing as for `xml2obj`.
    static std::optional<List> xml2arr(const XML& element);

    /// The boolean, number, empty list or text that a written text stands for.
    static Value booleanOrNumberOrText(const std::string& text);
    /// Types the texts of a list and of the lists inside it, in place.
    static List booleanOrNumberOrTextArray(List list);
    /// Types the texts directly under a record's keys, in place.
    static Record booleanOrNumberOrTextObject(Record record);

    /// Whether the name begins with a digit without being a number, as "2stateArray" does.
    static bool isNameOfArrayOfObject(std::string_view name);
    /// Whether the name begins with exactly one underscore.
    static bool hasUnderscorePrefix(std::string_view name);
    /// Whether an element of that name is read as an item of a list of records, as "_2stateArray" is.
    static bool namesARecordItem(std::string_view name);
};

} // namespace velmora
