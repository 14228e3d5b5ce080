#include "apps/tools/halvex/history/Halvex_History.h"

#include "apps/tools/halvex/Halvex.h"

namespace velmora {

DESCRIBE(Halvex_History) {}

void Halvex_History::construct()
{
    Super::construct();
}

void Halvex_History::setAppTarget(const Ref<App>& app)
{
    toolTarget_ = as<Halvex>(app);
    Super::setAppTarget(app);
}

void Halvex_History::addToHistory(const std::string& description, const Value& objectsAltered,
                                  const Value& propertiesAltered)
{
    Super::addToHistory(description, objectsAltered, propertiesAltered);
}

bool Halvex_History::undo()
{
    return Super::undo();
}

bool Halvex_History::redo()
{
    return Super::redo();
}

void Halvex_History::undoAfterWait() {}

void Halvex_History::redoAfterWait() {}

bool Halvex_History::revertToHistory(int entryIndex, bool skipAction)
{
    return Super::revertToHistory(entryIndex, skipAction);
}

bool Halvex_History::isWorkspaceSizeOK()
{
    return Super::isWorkspaceSizeOK();
}

void Halvex_History::createWorkspaceFromXML(const Record& document)
{
    Super::createWorkspaceFromXML(document);
}

void Halvex_History::adjustSelectionPanel() {}

void Halvex_History::shrinkObjectSizeToFitAnnotationAndImages() {}

void Halvex_History::populateHistoryEntry(const std::string& description)
{
    Super::populateHistoryEntry(description);
}

bool Halvex_History::revertBasedOnHistoryEntry()
{
    return Super::revertBasedOnHistoryEntry();
}

Record Halvex_History::encodeWorkspaceLoadSettings()
{
    return Super::encodeWorkspaceLoadSettings();
}

void Halvex_History::checkSizeOnImport(const Record& document)
{
    Super::checkSizeOnImport(document);
}

Ref<App_Element> Halvex_History::buildElementFromObject(const Class* elementClass,
                                                        const Ref<DisplayObjectContainer>& objectLayer, Record record)
{
    return Super::buildElementFromObject(elementClass, objectLayer, record);
}

void Halvex_History::setAnnotationScaleFactorToFitTool(const Record& settings)
{
    Super::setAnnotationScaleFactorToFitTool(settings);
}

void Halvex_History::finishScaling()
{
    Super::finishScaling();
}

} // namespace velmora
