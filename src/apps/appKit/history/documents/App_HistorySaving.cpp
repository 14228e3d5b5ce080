#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/dialogs/App_InfoDialog.h"
#include "apps/appKit/dialogs/App_SettingsDialog.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/HistoryPictures.h"
#include "apps/appKit/history/documents/StateRecords.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/utils/PermissionStrictUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/SystemUtil.h"
#include "core/utils/XMLUtil.h"
#include "platform/display/Stage.h"
#include "platform/system/Calendar.h"
#include "platform/system/FreedMemory.h"

#include <charconv>

namespace velmora {
namespace {

void setBounds(Record settings, const std::string& prefix, const HistoryPictures::Bounds& bounds)
{
    settings.setAll({{prefix + "LeftMost", bounds.leftMost},
                     {prefix + "RightMost", bounds.rightMost},
                     {prefix + "TopMost", bounds.topMost},
                     {prefix + "BottomMost", bounds.bottomMost}});
}

/// How far annotation and pictures stretch together, from one named side to the other.
double combinedSpan(const Record& settings, const std::string& from, const std::string& to)
{
    return std::ceil(max(settings["annotation" + to].toNumber(), settings["image" + to].toNumber()) -
                     min(settings["annotation" + from].toNumber(), settings["image" + from].toNumber()));
}

/// The places pictures have taken, as far as they reach into the stage: a picture is kept within reach of the
/// window on every road, so places from a larger window, which a narrowing has since brought into this one, ask for
/// no more room than the window the work is saved in.
HistoryPictures::Bounds withinStage(HistoryPictures::Bounds bounds, const Stage& stage)
{
    bounds.rightMost = min(bounds.rightMost, stage.stageWidth());
    bounds.bottomMost = min(bounds.bottomMost, stage.stageHeight());
    return bounds;
}

bool isShown(const Ref<DialogBox1>& dialog)
{
    return dialog && dialog->visible();
}

} // namespace

void App_History::saveFile()
{
    // The shields of a save whose named file waits for its text may come down meanwhile, as a resized window settles:
    // a second save then would leave that file unwritten.
    if (documentSave_->isTextBeingWritten())
        return;
    permissionGranter_->requestPermission(requestor_, {this, &App_History::performSaveFile});
}

/// The save dialog comes at once; the text is written between frames while the user names the file, and the file
/// once both are there.
void App_History::performSaveFile()
{
    // Refused before any of the document is built: the document of such a board took gigabytes to build.
    if (const std::optional<FailureCause> refusal = countedRefusal()) {
        errorHandler({FileError::SaveRefused, *refusal});
        closeDialogsOnSaveLoad();
        documentSave_->setPhase(SavePhase::failed);
        return;
    }
    DocumentWriting::Source source = saveSource();
    // Taken once the source has closed a drawing being made, which it writes closed.
    LessonMark lesson = unsavedWork_.markNow();
    const Ref<App_Settings> settings = appTarget_->appSettings();
    xmlUtil_->saveXMLLater(
        getSaveString(), {settings->fileTypeFilter(), settings->xmlFileFilter(), settings->textFileFilter()},
        {this, &App_History::saveFailed},
        {.written = {this, &App_History::saveWritten}, .cancelled = {this, &App_History::saveCancelled}});
    closeDialogsOnSaveLoad();
    if (documentSave_->isUnderway())
        documentSave_->beginText(std::move(source), std::move(lesson), {this, &App_History::saveTextWritten});
}

DocumentWriting::Source App_History::saveSource()
{
    const std::vector<int> order = undoBackToBeginning();
    DocumentWriting::Source source{.rootName = toolTagString_,
                                   .before = Record{{"version", appTarget_->localization()->appVersion.english}},
                                   .after = Record{{"elementsArray", encodeElementsArray()}}};
    source.current = order.empty() ? 0 : static_cast<std::size_t>(undoRedoStepNumber_) - 1;
    source.entries.reserve(order.size());
    for (const int index : order)
        source.entries.push_back(entryToSave(historyArray_[index]));
    saveAnnotationAndImages(source.after);
    source.after.set("workspaceLoadSettings", encodeWorkspaceLoadSettings());
    return source;
}

void App_History::saveTextWritten()
{
    DocumentWriting::Outcome outcome = documentSave_->takeText();
    if (outcome.refusal) {
        xmlUtil_->refuseSave(*outcome.refusal);
        return;
    }
    documentSave_->setKeptSteps(outcome.kept);
    xmlUtil_->giveSaveText(std::move(outcome.text));
}

/// The history's members say what the file holds once it is written; a save that was cancelled or failed leaves them
/// and tells nothing, so that the next save tells again. A long lesson's save builds and frees hundreds of megabytes:
/// without handing them back at the end of each save, the program would hold after each about as much more as it
/// wrote.
void App_History::saveWritten()
{
    const std::size_t folded = documentSave_->keptSteps().first;
    const std::size_t leftAhead = documentSave_->statesBegun() - documentSave_->keptSteps().end;
    foldedSteps_ = folded;
    stepsLeftAhead_ = leftAhead;
    undoRedoStepNumber_ -= static_cast<double>(folded);
    unsavedWork_.noteSaved(documentSave_->lessonBeingWritten());
    endFileOperation();
    tellOfFolding(folded, leftAhead);
    handBackFreedMemory();
}

void App_History::saveCancelled()
{
    documentSave_->dropText();
    endFileOperation();
    handBackFreedMemory();
}

void App_History::saveFailed(const FileFailure& failure)
{
    // A new folder that could not be made leaves the save dialog waiting for its name, and the text still to come.
    if (!documentSave_->isUnderway())
        documentSave_->dropText();
    errorHandler(failure);
    handBackFreedMemory();
}

XML App_History::buildDocument()
{
    return XMLUtil::obj2xml(toolTagString_, documentRecord());
}

Record App_History::documentRecord()
{
    Record document{{"version", appTarget_->localization()->appVersion.english}};
    storeSaveInfo(document);
    saveAnnotationAndImages(document);
    document.set("workspaceLoadSettings", encodeWorkspaceLoadSettings());
    return document;
}

std::string App_History::documentTextThatOpensAgain()
{
    const double stepNumber = undoRedoStepNumber_;
    std::string text = DocumentWriting::writeAtOnce(saveSource()).text;
    undoRedoStepNumber_ = stepNumber;
    return text;
}

/// Once for each lesson and each kind of step left out, since each later save leaves out more of the same.
void App_History::tellOfFolding(std::size_t folded, std::size_t leftAhead)
{
    const bool tellOldest = folded > 0 && !std::exchange(toldOfFolding_, true);
    const bool tellAhead = leftAhead > 0 && !std::exchange(toldOfLeavingAhead_, true);
    if (!tellOldest && !tellAhead)
        return;
    const texts::File& texts = appTarget_->localization()->file;
    const TextPair& sentence = !tellAhead   ? texts.historyShortened
                               : folded > 0 ? texts.historyShortenedBothWays
                                            : texts.historyShortenedAhead;
    showAlert(appTarget_->localized(sentence));
}

std::string App_History::getSaveString() const
{
    constexpr int BASE = 36;
    constexpr int DIGITS = 4;
    const Date now = Date::now();
    char digits[DIGITS];
    char* const end =
        std::to_chars(digits, digits + DIGITS, (now.hours * 60 + now.minutes) * 60 + now.seconds, BASE).ptr;
    return now.format("yyMMMdd_") + StringUtil::zeroPad(std::string(digits, end), DIGITS);
}

void App_History::storeSaveInfo(Record document)
{
    document.set("stateArray", getStateArray());
    document.set("undoRedoStepNumber", undoRedoStepNumber_);
    document.set("elementsArray", encodeElementsArray());
}

List App_History::getStateArray()
{
    return stateArrayOf(undoBackToBeginning(), 0);
}

List App_History::stateArrayOf(const std::vector<int>& order, std::size_t first)
{
    StateWriter writer;
    List states;
    for (std::size_t index = first; index < order.size(); ++index)
        states.push(writer.write(*entryToSave(historyArray_[order[index]])));
    return states;
}

List App_History::encodeElementsArray()
{
    List table;
    if (!getObjectLayer()) {
        warn("there is no object layer, so no element is saved");
        return table;
    }
    for (const Ref<App_Element>& element : App_Element::elementsArray()) {
        if (!element->seenObjectLayer())
            continue;
        Record record = getElementInitObj(element);
        const bool hasParent = static_cast<bool>(element->parent());
        record.set("hasParent", hasParent);
        if (!hasParent && element->beingDeleted())
            record.set("rotation", element->rotationPriorToDeletion());
        record.set("childIndex", element->childIndex());
        table.push(record);
    }
    return table;
}

Record App_History::getElementInitObj(const Ref<App_Element>& element) const
{
    return element->getHistoryObject();
}

void App_History::saveAnnotationAndImages(Record document)
{
    const Ref<older::kyCanvas_panel> annotation = appTarget_->annotationLayer();
    if (annotation && annotation->recordAnnotationInSave())
        document.set("annotationArray", annotation->encodeAnnotationArray());
    if (pictures_->savesAPicture())
        pictures_->addToDocument(document);
}

Record App_History::encodeWorkspaceLoadSettings()
{
    const Ref<App> app = appTarget_;
    Record settings{{"stageWidth", app->stage()->stageWidth()},
                    {"stageHeight", app->stage()->stageHeight()},
                    {"scaleAnnotationInitialWidth", app->appSettings()->scaleAnnotationInitialWidth()},
                    {"pixelsPerInch", SystemUtil::inchesToPixels(1)}};
    encodeAnnotationExtents(settings);
    // A document that holds no picture tells of none, as the lesson that it opens to has none.
    const bool withPictures = pictures_->savesAPicture();
    setBounds(settings, "imageCurrent", withPictures ? pictures_->currentBounds() : HistoryPictures::Bounds{});
    setBounds(settings, "image",
              withPictures ? withinStage(pictures_->historyBounds(), *app->stage()) : HistoryPictures::Bounds{});
    settings.set("imageCurrentStepIndex", withPictures ? pictures_->currentStepIndex() : HistoryPictures::NO_STEP);
    settings.set("imageOffset", SystemUtil::imageOffset());
    app->recalculateCurrentBounds();
    setBounds(settings, "toolCurrent",
              {app->currentLeftMost(), app->currentRightMost(), app->currentTopMost(), app->currentBottomMost()});
    encodeMinimumSize(settings);
    return settings;
}

void App_History::encodeAnnotationExtents(Record settings) const
{
    const Ref<older::kyCanvas_panel> layer = appTarget_->annotationLayer();
    const HistoryPictures::Bounds bounds{layer->leftMost(), layer->rightMost(), layer->topMost(), layer->bottomMost()};
    setBounds(settings, "annotation", bounds);
    settings.setAll({{"annotationMinimumStageWidth", bounds.rightMost},
                     {"annotationMinimumStageHeight", bounds.bottomMost},
                     {"annotationGlobalX", layer->annotationGlobalX()},
                     {"annotationGlobalY", layer->annotationGlobalY()},
                     {"annotationScaleFactor", layer->scaleMultiplier()}});
}

void App_History::encodeMinimumSize(Record settings) const
{
    // A lesson that lost a damaged picture on opening is not the one whose room the document asked for.
    if (!roomOfOpenedLesson_.empty() && !pictures_->lastLoadLeftOutAPicture()) {
        for (const char* key : ROOM_KEYS)
            settings.set(key, roomOfOpenedLesson_[key]);
        return;
    }
    const Ref<App_MultiSelect> selector = appTarget_->multiSelector();
    // The room the selection once needed may come from a larger window, whose work a narrowing has since brought
    // into this one: the work saved here shows in the window it is saved in.
    const Ref<Stage> stage = appTarget_->stage();
    const double toolWidth = selector ? min(selector->maximumMarqueeX(), stage->stageWidth())
                                      : combinedSpan(settings, "LeftMost", "RightMost");
    const double toolHeight = selector ? min(selector->maximumMarqueeY(), stage->stageHeight())
                                       : combinedSpan(settings, "TopMost", "BottomMost");
    // A drawing may be left hanging past the window's edge; the part that shows is all it asks room for. The places
    // the pictures have taken are already held to the window, and an open asks room for them as it asks for the
    // rest: the room written is the one the open reckons, so that a window of exactly that room takes the lesson.
    const auto stageMinimum = [&](double tool, const char* side, double stageSize, double smallestWindow) {
        const double annotation = min(settings[std::string("annotation") + side].toNumber(), stageSize);
        const double pictures = settings[std::string("image") + side].toNumber();
        return selector ? std::ceil(max(max(max(annotation, tool), smallestWindow), pictures)) : tool;
    };
    settings.setAll({{"toolMinimumStageWidth", toolWidth},
                     {"toolMinimumStageHeight", toolHeight},
                     {"minimumStageWidth", stageMinimum(toolWidth, "RightMost", stage->stageWidth(),
                                                        appTarget_->minimumStageWidthForWindowSizeWarning())},
                     {"minimumStageHeight", stageMinimum(toolHeight, "BottomMost", stage->stageHeight(),
                                                         appTarget_->minimumStageHeightForWindowSizeWarning())}});
}

void App_History::closeDialogsOnSaveLoad()
{
    closeSettingsAndInformation();
    const Ref<App> app = appTarget_;
    if (isShown(app->openingDialog())) {
        app->setLoadInProgressFromOpeningDialog(true);
        app->openingDialog()->close();
    }
}

void App_History::closeSettingsAndInformation()
{
    const Ref<App> app = appTarget_;
    if (isShown(app->settingsDialog()))
        app->settingsDialog()->close();
    if (isShown(app->infoDialog()))
        app->infoDialog()->close();
}

} // namespace velmora
