/*
 * Lets the user browse folders and either pick a file to open or type a name to save under. A
 * drawing, normally through `onResize`, must come before `show`, because it makes the header, list
 * and name field that the other methods use unchecked. Moves between folders set `shownFolder_`
 * and then call `refreshView`, which reads that folder afresh and builds a new list. Both ways of
 * choosing end in `select`, which closes the dialog before it dispatches `SELECT`. When saving,
 * `nameAtStart_` keeps the name last used in the starting folder, and the next `show` puts it
 * back.
 */
#include "core/ui/dialogs/FileDialogBox1.h"

#include "core/display/DisplayObject1.h"
#include "core/display/icons/OpenFileIcon1.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/events/ButtonEvent.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/InputDialogBox1.h"
#include "core/ui/scrolling/ScrollPane1.h"
#include "core/utils/ColourScheme1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr Colour LINE_COLOUR = 0xEEEEEE;
constexpr Colour LINE_ACCENT_COLOUR = kyColour::LIGHTGREY;
// Scales the margin with the bar: a title bar 24 high gets a margin of 5, one 48 high gets 10.
constexpr double TITLE_MARGIN_SHARE = 5.0 / 24;
/// The width of an average character, as a share of the font size.
constexpr double CHARACTER_WIDTH = 0.6;

// Half a button, cut to a whole number: a button size of 45 gives 22.
int scrollBarWidth()
{
    return SystemUtil::getButtonSize() / 2;
}

// Used both to make the folder label and to estimate in `updateHeader` how much text fits it, so
// the two must agree. A `bigGap` of 50 gives 32.
double headerFontSize(const FileDialogGeometry& geometry)
{
    return round(0.64 * geometry.bigGap);
}

// `parent` may be null, as for the list, which `makeList` builds before the scroll pane takes it.
Ref<Rectangle1> addBand(const Ref<DisplayObjectContainer>& parent, double y, double width, double height, Colour colour)
{
    return DisplayObject1::create<Rectangle1>(
        parent,
        {{"y", y}, {"drawWidth", width}, {"drawHeight", height}, {"fillColour", colour}, {"outlineThickness", NaN}});
}

/// One line of text that is as wide as it needs, with its middle at `middle`.
Ref<TextField1> addLabel(const Ref<DisplayObjectContainer>& parent, const std::string& text, const Bag& format,
                         double x, double middle)
{
    const auto label = DisplayObject1::create<TextField1>(parent, {{"text", text},
                                                                   {"textFormatInit", format},
                                                                   {"x", x},
                                                                   {"border", false},
                                                                   {"selectable", false},
                                                                   {"mouseEnabled", false}});
    // The height is known only once the text and its format are set, so the label is placed after
    // it is made.
    label->setY(middle - label->height() / 2);
    return label;
}

// Fixes the label's right edge in its parent's coordinates. The x of the label must be final by
// now, since the width is reckoned from it.
void cutAt(TextField& label, double right)
{
    // Without automatic sizing the width outlasts later changes of text. `updateHeader` relies on
    // this: the folder label is cut while still empty and its width is measured afterwards.
    label.setAutoSize(AutoSize::None);
    label.setWidth(right - label.x());
}

} // namespace

DESCRIBE(FileDialogBox1) {}

// Drawing

void FileDialogBox1::onResize(const FileDialogGeometry& geometry)
{
    // The line scrolled to the top stays there, whatever height the lines take now.
    const double topLine = listWindow_ ? listWindow_->verticalScrollOffset() / geometry_.lineHeight : 0;
    geometry_ = geometry;
    setX(geometry.x);
    setY(geometry.y);
    setDrawWidth(geometry.drawWidth);
    setTitleBarInit(
        {{"drawHeight", geometry.titleBarHeight}, {"margin", TITLE_MARGIN_SHARE * geometry.titleBarHeight}});
    // Drawing makes a new list window and leaves it at the top, so the scroll offset can be
    // restored only afterwards.
    draw();
    listWindow_->scrollVerticallyTo(topLine * geometry_.lineHeight);
}

void FileDialogBox1::raiseWithInput()
{
    // Adding a child again moves it to the front. The folder question follows the dialog so that
    // it ends up above it.
    parent()->addChild(this);
    if (newFolderDialog_)
        parent()->addChild(newFolderDialog_);
}

