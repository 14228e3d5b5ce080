#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/documents/DocumentCheck.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/root/App_Keyboard.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/utils/XMLMapping.h"
#include "platform/display/Stage.h"

// Whose a document is, and whether the window is large enough for it.

namespace velmora {
namespace {

/// The keys of the load settings that belong to one axis.
struct Axis {
    const char* annotationStart;
    const char* annotationEnd;
    const char* annotationMinimum;
    const char* imageStart;
    const char* imageEnd;
    const char* imageCurrentEnd;
    const char* toolCurrentEnd;
    const char* toolMinimum;
    const char* minimum;
    const char* savedStage;
};

constexpr Axis ACROSS{"annotationLeftMost",
                      "annotationRightMost",
                      "annotationMinimumStageWidth",
                      "imageLeftMost",
                      "imageRightMost",
                      "imageCurrentRightMost",
                      "toolCurrentRightMost",
                      "toolMinimumStageWidth",
                      "minimumStageWidth",
                      "stageWidth"};
constexpr Axis DOWN{"annotationTopMost",
                    "annotationBottomMost",
                    "annotationMinimumStageHeight",
                    "imageTopMost",
                    "imageBottomMost",
                    "imageCurrentBottomMost",
                    "toolCurrentBottomMost",
                    "toolMinimumStageHeight",
                    "minimumStageHeight",
                    "stageHeight"};

void fillAnnotationExtents(Record settings, const Axis& axis)
{
    if (!settings[axis.annotationStart].toBoolean())
        settings.set(axis.annotationStart, 0);
    if (!settings[axis.annotationEnd].toBoolean())
        settings.set(axis.annotationEnd, settings[axis.annotationMinimum]);
}

/// How far the annotation reaches into the stage it was saved on: a drawing left hanging past its edge asks room
/// only for the part that showed.
double annotationShown(const Record& settings, const Axis& axis)
{
    const double end = settings[axis.annotationEnd].toNumber();
    const double stage = settings[axis.savedStage].toNumber();
    return stage > 0 ? min(end, stage) : end;
}

/// An open needs room for all that the history ever showed, an import only for what the document shows now.
void recomputeMinimum(Record settings, const Axis& axis, double smallestWindow, bool doImport)
{
    if (doImport)
        settings.set(axis.toolMinimum, settings[axis.toolCurrentEnd]);
    double minimum = max(smallestWindow, annotationShown(settings, axis));
    for (const char* key : {axis.toolMinimum, doImport ? axis.imageCurrentEnd : axis.imageEnd})
        minimum = max(minimum, settings[key].toNumber());
    if (!isnan(minimum) || !settings[axis.minimum].toBoolean())
        settings.set(axis.minimum, std::ceil(minimum));
}

/// How far the annotation, the pictures or both stretch along the axis.
double spanOf(const Record& settings, const Axis& axis, bool annotation, bool images)
{
    const auto at = [&](const char* key) { return settings[key].toNumber(); };
    if (annotation && images)
        return max(at(axis.annotationEnd), at(axis.imageEnd)) - min(at(axis.annotationStart), at(axis.imageStart));
    return annotation ? at(axis.annotationEnd) - at(axis.annotationStart) : at(axis.imageEnd) - at(axis.imageStart);
}

} // namespace

Record App_History::loadSettings() const
{
    return parsedLoadObject_["workspaceLoadSettings"].record();
}

void App_History::checkWindowSize(const XML& document)
{
    const std::optional<Value> parsed = XMLMapping::xml2obj(document);
    if (!parsed) {
        errorHandler(FileError::XMLError);
        return;
    }
    const bool ownTool = document.name == toolTagString_;
    const std::string tag = FileUtil::lowerCase(document.name);
    const bool sound =
        ownTool ? DocumentCheck::isSound(parsed->record())
                : App_Settings::toolLookup().english.contains(tag) && DocumentCheck::isSoundAsImport(parsed->record());
    if (!sound) {
        reportFailure(FileError::XMLFormat, document.name);
        if (!ownTool)
            closeSettingsAndInformation();
        return;
    }
    // An import leaves the document's history behind, and with it the only reader of the saved IDs.
    if (const std::optional<double> shared = DocumentCheck::sharedIDTheHistoryNames(parsed->record());
        shared && ownTool && !doImport_) {
        reportFailure({FileError::XMLFormat, {.kind = FailureCause::Kind::SharedID, .name = Value(*shared).toText()}},
                      document.name);
        return;
    }

    // A keyboard move under way belongs to the present work: it ends here, as a press would end it, rather than
    // at the first change of selection that the load makes, which would record it in the history that the
    // document brings.
    if (const Ref<App_Keyboard> keyboard = appTarget_->appKeyboard())
        keyboard->stopMove();
    parsedLoadObject_ = parsed->record();
    loadingOrImportingFromSameTool_ = ownTool;
    if (!loadSettings().empty())
        massageWorkspaceLoadSettings(loadSettings());
    const Value& step = parsedLoadObject_["undoRedoStepNumber"];
    undoRedoStepNumber_ = step.isNumber() ? step.toNumber() : -1;
    appTarget_->statusArea()->setTriggerShields(true);
    workspaceSizeOK_ = isWorkspaceSizeOK();
    if (ownTool) {
        checkOwnDocument();
    } else if (checkForeignDocument(tag)) {
        closeDialogsOnSaveLoad();
    } else {
        closeSettingsAndInformation();
    }
}

void App_History::checkOwnDocument()
{
    if (workspaceSizeOK_)
        proceedToLoadAfterWorkspaceSizing();
    else
        askAboutWindowSize({this, &App_History::proceedToLoadAfterWorkspaceSizing});
}

bool App_History::checkForeignDocument(const std::string& rootName)
{
    const bool haveImages = DocumentCheck::showsPictures(parsedLoadObject_);
    savedAnnotationArray_ = parsedLoadObject_["annotationArray"].list();
    if (savedAnnotationArray_.empty() && !haveImages) {
        reportFailure(FileError::AnnotationEmpty, rootName);
        return false;
    }
    if (!differentToolWorkspaceSizeOK(parsedLoadObject_.has("annotationArray"), haveImages)) {
        hideWorkingMessage();
        askAboutWindowSize({this, &App_History::proceedToLoadAnnotation});
        return false;
    }
    proceedToLoadAnnotation();
    return true;
}

void App_History::askAboutWindowSize(Callback<> load)
{
    appTarget_->showWorkspaceSizeOnLoadDialog(true, {std::move(load), {this, &App_History::cancelLoad}},
                                              loadSettings());
}

void App_History::massageWorkspaceLoadSettings(Record settings) const
{
    fillAnnotationExtents(settings, ACROSS);
    fillAnnotationExtents(settings, DOWN);
    if (!settings.has(ACROSS.toolCurrentEnd))
        return;
    recomputeMinimum(settings, ACROSS, appTarget_->minimumStageWidthForWindowSizeWarning(), doImport_);
    recomputeMinimum(settings, DOWN, appTarget_->minimumStageHeightForWindowSizeWarning(), doImport_);
}

bool App_History::isWorkspaceSizeOK()
{
    const Value width = loadSettings()[ACROSS.minimum];
    const Value height = loadSettings()[DOWN.minimum];
    const Ref<Stage> stage = appTarget_->stage();
    return !width.toBoolean() || !height.toBoolean() ||
           (stage->stageWidth() >= width.toNumber() && stage->stageHeight() >= height.toNumber());
}

bool App_History::differentToolWorkspaceSizeOK(bool haveAnnotation, bool haveImages)
{
    Record settings = loadSettings();
    const Ref<older::kyCanvas_panel> layer = appTarget_->annotationLayer();
    const double width =
        layer->annotationGlobalX() + panelXOffset_ + spanOf(settings, ACROSS, haveAnnotation, haveImages);
    const double height = layer->annotationGlobalY() + std::abs(spanOf(settings, DOWN, haveAnnotation, haveImages));
    const Ref<Stage> stage = appTarget_->stage();
    const bool tooSmall = stage->stageWidth() < width || stage->stageHeight() < height;
    if (tooSmall)
        settings.setAll({{ACROSS.minimum, width}, {DOWN.minimum, height}});
    return !tooSmall;
}

// Proceeding

void App_History::proceedToLoadAfterWorkspaceSizing()
{
    restartBusyIndicator({this, &App_History::proceedToLoadAfterWait});
}

void App_History::proceedToLoadAfterWait()
{
    appTarget_->setLoadInProgress(true);
    workspaceSizeOK_ = isWorkspaceSizeOK();
    createWorkspaceFromXML(parsedLoadObject_);
    appTarget_->setLoadInProgress(false);
    // The states live on in the history and the elements on the workspace, in far less room, and what else their
    // records held is read no more.
    for (const char* rebuilt : {"stateArray", "undoArray", "elementsArray"})
        parsedLoadObject_.erase(rebuilt);
}

void App_History::proceedToLoadAnnotation()
{
    restartBusyIndicator({this, &App_History::proceedToLoadAnnotationAfterWait});
}

void App_History::proceedToLoadAnnotationAfterWait()
{
    appTarget_->setLoadInProgress(true);
    if (!doImport_)
        clearAllOnOpen();
    if (!loadingOrImportingFromSameTool_)
        doImport_ = true;
    scaleImportedAnnotation(loadSettings());
    appTarget_->setLoadInProgress(false);
}

} // namespace velmora
