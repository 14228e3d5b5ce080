#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/HistoryPictures.h"
#include "apps/appKit/history/dialogs/AddressDialogs.h"
#include "apps/appKit/history/documents/DocumentCheck.h"
#include "apps/appKit/history/documents/RebuiltElements.h"
#include "apps/appKit/history/documents/StateRecords.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjects.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/display/DisplayObject1.h"

#include <algorithm>

// Turning a document of this tool into elements, settings and history.

namespace velmora {
namespace {

constexpr const char* IMPORT_DESCRIPTION = "addFromImportedFile";

/// The settings of the states as the program takes them. A document cannot hold a class, which it writes as an empty
/// element that reads as the empty text, and a damaged one may hold a value of another kind than its setting's, such
/// as NaN for a text: applying either leaves the setting as it was. So a state read back holds the value so kept, the
/// program's own in the first state, and steps compare what the program shows: the first step after an open does not
/// write a class as changed, nor does a save leave out a later change that it could not tell from such a value.
class SettingsAsTaken {
public:
    explicit SettingsAsTaken(Record live) : live_(std::move(live)) {}

    Record restoredIn(const Record& settings)
    {
        // The states of a document share the settings that their steps left alone.
        if (settings.sameAs(lastRead_))
            return lastRestored_;
        lastRead_ = settings;
        const Record kept = keptFor(settings);
        lastRestored_ = kept.empty() ? settings : settings.with(kept);
        return lastRestored_;
    }

private:
    /// The value kept for each setting that the state gives one the program cannot take.
    Record keptFor(const Record& settings) const
    {
        Record kept;
        for (const auto& [key, read] : settings) {
            const Value* own = live_.find(key);
            if (!own || App_Settings::isOfSameKind(read, *own))
                continue;
            const Value* before = lastRestored_.find(key);
            kept.set(key, before ? *before : *own);
        }
        return kept;
    }

    Record live_;
    Record lastRead_;
    Record lastRestored_;
};

std::vector<Value> byDepth(const List& records)
{
    std::vector<Value> sorted(records.begin(), records.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const Value& first, const Value& second) {
        return first["childIndex"].toInt() < second["childIndex"].toInt();
    });
    return sorted;
}

} // namespace

void App_History::createWorkspaceFromXML(const Record& document)
{
    const Ref<App> app = appTarget_;
    const Record settings = document["workspaceLoadSettings"].record();
    app->setLoadInProgress(true);
    prepareForRebuild(document);

    const RebuiltElements elements = buildElements(document);
    addCorrectElementsToObjectLayer(elements);
    if (!doImport_) {
        createHistoryEntries(document, elements);
        positionHistory();
        applySettingsFromIndex(currentHistoryIndex_);
        app->appSettings()->setDefaultsOnLoad();
    }
    if (!workspaceSizeOK_)
        placeObjectsInSmallWindow();
    keepRoomOfDocument(settings);

    if (document["annotationArray"].isList()) {
        savedAnnotationArray_ = document["annotationArray"].list();
        scaleImportedAnnotation(settings);
    }
    const int numberOfPictures = startPictures(document);
    closeDialogsOnSaveLoad();
    app->setSkipNextAddToHistory(false);
    if (doImport_)
        addImportToHistory(numberOfPictures);
    else
        unsavedWork_.noteBegun();
    app->setLoadInProgress(false);
    app->statusArea()->setTriggerShields(false);
    hideWorkingMessage();
}

/// Leaves recording switched off.
void App_History::prepareForRebuild(const Record& document)
{
    const Ref<App> app = appTarget_;
    app->setSkipNextAddToHistory(true);
    if (doImport_) {
        if (app->multiSelector())
            app->multiSelector()->deselectAll();
        app->setSkipNextAddToHistory(false);
        checkSizeOnImport(document);
        app->setSkipNextAddToHistory(true);
    } else {
        clearAllOnOpen();
        app->setSkipNextAddToHistory(true);
        resetArrays();
        loadWorkspaceSettings(document["workspaceLoadSettings"].record());
        // The reset and the lesson's settings draw the drawer again, and its new cloners take numbers; the lesson's
        // elements are numbered from 0 all the same, so that a lesson saved again writes the numbers it was read with.
        App_Element::resetElementsArray();
    }
}