void FileDialogBox1::draw()
{
    // Opening needs the header row alone. Saving adds two gaps for the name row: half a gap above
    // it, one for the button and half below. With a title bar of 24, gaps of 40, ten lines of 30
    // and margins of 5, the height is 384 for opening and 464 for saving.
    const double rowsOfButtons = isSaving() ? 3 : 1;
    setDrawHeight(titleBar()->drawHeight() + rowsOfButtons * geometry_.bigGap +
                  geometry_.filesPerPage * geometry_.lineHeight + 4 * margin());
    setTitle(options_.texts.title);
    Super::draw();

    // The old controls stay in place until the new ones are filled, so that `placeNameField` can
    // move the name field straight from one to the other. Removing them first would take the field
    // off the stage with them.
    const Ref<Sprite> previous = std::exchange(controls_, DisplayObject1::create<Sprite>(contentArea()));
    addHeader();
    addListWindow();
    if (isSaving())
        addNameRow();
    if (previous)
        previous->removeFromParent();
    refreshView();
}

void FileDialogBox1::addHeader()
{
    // `left` runs along the header: with a margin of 5 and gaps of 40, the buttons stand at 5 and
    // 45 and the label at 85. Without the "+" button the label starts at 45.
    double left = margin();
    upButton_ = addHeaderButton("^", left, &FileDialogBox1::goUp);
    left += geometry_.bigGap;
    if (isSaving()) {
        addHeaderButton("+", left, &FileDialogBox1::askForNewFolder);
        left += geometry_.bigGap;
    }
    folderLabel_ = addLabel(controls_, "", {{"standardType", "title"}, {"size", headerFontSize(geometry_)}}, left,
                            margin() + geometry_.bigGap / 2);
    cutAt(*folderLabel_, contentArea()->drawWidth());
}

Ref<Button1> FileDialogBox1::addHeaderButton(const char* label, double x, void (FileDialogBox1::*action)())
{
    const auto button = DisplayObject1::create<Button1>(
        controls_, {{"shapeCreatorClass", classOf<Rectangle1>()},
                    {"x", x},
                    {"y", margin()},
                    {"shapeInit", {{"drawWidth", geometry_.bigGap}, {"drawHeight", geometry_.bigGap}}},
                    {"colourScheme", ColourScheme1::DARK()},
                    {"labelText", label}});
    button->addEventListener(ButtonEvent::CLICK_END, this, action);
    return button;
}

void FileDialogBox1::updateHeader()
{
    // A folder without a parent never offers the way up. At the start it is offered only if
    // `hasParentDirectory` allows it; elsewhere a parent is enough.
    upButton_->setVisible(shownFolder_.parent() && (options_.hasParentDirectory || !isAtStart()));
    const std::string& path = shownFolder_.nativePath();
    // An estimate from the average character, not a measurement. With a font size of 32 a
    // character counts as 19.2, so a label 400 wide takes a path of 20 but not of 21. `size()`
    // counts bytes, so accented letters may count more than once.
    const bool pathFits = path.size() <= folderLabel_->width() / (CHARACTER_WIDTH * headerFontSize(geometry_));
    // At the start a pseudo name wins over both path and name, whatever its length. Elsewhere the
    // full path gives way to the bare folder name when it is too long or
    // `showCurrentDirectoryName` is set.
    if (isAtStart() && !options_.pseudoCurrentDirectoryName.empty())
        folderLabel_->setText(options_.pseudoCurrentDirectoryName);
    else
        folderLabel_->setText(pathFits && !options_.showCurrentDirectoryName ? path : shownFolder_.name());
}

// Room for the scroll bar is set aside even when the list needs none, so lines keep their width
// from folder to folder. A content area 400 wide with margins of 5 and a bar of 22 leaves 368.
double FileDialogBox1::listWidth() const
{
    return contentArea()->drawWidth() - 2 * margin() - scrollBarWidth();
}

void FileDialogBox1::addListWindow()
{
    const double height = geometry_.filesPerPage * geometry_.lineHeight;
    listWindow_ = DisplayObject1::create<ScrollPane1>(
        controls_, {{"x", margin()},
                    {"y", 2 * margin() + geometry_.bigGap},
                    {"horizontalScrollPolicy", ScrollPolicy::Off},
                    {"scrollBarInit", {{"drawWidth", scrollBarWidth()}}},
                    {"windowPaneInit", {{"drawWidth", listWidth()}, {"drawHeight", height}}}});
}

