/*
 * Opens documents from the file system or a web address through a chain of callbacks, and turns
 * failures into the text of an alert. A request keeps its import flag, and for the web its
 * suggested file, in fields, because the later steps take no such arguments. createFileAccess has
 * to run first, since it makes the objects the other methods dereference. Both roads end in
 * xmlUtil_ with the same two callbacks, checkWindowSize and errorHandler. A failure passes through
 * reportFailure, which ends the operation, builds the markup from the word tables and shows it;
 * failed saves take the same road.
 */
#include "apps/appKit/App.h"
#include "apps/appKit/dialogs/App_DialogBox1.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/HistoryPictures.h"
#include "apps/appKit/history/dialogs/AddressDialogs.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/utils/NumberFormatter1.h"
#include "core/utils/PermissionStrictUtil.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"

// From the user's request to the moment a document has been read, and what is said when it cannot be.

namespace velmora {
namespace {

constexpr const char* EXAMPLES_FOLDER = "Examples";
constexpr const char* INCLUDED_FILES_FOLDER = "includedFiles";
// Counted in characters, not bytes, so accented names are not cut shorter than plain ones.
constexpr std::size_t LONGEST_QUOTED_NAME = 60;
constexpr int MEBIBYTE_SHIFT = 20;

/// The beginning of a text from a document, made safe for markup.
std::string quoted(const std::string& text)
{
    std::string result;
    std::size_t characters = 0;
    for (const char byte : text) {
        // In UTF-8 a continuation byte has the form 10xxxxxx. Counting the other bytes counts
        // characters: "é", stored as C3 A9, counts once.
        const bool beginsCharacter = (byte & 0xC0) != 0x80;
        // The 61st character is what triggers the cut, so a text of exactly 60 comes back whole.
        // Returning before that character's first byte is added keeps the result valid UTF-8.
        if (beginsCharacter && ++characters > LONGEST_QUOTED_NAME)
            return result + "…";
        // Numeric references keep a name from being read as markup: "<" has the value 60 and
        // becomes "&#60;". The limit counts the original characters, not the longer references.
        if (byte == '&' || byte == '<' || byte == '>')
            result += "&#" + std::to_string(byte) + ";";
        else
            result += byte;
    }
    return result;
}

// Values without a case of their own get the general input and output message. Cancel would too,
// but reportFailure returns before asking for any text.
const TextPair& messageFor(FileError error, const texts::File& texts)
{
    switch (error) {
    case FileError::SecurityError:
        return texts.securityError;
    case FileError::XMLError:
        return texts.XMLerror;
    case FileError::XMLFormat:
        return texts.XMLFormat;
    case FileError::AnnotationEmpty:
        return texts.annotationEmpty;
    case FileError::SaveRefused:
        return texts.saveRefused;
    case FileError::FolderRefused:
        return texts.folderRefused;
    default:
        return texts.ioError;
    }
}

/// A cause's sentence, with its blanks in braces, and what its `{things}` stand for.
struct CauseWords {
    // Both pointers refer to texts owned by the localization, so this is for use at once and not
    // for keeping. A null sentence means that there is nothing to say; null things leave the
    // `{things}` blank empty.
    const TextPair* sentence = nullptr;
    const TextPair* things = nullptr;
};

/// What a list of a document holds, in a teacher's words: the lesson's or a step's elements, its steps, drawings,
/// pictures and picture steps, or a drawing's segments.
struct ListWords {
    std::string_view list;
    TextPair texts::File::*sentence;
    TextPair texts::Counted::*things;
};

// Members are named by pointer so that the table can be constant while the language texts are
// given at run time. A new list needs a row here, or its failures fall back to the general
// sentence about entries.
constexpr ListWords LIST_WORDS[] = {
    {"elementsArray", &texts::File::causeTooManyInLesson, &texts::Counted::elements},
    {"objectCollectionsArray", &texts::File::causeTooManyInLesson, &texts::Counted::elements},
    {"objectsAlteredArray", &texts::File::causeTooManyInStep, &texts::Counted::elements},
    {"propertiesAlteredArray", &texts::File::causeTooManyInStep, &texts::Counted::elements},
    {"stateArray", &texts::File::causeTooManyInLesson, &texts::Counted::steps},
    {"undoArray", &texts::File::causeTooManyInLesson, &texts::Counted::steps},
    {"annotationArray", &texts::File::causeTooManyInLesson, &texts::Counted::drawings},
    {"pa", &texts::File::causeTooManyInDrawing, &texts::Counted::segments},
    {"pathPointsArray", &texts::File::causeTooManyInDrawing, &texts::Counted::segments},
    {"imageCatalog", &texts::File::causeTooManyInLesson, &texts::Counted::pictures},
    {"imageFileCatalog", &texts::File::causeTooManyInLesson, &texts::Counted::pictures},
    {"imageStepArray", &texts::File::causeTooManyInLesson, &texts::Counted::pictureSteps},
    {"objectsChanged", &texts::File::causeTooManyInStep, &texts::Counted::pictures},
};

/// The part of a document that would take the most memory to read, and what the teacher is told of it.
struct PartWords {
    std::string_view part;
    TextPair texts::File::*sentence;
};

constexpr PartWords PART_WORDS[] = {
    {XMLUtil::ELEMENTS, &texts::File::causeTooCostlyElements},
    {XMLUtil::STEPS, &texts::File::causeTooCostlySteps},
    {XMLUtil::DRAWINGS, &texts::File::causeTooCostlyDrawings},
    {XMLUtil::PICTURES, &texts::File::causeTooCostlyPictures},
};

CauseWords tooManyWords(const std::string& list, const texts::File& texts)
{
    // For "pa" this finds the drawing sentence and the word for segments. A list that is not in
    // the table gets a sentence with no things.
    const auto words = std::ranges::find(LIST_WORDS, list, &ListWords::list);
    if (words == std::end(LIST_WORDS))
        return {&texts.causeTooManyEntries};
    return {&(texts.*words->sentence), &(texts.counted.*words->things)};
}

const TextPair& tooCostlySentence(const std::string& part, const texts::File& texts)
{
    const auto words = std::ranges::find(PART_WORDS, part, &PartWords::part);
    return words == std::end(PART_WORDS) ? texts.causeTooCostlyDocument : texts.*words->sentence;
}

/// None when nothing is known of the cause.
CauseWords causeWordsFor(const FailureCause& cause, const texts::File& texts)
{
    using enum FailureCause::Kind;
    // There is no default case, so a compiler that warns of unhandled enumerators can point out a
    // new kind. Such a kind would otherwise reach the empty result below, as Unknown does.
    switch (cause.kind) {
    case NotFound:
        return {cause.name.empty() ? &texts.causeNotFoundUnnamed : &texts.causeNotFound};
    case TooLarge:
        // A count of zero stands for a size that is not known, and gets the sentence for that
        // instead of one quoting 0.
        return {cause.count > 0 ? &texts.causeTooLarge : &texts.causeTooLargeUncounted};
    case TooCostly:
        return {&tooCostlySentence(cause.name, texts)};
    case TooDeep:
        return {&texts.causeTooDeep};
    case TooMany:
        return tooManyWords(cause.name, texts);
    case NoRoom:
        return {&texts.causeNoRoom};
    case NotWritable:
        return {&texts.causeNotWritable};
    case SharedID:
        return {&texts.causeSharedID};
    case UnusableName:
        return {cause.name.empty() ? &texts.causeNoName : &texts.causeUnusableName};
    case NameTooLong:
        return {&texts.causeNameTooLong};
    case NoSuchFolder:
        return {&texts.causeNoSuchFolder};
    case IsFolder:
        return {&texts.causeIsFolder};
    case NameTaken:
        return {&texts.causeNameTaken};
    case Unknown:
        break;
    }
    return {};
}

/// The number with its thin spaces made narrow no-break spaces, so that a wrapped line never splits it.
std::string unbroken(std::string number)
{
    constexpr std::string_view THIN_SPACE = "\u2009";
    constexpr std::string_view NARROW_NO_BREAK_SPACE = "\u202F";
    // The search can resume at the same place because the replacement contains no thin space, so
    // the loop moves on and ends.
    for (auto at = number.find(THIN_SPACE); at != std::string::npos; at = number.find(THIN_SPACE, at))
        number.replace(at, THIN_SPACE.size(), NARROW_NO_BREAK_SPACE);
    return number;
}

/// The text with each blank replaced by its value, in one pass, so that a value that looks like a blank, such as a
/// file's name, stays as it is.
std::string filledIn(std::string_view text, const std::vector<std::pair<std::string_view, std::string>>& blanks)
{
    std::string filled;
    // Each turn either copies one byte or consumes a whole blank. Blank names must not be empty:
    // an empty one would match everywhere without moving forward. Braces that match no blank are
    // copied as they are.
    for (std::size_t at = 0; at < text.size();) {
        const auto blank =
            std::ranges::find_if(blanks, [&](const auto& named) { return text.substr(at).starts_with(named.first); });
        if (blank == blanks.end()) {
            filled += text[at++];
            continue;
        }
        // The value is appended without being searched again. A file called "{count}" put in place
        // of `{name}` therefore still reads "{count}".
        filled += blank->second;
        at += blank->first.size();
    }
    return filled;
}

} // namespace

// Setting up

void App_History::createFileAccess()
{
    const Ref<App> app = appTarget_;
    xmlUtil_ = make<XMLUtilMobile>(app, documentSave_);
    xmlUtil_->setHooks({.waitingFunction = {this, &App_History::waitForLoad},
                        .imageHandler = {this, &App_History::imageHandler},
                        .progressHandler = {this, &App_History::progressHandler}});
    addressDialogs_ = make<AddressDialogs>(app, Callback<const std::string&>{this, &App_History::loadAddress});
    permissionGranter_ = make<PermissionStrictUtil>();
    permissionGranter_->setToolTarget(app);
    requestor_ = make<PermissionTarget>(PermissionKind::fileSystem);
    // Has to follow the making of xmlUtil_ and permissionGranter_, both of which it dereferences.
    switchLanguage(app->localizationIndex());
    // Registered last, because the handler uses addressDialogs_ and xmlUtil_.
    app->addEventListener(App_Event::RESIZE_TIMER_EVENT, this, &App_History::resizeWindowHandler);
}

void App_History::switchLanguage(int localizationIndex)
{
    const App_Localization& texts = *appTarget_->localization();
    xmlUtil_->setLocalizationIndex(localizationIndex);
    // The granter is given texts already chosen for one language, so they have to be set again
    // whenever the language changes.
    permissionGranter_->setTexts({.title = texts.dialog.warning[localizationIndex],
                                  .button = texts.dialog.gotit[localizationIndex],
                                  .file = texts.permissions.file[localizationIndex],
                                  .camera = texts.permissions.camera[localizationIndex]});
}

void App_History::copyExamplesToDocumentsDirectory()
{
    permissionGranter_->requestPermission(requestor_, {this, &App_History::createDirectoriesAfterPermission});
}

void App_History::createDirectoriesAfterPermission()
{
    const File examples = XMLUtilMobile::documentsDir().resolvePath(EXAMPLES_FOLDER);
    // Without the folder there is nowhere to copy to, so the examples are skipped with a warning
    // and the excluded files stay as they were.
    if (!examples.createDirectory()) {
        warn("cannot make ", examples.nativePath());
        return;
    }
    const File included = File::applicationDirectory().resolvePath(INCLUDED_FILES_FOLDER);
    FileUtil::copyFilesInFolder(included.resolvePath(toolTagString_), examples);
    xmlUtil_->setExcludedFilesArray({examples});
}

bool App_History::doesToolHaveWorkToLose() const
{
    const Ref<App_DialogBox1> opening = appTarget_->openingDialog();
    // One history entry does not count as work, but two do. While the opening dialog is showing
    // the answer is no, however long the history is.
    return !(opening && opening->visible()) && historyArray_.size() > 1;
}

// The documents folder

void App_History::openFile(bool doImport)
{
    // Stored before the warning is asked for, since performOpenFile reads it after several
    // callbacks.
    doImport_ = doImport;
    // When the warning is shown, the next step is left to its callback; otherwise it is called
    // here. Calling it in both cases would start the opening twice. An ordinary open does not ask
    // for the warning at all.
    if (!doImport || !xmlUtil_->showOneTimeImportWarning({this, &App_History::openFileAfterWarning}))
        openFileAfterWarning();
}

void App_History::openFileAfterWarning()
{
    appTarget_->statusArea()->show({this, &App_History::askPermissionOpen});
}

void App_History::askPermissionOpen()
{
    permissionGranter_->requestPermission(requestor_, {this, &App_History::performOpenFile});
}

void App_History::performOpenFile()
{
    const Ref<App_Settings> settings = appTarget_->appSettings();
    std::vector<FileFilter> filters{settings->allFileFilter()};
    // An import offers just the filter for all files; an ordinary open adds the three document
    // filters after it.
    if (!doImport_)
        filters.insert(filters.end(),
                       {settings->fileTypeFilter(), settings->xmlFileFilter(), settings->textFileFilter()});
    xmlUtil_->loadXML({this, &App_History::checkWindowSize}, filters, {this, &App_History::errorHandler}, doImport_);
}

// Web addresses

void App_History::openFileFromWWW(const std::string& suggestedFile, bool doImport)
{
    suggestedFile_ = suggestedFile;
    doImport_ = doImport;
    if (!doImport || !xmlUtil_->showOneTimeImportWarning({this, &App_History::openFileFromWWWAfterWarning}))
        openFileFromWWWAfterWarning();
}

void App_History::openFileFromWWWAfterWarning()
{
    addressDialogs_->show(doImport_, suggestedFile_);
}

void App_History::loadAddress(const std::string& address)
{
    // Reached through the callback given to addressDialogs_ in createFileAccess. The import flag
    // is the one openFileFromWWW stored, so it must not change while the dialog is open.
    xmlUtil_->loadXMLFromURL(address, {this, &App_History::checkWindowSize}, {this, &App_History::errorHandler},
                             doImport_);
}

void App_History::resizeWindowHandler()
{
    addressDialogs_->fitToStage();
    bringOpenDialogToTop();
}

void App_History::bringOpenDialogToTop()
{
    xmlUtil_->onResize();
}

// Waiting

void App_History::waitForLoad()
{
    appTarget_->statusArea()->setTriggerShields(true);
    appTarget_->statusArea()->setUseTimer(true);
    // No step is passed, because the load is already under way and nothing has to be started by
    // the indicator.
    restartBusyIndicator(nullptr);
}

void App_History::restartBusyIndicator(Callback<> step)
{
    appTarget_->statusArea()->kill();
    appTarget_->statusArea()->show(std::move(step));
}

void App_History::progressHandler()
{
    // Restarting the timer at each report makes it measure the time since the last progress, so a
    // long load that keeps advancing is not taken for a stalled one.
    if (appTarget_->statusArea()->visible())
        appTarget_->statusArea()->tooLongTimer()->restart();
}

void App_History::imageHandler(const FileOrAddress& picture)
{
    appTarget_->setLoadInProgress(true);
    if (const Ref<App_DialogBox1> opening = appTarget_->openingDialog(); opening && opening->visible())
        opening->close();
    // A refused picture is reported like an unreadable document, and that road also clears the
    // load-in-progress flag set above.
    if (!pictures_->import(picture))
        errorHandler(FileError::XMLError);
}

// Failures

void App_History::cancelLoad()
{
    endFileOperation();
}

void App_History::errorHandler(const FileFailure& failure)
{
    reportFailure(failure, "");
}

void App_History::reportFailure(const FileFailure& failure, const std::string& rootName)
{
    // Comes before the test for Cancel, so that a cancelled operation also releases the shields
    // and the load flag, though it shows no alert.
    endFileOperation();
    if (failure.error == FileError::Cancel)
        return;
    // The indicator's own lowering of the shields, a moment later, would turn the shortcuts on under the alert, and
    // Escape would then deselect the work as it closed it.
    appTarget_->statusArea()->kill();
    appTarget_->statusArea()->forgoShieldsDown();
    showAlert(failureText(failure, rootName));
}

/// The shields are lowered here because the indicator would not do so during the start-up, or after it has given up.
void App_History::endFileOperation()
{
    // Loads and saves both end here, whether they succeed, fail or are cancelled, so whatever is
    // changed must suit them all.
    appTarget_->statusArea()->setTriggerShields(false);
    hideWorkingMessage();
    appTarget_->shieldsDown();
    appTarget_->setLoadInProgress(false);
}

std::string App_History::failureText(const FileFailure& failure, const std::string& rootName) const
{
    const Ref<App> app = appTarget_;
    const texts::File& texts = app->localization()->file;
    const std::string& message = app->localized(messageFor(failure.error, texts));
    // What failed, in bold, and why below it.
    if (failure.error == FileError::SaveRefused || failure.error == FileError::FolderRefused)
        return "<b>" + message + "</b>\n\n" + causeLine(failure.cause);
    if (failure.error != FileError::AnnotationEmpty) {
        // The root name comes from the document, so it is shortened and escaped before it joins
        // the markup.
        const std::string version = rootName.empty() ? "" : "\nVersion: " + quoted(rootName);
        const std::string cause = causeLine(failure.cause);
        return app->localized(texts.openFailed) + "\n\n" + message + version + (cause.empty() ? "" : "\n" + cause);
    }
    const App_Settings::ToolNames& tools = app->localized(App_Settings::toolLookup());
    // The name is used unescaped here because it serves just as a key; what is shown is the tool's
    // name from the lookup. An unknown root name leaves the message alone.
    const auto tool = tools.find(rootName);
    return tool == tools.end() ? message : message + "\n\n" + app->localized(texts.tryOpeningWith) + tool->second + ".";
}

std::string App_History::causeLine(const FailureCause& cause) const
{
    const Ref<App> app = appTarget_;
    const CauseWords words = causeWordsFor(cause, app->localization()->file);
    // failureText tests for this empty line and then leaves out the line break before it as well.
    if (!words.sentence)
        return "";
    NumberFormatter1 numbers(app->localizationIndex() == 0 ? LanguageQuickSet::C : LanguageQuickSet::F);
    numbers.setFractionalDigits(0);
    const auto number = [&](std::size_t value) { return unbroken(numbers.formatNumber(static_cast<double>(value))); };
    // Every value is worked out, whichever blanks the sentence has. The shift divides by 1,048,576
    // and rounds down: a limit of 52,428,800 gives 50 mebibytes, and one byte less gives 49.
    return filledIn(app->localized(*words.sentence), {{"{name}", quoted(cause.name)},
                                                      {"{things}", words.things ? app->localized(*words.things) : ""},
                                                      {"{count}", number(cause.count)},
                                                      {"{most}", number(cause.most)},
                                                      {"{mebibytes}", number(cause.most >> MEBIBYTE_SHIFT)}});
}

void App_History::showAlert(const std::string& markup)
{
    const Ref<App> app = appTarget_;
    const texts::Dialog& texts = app->localization()->dialog;
    alertBox_ =
        AlertDialog::showOn(app->stage(), app->localized(texts.warning), markup, app->localized(texts.gotit), true);
    // A new folder not made leaves the save dialog waiting for its name, which takes the keys again; the opening
    // dialog keeps the shortcuts off for as long as it waits for its choice.
    alertBox_->addEventListener(DialogEvent::DIALOG_CLOSE, this, [this] {
        // True means that the save dialog has taken the keys back, so the shortcuts must stay off
        // and the rest is skipped.
        if (xmlUtil_->focusTheSaveName())
            return;
        // Looked up when the alert closes, not when it is shown, since the opening dialog may have
        // come or gone in between.
        const Ref<App_DialogBox1> opening = appTarget_->openingDialog();
        appTarget_->setKeyboardShortcutsEnabled(!(opening && opening->visible()));
    });
    SystemUtil::loseFocus(app->stage());
    // Stays off until the close listener above decides whether to turn the shortcuts on again.
    app->setKeyboardShortcutsEnabled(false);
}

} // namespace velmora