void App_History::clearAllOnOpen()
{
    // Kept out of the reset's way, so that they still hold what was typed into them.
    const Ref<AddressDialogs> dialogs = std::exchange(addressDialogs_, nullptr);
    guarded([&] { appTarget_->resetApp(); });
    addressDialogs_ = dialogs;
    addressDialogs_->closeAll();
}

void App_History::loadWorkspaceSettings(const Record& settings)
{
    const Ref<App_Settings> target = appTarget_->appSettings();
    for (const auto& [key, written] : encodeWorkspaceLoadSettings()) {
        if (target->has(key) && settings[key].kind() == written.kind() && !target->trySet(key, settings[key]))
            warn("the document's ", key, " was refused");
    }
    target->setDefaultsOnLoad();
}

void App_History::checkSizeOnImport(const Record&)
{
    trace("the kit imports elements at their present size");
}

Ref<DisplayObjectContainer> App_History::getObjectLayer() const
{
    return appTarget_->multiSelector() ? appTarget_->multiSelector()->multiSelectObjectLayer() : nullptr;
}

// Elements

std::vector<std::string> App_History::savedElementKeys() const
{
    const Class* type = appTarget_->appSettings()->elementClass();
    const Ref<App_Element> sample = type ? type->create<App_Element>() : nullptr;
    if (!sample)
        return {"ID"};
    sample->freeLastSpot();
    std::vector<std::string> keys;
    for (const Field& field : getElementInitObj(sample))
        keys.push_back(field.key);
    return keys;
}

RebuiltElements App_History::buildElements(const Record& document)
{
    RebuiltElements elements(savedElementKeys());
    const Ref<DisplayObjectContainer> layer = getObjectLayer();
    const List records = layer ? document["elementsArray"].list() : List();
    numberNewElements_ = records.size();
    for (const Value& saved : byDepth(records)) {
        Record record = elements.savedPropertiesOf(saved.record());
        record.erase("ID");
        if (saved["rotation"].isNumber())
            record.set("rotation", saved["rotation"]);
        const Ref<App_Element> element =
            buildElementFromObject(appTarget_->appSettings()->elementClass(), layer, record);
        if (!element)
            continue;
        const bool hasParent = saved["hasParent"].toBoolean();
        if (hasParent)
            addElementToMultiSelect(element);
        element->setSeenObjectLayer(true);
        element->removeFromParent();
        element->setChildIndex(saved["childIndex"].toInt());
        elements.add(saved["ID"], element, hasParent);
    }
    return elements;
}

Ref<App_Element> App_History::buildElementFromObject(const Class* elementClass,
                                                     const Ref<DisplayObjectContainer>& objectLayer, Record record)
{
    record.set("alpha", appTarget_->appSettings()->objectAlpha());
    return DisplayObject1::create<App_Element>(elementClass, objectLayer, record);
}

void App_History::addElementToMultiSelect(const Ref<App_Element>& element)
{
    if (isnan(element->scaleX()))
        element->setScaleX(1);
    if (isnan(element->scaleY()))
        element->setScaleY(1);
    element->setBeingDeleted(false);
    element->setRotation(element->rotationPriorToDeletion());

    const Ref<App_MultiSelect> selector = appTarget_->multiSelector();
    const bool selected = element->multiSelected();
    selector->drawHighlight(element);
    selector->registerObject(element, selected, workspaceSizeOK_, false);
    if (selected)
        selector->appMultiSelectObjects()->addToSelection(element, false, false);
    else
        selector->hideHighlightAroundObject(element);
}