// Needs the header and list window that `draw` makes. It leaves the list at its top.
void FileDialogBox1::refreshView()
{
    updateHeader();
    const auto entries = FileUtil::getFilesArray(shownFolder_, options_.validExtensions);
    // A listing that yields no value is shown like an empty folder, with the notice.
    const Ref<Rectangle1> list = makeList(entries.value_or(std::vector<FileEntry>()));
    const double windowHeight = geometry_.filesPerPage * geometry_.lineHeight;
    // With gaps of 40, margins of 5 and lines of 30, nine entries make a list 290 high, which fits
    // a window of ten lines (300) without a bar. Ten entries make 320 and turn the bar on.
    listWindow_->setVerticalScrollPolicy(list->drawHeight() < windowHeight ? ScrollPolicy::Off : ScrollPolicy::On);
    listWindow_->setContent(list);
    listWindow_->setSize(listWidth(), windowHeight);
    // The step is a share of the whole list: a line of 30 in a list of 320 is about 0.094. It must
    // be set again for each new list, as the height changes.
    listWindow_->setVerticalLineScrollSizeByPercent(geometry_.lineHeight / list->drawHeight());
    // A press on the track pages by the lines the window shows, as on the desktop, however long the list.
    listWindow_->setVerticalPageScrollSizeByPercent(windowHeight / list->drawHeight());
    listWindow_->setVerticalScrollPosition(0);
}

Ref<Rectangle1> FileDialogBox1::makeList(const std::vector<FileEntry>& entries)
{
    // The empty case is kept apart because `size() - 1` is unsigned and would wrap round to a huge
    // number.
    const double linesAfterFirst = entries.empty() ? 1 : entries.size() - 1;
    const double height = linesAfterFirst * geometry_.lineHeight + 2 * margin() + geometry_.bigGap;
    const Ref<Rectangle1> list = addBand(nullptr, 0, listWidth(), height, kyColour::WHITE);
    if (entries.empty()) {
        list->setProps({{"outlineThickness", 0}, {"outlineColour", LINE_COLOUR}});
        const auto notice = addLabel(list, options_.texts.folderEmpty,
                                     {{"size", round(geometry_.lineHeight * 23 / 33)}}, 0, height / 2);
        // Centred by hand, since the notice's width is known only after it is made.
        notice->setX((listWidth() - notice->width()) / 2);
    }
    const std::vector<File>& excluded = options_.excludedFilesArray;
    // Counts the lines shown, not the entries, so an excluded file leaves no hole and the shades
    // still alternate.
    int position = 0;
    for (const FileEntry& entry : entries) {
        if (std::find(excluded.begin(), excluded.end(), entry.file) == excluded.end())
            addLine(list, entry, position++);
    }
    return list;
}

// A file answers to a single click, a folder to a double click, and only folders get an icon. With
// `mouseChildren` off, the line itself receives the clicks made over its icon.
void FileDialogBox1::addLine(const Ref<Rectangle1>& list, const FileEntry& entry, int position)
{
    const double height = geometry_.lineHeight;
    // For a line of 33 the icon is 26 high and 39 wide. It starts at 11 and ends at 50, and the
    // label begins near 61, so the space on both sides of the icon is alike.
    const double iconHeight = round(0.8 * height);
    const double iconWidth = 1.5 * iconHeight;
    const Ref<Rectangle1> line =
        addBand(list, position * height, listWidth(), height, position % 2 == 0 ? LINE_ACCENT_COLOUR : LINE_COLOUR);
    line->assign({{"name", entry.fileName}, {"mouseEnabled", true}, {"mouseChildren", false}, {"buttonMode", true}});
    line->setUseHandCursor(true);
    const auto label =
        addLabel(line, entry.fileName, {{"size", round(height * 23 / 33)}}, 0.667 * height + iconWidth, height / 2);
    cutAt(*label, listWidth());

    // The listeners capture this copy because `entry` belongs to a vector that is gone once
    // `refreshView` returns.
    const File file = entry.file;
    if (!entry.isDirectory) {
        line->addEventListener(MouseEvent::CLICK, this, [this, file] { chooseFile(file); });
        return;
    }
    DisplayObject1::create<OpenFileIcon1>(
        line,
        {{"x", height / 3}, {"y", (height - iconHeight) / 2}, {"drawWidth", iconWidth}, {"drawHeight", iconHeight}});
    line->setDoubleClickEnabled(true);
    line->addEventListener(MouseEvent::DOUBLE_CLICK, this, [this, file] { enterFolder(file); });
}

