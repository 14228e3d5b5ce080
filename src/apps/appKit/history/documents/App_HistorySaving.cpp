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
#include "platform/display/Stage.h"
#include "platform/system/Calendar.h"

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
    permissionGranter_->requestPermission(requestor_, {this, &App_History::performSaveFile});
}

void App_History::performSaveFile()
{
    const Ref<App_Settings> settings = appTarget_->appSettings();
    xmlUtil_->saveXMLText(documentTextThatOpensAgain(), getSaveString(),
                          {settings->fileTypeFilter(), settings->xmlFileFilter(), settings->textFileFilter()},
                          {this, &App_History::errorHandler});
    closeDialogsOnSaveLoad();
    if (foldedSteps_ > 0)
        tellOfFolding();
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

/// The fewest oldest steps are left out, found by halving: a document opens again with fewer of them whenever it
/// does with more. The board, drawings and pictures are always kept whole; if they alone are too much for a document,
/// the save refuses it as before.
std::string App_History::documentTextThatOpensAgain()
{
    foldedSteps_ = 0;
    Record document = documentRecord();
    std::string text = XMLUtil::obj2xml(toolTagString_, document).toXMLString();
    if (XMLUtil::isWithinLimits(text))
        return text;
    const std::vector<int> order = undoBackToBeginning();
    const auto steps = static_cast<std::size_t>(undoRedoStepNumber_);
    const auto textLeavingOut = [&](std::size_t folded) {
        document.set("stateArray", stateArrayOf(order, folded));
        document.set("undoRedoStepNumber", static_cast<double>(steps - folded));
        return XMLUtil::obj2xml(toolTagString_, document).toXMLString();
    };
    std::size_t fits = steps > 0 ? steps - 1 : 0;
    std::string fitting = textLeavingOut(fits);
    // Work too much even without its history is refused for what the whole document exceeds, and nothing is folded.
    if (!XMLUtil::isWithinLimits(fitting))
        return text;
    std::size_t tooFew = 0;
    while (fits - tooFew > 1) {
        const std::size_t tried = tooFew + (fits - tooFew) / 2;
        std::string candidate = textLeavingOut(tried);
        if (XMLUtil::isWithinLimits(candidate)) {
            fits = tried;
            fitting = std::move(candidate);
        } else {
            tooFew = tried;
        }
    }
    foldedSteps_ = fits;
    undoRedoStepNumber_ = static_cast<double>(steps - fits);
    return fitting;
}

/// Once for each lesson, since each later save leaves out more of the same beginning.
void App_History::tellOfFolding()
{
    if (std::exchange(toldOfFolding_, true))
        return;
    showAlert(appTarget_->localized(appTarget_->localization()->file.historyShortened));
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
        states.push(writer.write(*historyArray_[order[index]]));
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
    if (!pictures_->empty())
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
    setBounds(settings, "imageCurrent", pictures_->currentBounds());
    setBounds(settings, "image", withinStage(pictures_->historyBounds(), *app->stage()));
    settings.set("imageCurrentStepIndex", pictures_->currentStepIndex());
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
    const Ref<App_MultiSelect> selector = appTarget_->multiSelector();
    // The room the selection once needed may come from a larger window, whose work a narrowing has since brought
    // into this one: the work saved here shows in the window it is saved in.
    const Ref<Stage> stage = appTarget_->stage();
    const double toolWidth = selector ? min(selector->maximumMarqueeX(), stage->stageWidth())
                                      : combinedSpan(settings, "LeftMost", "RightMost");
    const double toolHeight = selector ? min(selector->maximumMarqueeY(), stage->stageHeight())
                                       : combinedSpan(settings, "TopMost", "BottomMost");
    // A drawing may be left hanging past the window's edge; the part that shows is all it asks room for.
    const auto stageMinimum = [&](double tool, std::string_view annotationKey, double stageSize,
                                  double smallestWindow) {
        const double annotation = min(settings[annotationKey].toNumber(), stageSize);
        return selector ? std::ceil(max(max(annotation, tool), smallestWindow)) : tool;
    };
    settings.setAll({{"toolMinimumStageWidth", toolWidth},
                     {"toolMinimumStageHeight", toolHeight},
                     {"minimumStageWidth", stageMinimum(toolWidth, "annotationRightMost", stage->stageWidth(),
                                                        appTarget_->minimumStageWidthForWindowSizeWarning())},
                     {"minimumStageHeight", stageMinimum(toolHeight, "annotationBottomMost", stage->stageHeight(),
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