void App_History::addCorrectElementsToObjectLayer(const RebuiltElements& elements)
{
    const Ref<App_MultiSelect> selector = appTarget_->multiSelector();
    newElementsArray_ = elements.onWorkspace();
    for (const Ref<App_Element>& element : newElementsArray_) {
        const bool selected = element->multiSelected() || doImport_;
        getObjectLayer()->addChild(element);
        selector->registerObject(element, selected, workspaceSizeOK_, false);
        if (selected)
            selector->appMultiSelectObjects()->addToSelection(element, false, false);
    }
    selectedObjectsOnImport_.clear();
    if (selector)
        selectedObjectsOnImport_ = selector->multiSelectObjectsArray()->elements();
}

void App_History::keepRoomOfDocument(const Record& settings)
{
    roomOfOpenedLesson_ = {};
    // An import changes the lesson, and so does a fold into a window smaller than it asked for.
    if (!doImport_ && workspaceSizeOK_) {
        for (const char* key : ROOM_KEYS) {
            if (settings.has(key))
                roomOfOpenedLesson_.set(key, settings[key]);
        }
    }
    const Ref<App_MultiSelect> selector = appTarget_->multiSelector();
    if (!selector)
        return;
    selector->showCopyButtonIfNeeded();
    selector->setMaximumMarqueeX(std::fmax(selector->maximumMarqueeX(), settings["toolMinimumStageWidth"].toNumber()));
    selector->setMaximumMarqueeY(std::fmax(selector->maximumMarqueeY(), settings["toolMinimumStageHeight"].toNumber()));
}

void App_History::reselectImportedElementsIfNecessary()
{
    const Ref<App_MultiSelect> selector = appTarget_->multiSelector();
    if (!selectedObjectsOnImport_.empty() && selector && selector->multiSelectObjectsArray()->empty())
        reselectImportedElements(selectedObjectsOnImport_);
}

void App_History::reselectImportedElements(const std::vector<Ref<App_Element>>& elements)
{
    const Ref<App_MultiSelect> selector = appTarget_->multiSelector();
    for (const Ref<App_Element>& element : elements) {
        if (element->parent() != getObjectLayer())
            continue;
        selector->registerObject(element, true, false, false);
        selector->appMultiSelectObjects()->addToSelection(element, false, false);
    }
    selector->showCopyButtonIfNeeded();
}

// The history

void App_History::createHistoryEntries(const Record& document, const RebuiltElements& elements)
{
    resetArrays();
    StateReader reader(elements);
    SettingsAsTaken taken(appTarget_->appSettings()->toHistoryObject());
    for (const Value& state : DocumentCheck::statesOf(document).list()) {
        historyEntry_ = reader.read(state.record());
        historyEntry_->settings = taken.restoredIn(historyEntry_->settings);
        historyEntry_->undoToIndex = static_cast<int>(historyArray_.size()) - 1;
        pushToHistoryArray();
    }
    if (!historyArray_.empty())
        return;
    // The first action after the load needs an entry to be undone to.
    populateHistoryEntry("opened");
    pushToHistoryArray();
}

void App_History::positionHistory()
{
    const bool hasStep = undoRedoStepNumber_ >= 0;
    while (hasStep && undoStack_.size() > max(1, undoRedoStepNumber_)) {
        redoStack_.push_back(undoStack_.back());
        undoStack_.pop_back();
    }
    currentHistoryIndex_ = undoStack_.back();
    historyEntry_ = currentEntry();
    setUndoButtonState();
    setRedoButtonState();
}

void App_History::applySettingsFromIndex(int index)
{
    if (const Record& settings = historyArray_.at(index)->settings; !settings.empty())
        appTarget_->appSettings()->fromObject(settings);
}

/// Answers how many picture records are on their way. An import brings only the pictures that are showing.
int App_History::startPictures(const Record& document)
{
    if (doImport_ ? !DocumentCheck::showsPictures(document) : !document["imageCatalog"].isList())
        return 0;
    return pictures_->load(document, doImport_, loadingOrImportingFromSameTool_);
}

void App_History::addImportToHistory(int numberOfPictures)
{
    if (numberOfPictures > 0)
        pictures_->deferEntry(IMPORT_DESCRIPTION, newElementsArray_, {});
    else if (numberNewElements_ > 0)
        addToHistory(IMPORT_DESCRIPTION, newElementsArray_);
}

} // namespace velmora
