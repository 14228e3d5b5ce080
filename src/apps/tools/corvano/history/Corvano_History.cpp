#include "apps/tools/corvano/history/Corvano_History.h"
#include "platform/display/Stage.h"

#include "apps/appKit/history/HistoryEntry.h"
#include "apps/tools/corvano/dialogs/Corvano_DepositSlipDialog.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"
#include "apps/tools/corvano/workspace/Corvano_CurrencyLabelled.h"
#include "apps/tools/corvano/workspace/Corvano_Workspace.h"
#include "apps/tools/halvex/panels/Halvex_TotalTallyButtonPanel.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"

namespace velmora {

namespace {

/// What saving writes of a piece, the same for every piece. It is asked of one made the first time: a piece made
/// for each piece read would stay until the load ends, as the pieces freed in a turn do, and double what the pieces
/// of a document cost.
const PropertyNames& savedPieceProperties()
{
    static const PropertyNames* const names = [] {
        const auto sample = make<Corvano_CurrencyLabelled>();
        sample->freeLastSpot();
        return &sample->propertiesToSave();
    }();
    return *names;
}

} // namespace

DESCRIBE(Corvano_History) {}

void Corvano_History::construct()
{
    Super::construct();
    setToolTagString("corvano");
}

Ref<Corvano> Corvano_History::currencyRoot() const
{
    return as<Corvano>(toolTarget());
}

std::string Corvano_History::getSaveString() const
{
    return "CV_" + Super::getSaveString() + ".corvano";
}

void Corvano_History::createWorkspaceFromXML(const Record& document)
{
    Super::createWorkspaceFromXML(document);
    const Ref<Corvano> root = currencyRoot();
    if (!root)
        return;
    const Ref<Corvano_Settings> settings = root->currencySettings();
    settings->updateLabels();
    settings->updateLabelType();
    settings->updateLanguageQuickSet(settings->languageQuickSet());
}

void Corvano_History::addToHistory(const std::string& description, const Value& objectsAltered,
                                   const Value& propertiesAltered)
{
    Super::addToHistory(description, objectsAltered, propertiesAltered);
    const Ref<Corvano> root = currencyRoot();
    const auto tally = root ? root->totalTallyButtonPanel() : nullptr;
    if (tally && tally->countDialog() && tally->countDialog()->visible() && root->workspace())
        root->workspace()->updateCount();
}

Ref<HistoryEntry> Corvano_History::nextToRedo() const
{
    return redoStack().empty() ? nullptr : historyArray().at(redoStack().back());
}

bool Corvano_History::revertToHistory(int entryIndex, bool skipAction)
{
    const Ref<Corvano> root = currencyRoot();
    // An undo that leaves a bump takes the step before it too; a redo that reaches the step before a bump takes the
    // bump too, so that a redo brings back what an undo left.
    const Ref<HistoryEntry> bump = redoInProgress() ? nextToRedo() : currentEntry();
    const bool passOver = root && bump && bump->description == BUMPED_OBJECTS &&
                          bump->stageWidth >= root->stage()->stageWidth() &&
                          bump->stageHeight >= root->stage()->stageHeight();
    Super::revertToHistory(entryIndex, skipAction);
    if (root) {
        // Elements that the revert brings back speak the present language.
        const Ref<Corvano_Settings> settings = root->currencySettings();
        if (const auto area = root->currencyWorkspace())
            area->updateLanguageQuickSet(settings->languageQuickSet());
    }
    if (passOver) {
        trace("passing over the automatic ", BUMPED_OBJECTS, " entry");
        return false;
    }
    return true;
}

Ref<App_Element> Corvano_History::buildElementFromObject(const Class* elementClass,
                                                         const Ref<DisplayObjectContainer>& objectLayer, Record record)
{
    const Ref<Corvano> root = currencyRoot();
    if (!root)
        return Super::buildElementFromObject(elementClass, objectLayer, record);
    const Ref<Corvano_Settings> settings = root->currencySettings();

    // Only what saving writes is taken from a document, and the size and language are the present ones.
    Record accepted;
    for (const std::string_view key : savedPieceProperties()) {
        if (key != "ID" && record.has(key))
            accepted.set(key, record[key]);
    }
    if (record["rotation"].isNumber())
        accepted.set("rotation", record["rotation"]);
    accepted.set("billWidth", settings->billWidth());
    accepted.set("alpha", settings->objectAlpha());
    accepted.set("languageQuickSet", settings->languageQuickSet());
    accepted.set("toolTarget", Ref<Halvex>(root));

    const auto element = DisplayObject1::create<Corvano_CurrencyLabelled>(objectLayer, {}, false);
    for (const auto& [key, value] : accepted)
        element->trySet(key, value);
    element->draw();
    if (const auto area = root->currencyWorkspace(); area && area->ssGrid() && element->gridX() == element->gridX())
        area->ssGrid()->placeObjectByGridCoordinates(element, element->gridX(), element->gridY());
    return element;
}

} // namespace velmora