void FileDialogBox1::addNameRow()
{
    const double gap = geometry_.bigGap;
    const double right = contentArea()->drawWidth();
    const double top = listWindow_->y() + geometry_.filesPerPage * geometry_.lineHeight + gap / 2;
    const Ref<ColourScheme1> scheme = ColourScheme1::DARK();
    const auto saveButton =
        DisplayObject1::create<SaveFileIcon1>(controls_, {{"x", right - 1.5 * gap},
                                                          {"y", top},
                                                          {"drawWidth", gap},
                                                          {"drawHeight", gap},
                                                          {"backFillColour", scheme->textColour()},
                                                          {"frontFillColour", scheme->fillColourBottom()},
                                                          {"mouseEnabled", true},
                                                          {"mouseChildren", false},
                                                          {"buttonMode", true}});
    saveButton->addEventListener(MouseEvent::CLICK, this, &FileDialogBox1::chooseTypedName);

    const double fieldHeight = round(geometry_.lineHeight * 29 / 33);
    const Bag format{{"size", round(0.8 * fieldHeight)}};
    const auto label = addLabel(controls_, options_.texts.name, format, margin(), top + gap / 2);
    const double left = label->x() + label->width() + margin();
    // The field takes its y and height from the label so that both texts line up. It stops half a
    // gap before the button: with a right edge of 400 and a gap of 40, the field ends at 320 and
    // the button starts at 340.
    placeNameField(format, {left, label->y(), right - 2 * gap - left, label->height()});
}

/// The field is made once and only moved and sized afterwards, so that a redrawing of the dialog, as the window is
/// resized, keeps the name being typed, its selection, its focus and a focusing yet to come.
void FileDialogBox1::placeNameField(const Bag& format, const Rectangle& box)
{
    if (!nameField_) {
        nameField_ = DisplayObject1::create<TextField1>(controls_, {{"text", nameAtStart_},
                                                                    {"type", TextFieldType::Input},
                                                                    {"selectable", true},
                                                                    {"multiline", true},
                                                                    {"restrict", SystemUtil::fileRestrictCharacters},
                                                                    {"border", true},
                                                                    {"borderColor", kyColour::LIGHTBLUE},
                                                                    {"autoSize", AutoSize::None}});
    }
    // Each drawing makes new `controls_`, so the existing field has to be moved into them before
    // the old ones go.
    controls_->addChild(nameField_);
    nameField_->setTextFormatInit(format);
    nameField_->setX(box.x);
    nameField_->setY(box.y);
    nameField_->setBoxSize(box.width, box.height);
}

// Showing and moving between folders

void FileDialogBox1::show()
{
    // Each showing begins again in the configured folder, wherever the last one ended.
    shownFolder_ = options_.directory;
    refreshView();
    Super::show();
    if (isSaving())
        focusName(nameAtStart_, SelectionScheme::AllBetweenUnderscoreAndPeriod);
}

void FileDialogBox1::close(bool doBroadcast)
{
    if (visible() && stage()) {
        // Focus and any focusing still pending are dropped while the dialog is still on show,
        // before the base class hides it.
        SystemUtil::loseFocus(stage());
        TextField1::clearTimeouts();
    }
    Super::close(doBroadcast);
}

void FileDialogBox1::enterFolder(const File& folder)
{
    if (isSaving()) {
        // Must be tested before `shownFolder_` changes. If "a.txt" is typed at the start and
        // changed to "b.txt" in a subfolder, the next showing offers "a.txt" again.
        if (isAtStart())
            nameAtStart_ = typedName();
        focusName(typedName(), SelectionScheme::AllBetweenUnderscoreAndPeriod);
    }
    // `folder` may refer to the copy held by a line's listener, so it is stored before
    // `refreshView` replaces the lines.
    shownFolder_ = folder;
    refreshView();
}

void FileDialogBox1::goUp()
{
    // Without a parent this merely lists the same folder again.
    enterFolder(shownFolder_.parent().value_or(shownFolder_));
}

// Choosing

