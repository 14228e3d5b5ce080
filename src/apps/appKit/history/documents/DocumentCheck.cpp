/*
 * Judges a read document by the shape of its values alone, changing nothing in it. The import
 * check looks at the optional lists and the load settings, and the full check runs it first, then
 * asks for more: load settings, an element table and well-formed states. The search for shared IDs
 * is separate: it gathers repeated IDs from the element table, then walks the states for one of
 * them. Both it and the full check find the states through `statesOf`, so they look at the same
 * list.
 */
#include "apps/appKit/history/documents/DocumentCheck.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace velmora {
namespace {

/// An empty element reads as the empty text.
bool isMissing(const Value& value)
{
    return value.isAbsent() || (value.isText() && value.text().empty());
}

template <class Test>
bool isListOf(const Value& value, Test test)
{
    const List list = value.list();
    // An empty list passes, as `all_of` holds for no items.
    return value.isList() && std::all_of(list.begin(), list.end(), test);
}

bool isRecordList(const Value& value)
{
    return isListOf(value, [](const Value& item) { return item.isRecord(); });
}

/// NaN passes, since it stands for "unset".
bool hasMeasures(const Value& record, std::initializer_list<std::string_view> keys)
{
    return record.isRecord() && std::all_of(keys.begin(), keys.end(), [&](std::string_view key) {
               const Value value = record[key];
               // A key may be left out or empty, but text or an infinite number under it fails the
               // whole record.
               return isMissing(value) || (value.isNumber() && !std::isinf(value.toNumber()));
           });
}

bool areLoadSettings(const Value& settings)
{
    return hasMeasures(settings, {"stageWidth", "stageHeight", "minimumStageWidth", "minimumStageHeight",
                                  "toolMinimumStageWidth", "toolMinimumStageHeight", "toolCurrentRightMost",
                                  "toolCurrentBottomMost", "annotationScaleFactor", "scaleAnnotationInitialWidth"});
}

bool isElement(const Value& record)
{
    // The measures may be missing or NaN, the ID neither: it must be a finite number.
    return hasMeasures(record, {"x", "y", "gridX", "gridY", "childIndex", "rotation"}) && record["ID"].isNumber() &&
           isfinite(record["ID"].toNumber());
}

/// The IDs that more than one record of the element table has.
std::unordered_set<double> sharedIDs(const List& table)
{
    std::unordered_set<double> seen;
    std::unordered_set<double> shared;
    for (const Value& record : table) {
        // `insert` reports false for a number already seen, so IDs 5, 7, 5 leave only 5 as shared.
        if (const double id = record["ID"].toNumber(); !seen.insert(id).second)
            shared.insert(id);
    }
    return shared;
}

/// The first of the IDs that a record within the value names, at any depth.
std::optional<double> firstNamed(const Value& value, const std::unordered_set<double>& ids)
{
    if (value.isRecord()) {
        const Record record = value.record();
        // A record's own ID is tried before its fields are searched. Only a number under the key
        // "ID" counts, not the same number under another key.
        if (const Value id = record["ID"]; id.isNumber() && ids.contains(id.toNumber()))
            return id.toNumber();
        for (const Field& field : record) {
            if (const std::optional<double> found = firstNamed(field.value, ids))
                return found;
        }
    } else if (value.isList()) {
        for (const Value& entry : value.list()) {
            if (const std::optional<double> found = firstNamed(entry, ids))
                return found;
        }
    }
    return std::nullopt;
}

bool isState(const Value& state, bool isFirst)
{
    const Value settings = state["settings"];
    const Value elements = state["objectCollectionsArray"];
    // The first state must hold its elements as a list of full element records, each later one as
    // a record; either may have none.
    return state.isRecord() && (isMissing(settings) || settings.isRecord()) &&
           (isMissing(elements) || (isFirst ? isListOf(elements, isElement) : elements.isRecord()));
}

bool areStates(const Value& states)
{
    bool isFirst = true;
    // The flag is captured by reference because the test is passed on by value: each copy must
    // clear the same flag, and `all_of` visits the states in order.
    return isListOf(states, [&](const Value& state) { return isState(state, std::exchange(isFirst, false)); });
}

} // namespace

bool DocumentCheck::isSoundAsImport(const Record& document)
{
    for (const char* key : {"annotationArray", "imageCatalog", "imageFileCatalog"}) {
        if (!isMissing(document[key]) && !isRecordList(document[key]))
            return false;
    }
    const Value& settings = document["workspaceLoadSettings"];
    return isMissing(settings) || areLoadSettings(settings);
}

bool DocumentCheck::isSound(const Record& document)
{
    const Value states = statesOf(document);
    // Load settings, optional for an import, are required here. The states may be absent, but an
    // empty text in their place fails.
    return isSoundAsImport(document) && document["workspaceLoadSettings"].isRecord() &&
           isListOf(document["elementsArray"], isElement) && (states.isAbsent() || areStates(states));
}

std::optional<double> DocumentCheck::sharedIDTheHistoryNames(const Record& document)
{
    const std::unordered_set<double> shared = sharedIDs(document["elementsArray"].list());
    if (shared.empty())
        return std::nullopt;
    for (const Value& state : statesOf(document).list()) {
        for (const char* key : {"objectCollectionsArray", "objectsAlteredArray", "propertiesAlteredArray"}) {
            if (const std::optional<double> found = firstNamed(state[key], shared))
                return found;
        }
    }
    return std::nullopt;
}

Value DocumentCheck::statesOf(const Record& document)
{
    // If both keys are present, "undoArray" wins.
    return document[document.has("undoArray") ? "undoArray" : "stateArray"];
}

bool DocumentCheck::showsPictures(const Record& document)
{
    const List pictures = document["imageCatalog"].list();
    return std::any_of(pictures.begin(), pictures.end(),
                       [](const Value& picture) { return picture["hasParent"].toBoolean(); });
}

} // namespace velmora
