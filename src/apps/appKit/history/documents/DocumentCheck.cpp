#include "apps/appKit/history/documents/DocumentCheck.h"

#include <algorithm>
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
    return hasMeasures(record, {"x", "y", "gridX", "gridY", "childIndex", "rotation"}) && record["ID"].isNumber() &&
           isfinite(record["ID"].toNumber());
}

bool isElementTable(const Value& table)
{
    std::unordered_set<double> ids;
    return isListOf(
        table, [&](const Value& record) { return isElement(record) && ids.insert(record["ID"].toNumber()).second; });
}

bool isState(const Value& state, bool isFirst)
{
    const Value settings = state["settings"];
    const Value elements = state["objectCollectionsArray"];
    return state.isRecord() && (isMissing(settings) || settings.isRecord()) &&
           (isMissing(elements) || (isFirst ? isListOf(elements, isElement) : elements.isRecord()));
}

bool areStates(const Value& states)
{
    bool isFirst = true;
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
    return isSoundAsImport(document) && document["workspaceLoadSettings"].isRecord() &&
           isElementTable(document["elementsArray"]) && (states.isAbsent() || areStates(states));
}

Value DocumentCheck::statesOf(const Record& document)
{
    return document[document.has("undoArray") ? "undoArray" : "stateArray"];
}

bool DocumentCheck::showsPictures(const Record& document)
{
    const List pictures = document["imageCatalog"].list();
    return std::any_of(pictures.begin(), pictures.end(),
                       [](const Value& picture) { return picture["hasParent"].toBoolean(); });
}

} // namespace velmora