void FileDialogBox1::setInputText(const std::string& name)
{
    // Kept even when there is no field yet, since `placeNameField` fills the new field from it.
    nameAtStart_ = name;
    if (nameField_)
        nameField_->setText(name);
}

std::string FileDialogBox1::typedName() const
{
    std::string name = nameField_ ? nameField_->text() : "";
    // The field is multiline and can hold line breaks, for instance from pasted text; "re\nport"
    // becomes "report".
    std::erase_if(name, [](char character) { return character == '\r' || character == '\n'; });
    return name;
}

// Replaces the text in the field as well as focusing it. The field must exist, so callers check
// `isSaving()` first.
void FileDialogBox1::focusName(const std::string& name, SelectionScheme scheme)
{
    if (SystemUtil::isIOS())
        SystemUtil::setFocusAway(stage());
    nameField_->setTextAndFocus(name, scheme);
}

// When saving, a click on a file only takes over its name; the user still has to confirm it with
// Enter or the save button. When opening, the click is the choice.
void FileDialogBox1::chooseFile(const File& file)
{
    if (isSaving())
        focusName(file.name(), SelectionScheme::BeforePeriod);
    else
        select(file);
}

void FileDialogBox1::keyHandler(KeyboardEvent& event)
{
    // Enter is taken here only for saving. While a later keyed dialog, such as the folder
    // question, is open, the press belongs to that dialog and must not save the file.
    if (event.keyCode != KeyCode::ENTER || !isSaving() || !visible() || hasKeyedDialogInFront())
        return Super::keyHandler(event);
    // The name is one line: the Enter that saves it does not go on into the field as a line break.
    event.preventDefault();
    chooseTypedName();
}

void FileDialogBox1::chooseTypedName()
{
    if (isAtStart())
        nameAtStart_ = typedName();
    select(shownFolder_.resolvePath(typedName()));
}

void FileDialogBox1::select(const File& file)
{
    // The dialog is closed and `selectedFile_` set before the event goes out, so listeners can
    // read the file and show something else without this dialog in the way.
    close();
    selectedFile_ = file;
    dispatchEvent(SELECT);
}

// New folders

void FileDialogBox1::askForNewFolder()
{
    // A focusing of the name still to come is made first, so that the name has its selection when it takes the keys
    // again.
    stage()->takeFocusAhead();
    SystemUtil::loseFocus(stage());
    TextField1::clearTimeouts();
    // Made at the first request and kept, so its close listener is added once; a second listener
    // would make each folder twice.
    if (!newFolderDialog_) {
        newFolderDialog_ = DisplayObject1::create<InputDialogBox1>(
            parent(), {{"title", options_.texts.newFolder},
                       {"textPrompt", options_.texts.name},
                       {"inputText", options_.localizationIndex == 0 ? "NewFolder" : "NouveauDossier"},
                       {"localizationIndex", options_.localizationIndex},
                       {"restrict", SystemUtil::folderRestrictCharacters}});
        newFolderDialog_->addEventListener(DialogEvent::DIALOG_CLOSE, this, &FileDialogBox1::createNewFolder);
    }
    const double gap = geometry_.bigGap;
    // Set at every request, as the dialog may have moved or been resized since. At x 100 with a
    // width of 500 and a gap of 40, the question runs from 140 to 600, flush with the dialog's
    // right edge.
    newFolderDialog_->setProps(
        InputDialogBox1::sizedFor(gap).with({{"x", x() + gap}, {"y", y() + gap}, {"drawWidth", drawWidth() - gap}}));
    newFolderDialog_->show();
}

/// However the question closes, the keys go back to the name, unless the alert of a folder not made takes them.
void FileDialogBox1::createNewFolder(DialogEvent& event)
{
    // Only a close by `KeyPress` makes the folder; other reasons leave the disk and the list
    // alone.
    if (event.reason == DialogReason::KeyPress) {
        // `folderFailure_` is filled before `FOLDER_FAILED` is dispatched, so that its listeners
        // can read the cause.
        if (!shownFolder_.resolvePath(newFolderDialog_->inputText()).createDirectory(&folderFailure_)) {
            dispatchEvent(FOLDER_FAILED);
            return;
        }
        refreshView();
    }
    // Unlike `focusName`, this leaves the typed text as it is. The field exists here because the
    // "+" button is added only when saving.
    nameField_->setFocus();
}

} // namespace velmora
