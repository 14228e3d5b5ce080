/*
 * Stacks the shared settings rows from the bottom of the content area upwards, with `currentY_` as
 * the cursor that each builder moves on for the next. Objects made for one drawing are listed in
 * `arrayOfDialogObjects_`, and the next `draw` removes them before it builds new ones. Values live
 * in the application's settings: controls write to them when used, and are refreshed from them
 * when built, when defaults are restored and, for the background colour, at each `show`. Keyboard
 * shortcuts are switched off by `show` and on again by `close`.
 */
#include "apps/appKit/dialogs/App_SettingsDialog.h"

#include "annotation/ui/pickers/kyColourPicker2.h"
#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/settings/App_Localization.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/display/icons/OpenFileIcon1.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/display/icons/wwwIcon1.h"
#include "core/display/shapes/LineSegment1.h"
#include "core/events/CheckBoxEvent.h"
#include "core/older/events/kyEvent.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "core/utils/ColourScheme1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

constexpr double ROW_HEIGHT = 30;
constexpr double RESTORE_BUTTON_WIDTH = 130;
constexpr double CHECK_BOX_SIZE = ROW_HEIGHT - 4;
constexpr double IMPORT_ROW_HEIGHT = 52;

constexpr double FILE_ICON_SIZE = 22;
constexpr double FILE_BUTTON_SIZE = 1.8 * FILE_ICON_SIZE;
constexpr double FILE_ROW_EXTRA_GAP = 5;

constexpr int SWATCHES_PER_ROW = 8;
constexpr int SWATCH_PADDING = 6;
constexpr double SWATCH_PANEL_GAP = 2;
/// What the open swatches need below their row.
constexpr double SWATCH_PANEL_ROOM = 85;

/// The height of the common items, without the import row.
double commonHeight(bool backgroundRow, bool fileRows, bool greyLine)
{
    // These totals follow the cursor's way up through the builders, so a changed row height or gap
    // has to be matched here. Without file rows the cursor goes 10 + 30 + 10 up past Restore
    // Defaults and 10 past the grey line, which is 60, but the swatches force it to 85; the colour
    // row's 30 + 10 then makes 125. The line's 10 is lost within the 85, so this case ignores it.
    if (backgroundRow && !fileRows)
        return 125;
    const double line = greyLine ? 10 : 0;
    // With file rows, the line and the background row, this is 10 + 204 = 214; with file rows
    // alone it is 164, and with just Restore Defaults 50.
    return line + (backgroundRow ? 204 : fileRows ? 164 : 50);
}

Colour frontColour()
{
    return ColourScheme1::DARK()->textColour();
}

Colour backColour()
{
    return kyColour::brighten(frontColour(), 30);
}

void addIcon(const Ref<Button1>& button, const Class* iconClass, double width, double height, const Bag& look)
{
    DisplayObject1::create(iconClass, button->displayLayer(), look.with({{"drawWidth", width}, {"drawHeight", height}}),
                           true, Align::Centre, VAlign::Middle);
}

} // namespace

DESCRIBE(App_SettingsDialog)
{
    info.field("useBackgroundColourSetting", &App_SettingsDialog::useBackgroundColourSetting_);
    info.field("drawGreyLine", &App_SettingsDialog::drawGreyLine_);
    info.field("showImportButtons", &App_SettingsDialog::showImportButtons_);
}

void App_SettingsDialog::construct()
{
    Super::construct();
    setDrawWidth(310);
}

// Needs an app target that has settings, as neither is tested here; `close` can run without one
// and so does not use it.
App_Settings& App_SettingsDialog::settings() const
{
    return *appTarget()->appSettings();
}

void App_SettingsDialog::draw()
{
    // The height comes first, since the base class draws with it and the rows are then placed from
    // the content area's bottom.
    setDrawHeight();
    setTitle(localized(texts().settings.settings));
    // The list is emptied as it is taken, so the builders below start a new one and no object is
    // removed twice.
    for (const Ref<DisplayObject>& object : std::exchange(arrayOfDialogObjects_, {}))
        object->removeFromParent();
    setLoadingMessage(localized(texts().dialog.loading));
    Super::draw();
    // The common items are built here only when `dispatchReady` answers false.
    if (!dispatchReady())
        buildCommonItems();
    // Remembers which language the texts were drawn in, for the comparison in `show`.
    lastLocIndex_ = appTarget()->localizationIndex();
}

void App_SettingsDialog::setDrawHeight()
{
    setDrawHeight(titleBar()->drawHeight() + VERTICAL_PADDING +
                  commonHeight(useBackgroundColourSetting_, settings().useFileButtons(), drawGreyLine_) +
                  (showImportButtons_ ? IMPORT_ROW_HEIGHT : 0));
}

void App_SettingsDialog::show()
{
    // The index is empty before the first drawing and then differs from every language, so a
    // dialog that was never drawn is drawn here.
    if (lastLocIndex_ != appTarget()->localizationIndex())
        draw();
    Super::show();
    // The stored colour may have changed since the last drawing, and without a redraw nothing else
    // would bring the picker up to date.
    setBackgroundColour(settings().workspacesBackgroundColour());
    appTarget()->setKeyboardShortcutsEnabled(false);
}

void App_SettingsDialog::close(bool doBroadcast)
{
    Super::close(doBroadcast);
    if (backGroundColourPicker_)
        backGroundColourPicker_->close();
    // Undoes what `show` did. The target is tested because closing may happen without one.
    if (appTarget())
        appTarget()->setKeyboardShortcutsEnabled(true);
}

// The common items

void App_SettingsDialog::buildSpecificSettings()
{
    trace("This function (buildSpecificSettings) should be over-written by an extending class");
}

void App_SettingsDialog::buildCommonItems()
{
    // The cursor starts one gap above the bottom. Each step takes its own height off before
    // placing anything, because `y` is the top edge, and then takes off the gap to the row above.
    // Changing the order of the steps therefore changes the order on screen.
    currentY_ = contentArea()->drawHeight() - VERTICAL_PADDING;
    if (settings().useFileButtons()) {
        buildFileButtons();
        currentY_ -= VERTICAL_PADDING;
    }
    currentY_ -= ROW_HEIGHT;
    buildRestoreDefaultsButton();
    // The builder does not list the button itself, so whoever calls it with another target has to
    // see to its removal.
    removeAtNextDraw(restoreDefaultsButton_);
    currentY_ -= VERTICAL_PADDING;
    if (drawGreyLine_)
        addGreyLine();
    if (useBackgroundColourSetting_)
        buildBackgroundColourSetting();
}

Ref<TextField1> App_SettingsDialog::addLabel(const std::string& text)
{
    // The label is not listed for removal here: the file and background rows do that themselves,
    // while the scale row keeps its label.
    return DisplayObject1::create<TextField1>(contentArea(), {{"x", ROW_MARGIN},
                                                              {"y", currentY_},
                                                              {"multiline", true},
                                                              {"border", false},
                                                              {"selectable", false},
                                                              {"text", text}});
}

void App_SettingsDialog::addGreyLine()
{
    horizLine_ = DisplayObject1::create<LineSegment1>(contentArea(), {{"y", currentY_},
                                                                      {"drawWidth", contentArea()->drawWidth()},
                                                                      {"drawHeight", 0},
                                                                      {"outlineThickness", 0},
                                                                      {"outlineColour", kyColour::LIGHTGREY}});
    removeAtNextDraw(horizLine_);
    currentY_ -= VERTICAL_PADDING;
}

double App_SettingsDialog::buildRestoreDefaultsButton(const Ref<DisplayObjectContainer>& target)
{
    // Uses `currentY_` as it stands, so the caller has to make room first. The centring goes by
    // the content area's width even when another target is given: a width of 310 puts the left
    // edge at (310 - 130) / 2 = 90.
    restoreDefaultsButton_ = DisplayObject1::create<Button1>(
        target ? target : Ref<DisplayObjectContainer>(contentArea()),
        buttonInit(RESTORE_BUTTON_WIDTH, ROW_HEIGHT, localized(texts().settings.restoreDefaults))
            .with({{"x", (contentArea()->drawWidth() - RESTORE_BUTTON_WIDTH) / 2}, {"y", currentY_}}));
    restoreDefaultsButton_->addEventListener(MouseEvent::CLICK, this, &App_SettingsDialog::restoreDefaults);
    return restoreDefaultsButton_->label()->textFormatInit()["size"].toNumber();
}

bool App_SettingsDialog::restoreDefaults()
{
    SystemUtil::loseFocus(Stage::current());
    const bool changed = settings().restoreDefaults();
    // The picker does not follow the settings by itself, so the restored colour is passed on to
    // it.
    setBackgroundColour(settings().workspacesBackgroundColour());
    return changed;
}

// The file rows

void App_SettingsDialog::buildFileButtons()
{
    const auto& file = texts().file;
    // Rows are added from the bottom: save, then import if it is wanted, then open at the top.
    saveRow_ =
        addFileRow(file.saveFile, file.saveFileToolTip, {this, [this] { appTarget()->appHistory()->saveFile(); }});
    addIcon(saveRow_.button, classOf<SaveFileIcon1>(), 1.12 * FILE_ICON_SIZE, 1.12 * FILE_ICON_SIZE,
            {{"backFillColour", backColour()}});
    currentY_ -= VERTICAL_PADDING;
    // Assigning an empty row when import is off keeps `importRow` from handing out the buttons of
    // an earlier drawing.
    importRow_ = showImportButtons_ ? addOpenRow(true) : FileRow{};
    openRow_ = addOpenRow(false);

    fileBand_ = DisplayObject1::create<Rectangle1>(contentArea(), {{"y", currentY_},
                                                                   {"drawWidth", titleBar()->drawWidth()},
                                                                   {"drawHeight", margin()},
                                                                   {"fillColour", borderColour()}});
    removeAtNextDraw(fileBand_);
}

App_SettingsDialog::FileRow App_SettingsDialog::addFileRow(const TextPair& name, const TextPair& toolTip,
                                                           Callback<> action)
{
    // Moves the cursor to the row's top and leaves it there, so that `addOpenRow` can put a second
    // button on the same line.
    currentY_ -= FILE_BUTTON_SIZE;
    const Ref<TextField1> label = addLabel(localized(name) + localized(texts().colon));
    // The label's height is known only once its text is set, so it is centred afterwards: in a row
    // of 39.6, a label 20 high sits 9.8 down.
    label->setY(currentY_ + (FILE_BUTTON_SIZE - label->height()) / 2);
    removeAtNextDraw(label);
    return {label, addFileButton(FileColumn::Local, toolTip, std::move(action)), nullptr};
}

App_SettingsDialog::FileRow App_SettingsDialog::addOpenRow(bool doImport)
{
    const auto& file = texts().file;
    const auto openFile = [this, doImport] { appTarget()->appHistory()->openFile(doImport); };
    // The suggested address is read at the click, not when the row is built, so it is the current
    // one.
    const auto openAddress = [this, doImport] {
        appTarget()->appHistory()->openFileFromWWW(settings().fileFromWWWSuggestion(), doImport);
    };
    FileRow row = addFileRow(doImport ? file.importFile : file.openFile,
                             doImport ? file.importFileToolTip : file.openFileToolTip, {this, openFile});
    row.wwwButton = addFileButton(FileColumn::Web, doImport ? file.importFileWWWToolTip : file.openFileWWWToolTip,
                                  {this, openAddress});
    addIcon(row.button, classOf<OpenFileIcon1>(), 1.5 * FILE_ICON_SIZE, FILE_ICON_SIZE,
            {{"frontFillColour", frontColour()}, {"backFillColour", backColour()}, {"showArrow", doImport}});
    addIcon(row.wwwButton, classOf<wwwIcon1>(), 1.75 * FILE_ICON_SIZE, 1.5 * FILE_ICON_SIZE,
            {{"outlineThickness", 2}, {"showArrow", doImport}});
    // Comes last, because both buttons need the row's top.
    currentY_ -= VERTICAL_PADDING + FILE_ROW_EXTRA_GAP;
    return row;
}

double App_SettingsDialog::fileColumnLeft(double width, FileColumn column)
{
    // Counts whole columns of margin plus button from the right edge. In a width of 310 the web
    // column begins at 310 - 59.6 = 250.4 and the local one at 310 - 119.2 = 190.8.
    const int columnsFromRight = column == FileColumn::Web ? 1 : 2;
    return width - columnsFromRight * (ROW_MARGIN + FILE_BUTTON_SIZE);
}

Ref<Button1> App_SettingsDialog::addFileButton(FileColumn column, const TextPair& toolTip, Callback<> action)
{
    const double left = fileColumnLeft(contentArea()->drawWidth(), column);
    const auto button = DisplayObject1::create<Button1>(
        contentArea(), buttonInit(FILE_BUTTON_SIZE, FILE_BUTTON_SIZE).with({{"x", left}, {"y", currentY_}}));
    button->addEventListener(MouseEvent::CLICK, this, [this, action] {
        // Closing first turns the keyboard shortcuts on again before the action starts.
        close();
        action();
    });
    removeAtNextDraw(button);
    // Tested while drawing, so a change of this setting shows at the next drawing.
    if (appTarget()->showToolTips())
        removeAtNextDraw(App_ToolTip1::createToolTip(
            appTarget(), {{"buttonTarget", button}, {"text", localized(toolTip)}, {"offsetY", -FILE_BUTTON_SIZE / 2}},
            Align::Right, VAlign::Top));
    return button;
}

// The background colour

void App_SettingsDialog::buildBackgroundColourSetting()
{
    const Ref<Rectangle1>& content = contentArea();
    // Raises the row if the open swatches would not fit below it. In a content area 200 high
    // without file rows, the cursor arrives at 140; min(140, 115) - 30 puts the row at 85 and the
    // swatches at 117, with 83 left for them. With file rows the cursor is already higher, and the
    // swatches open over the rows beneath.
    currentY_ = min(currentY_, content->drawHeight() - SWATCH_PANEL_ROOM) - ROW_HEIGHT;
    backGroundText_ = addLabel(localized(texts().settings.background));

    const auto picker = DisplayObject1::create<older::kyColourPicker2>(content);
    picker->setSize(ROW_HEIGHT, ROW_HEIGHT);
    picker->move(content->drawWidth() - ROW_MARGIN - ROW_HEIGHT, currentY_);
    picker->setColours(settings().workspacesBackgroundColourSelections());
    picker->setSwatchesPerRow(SWATCHES_PER_ROW);
    picker->setPanelPadding(SWATCH_PADDING);
    picker->setPanelTarget(content);
    const Ref<Sprite> swatches = picker->swatchPanel();
    // Measured after the colours, the row length and the padding are set, since the panel's width
    // depends on them.
    swatches->setX((content->drawWidth() - swatches->getRect(swatches).width) / 2);
    swatches->setY(currentY_ + ROW_HEIGHT + SWATCH_PANEL_GAP);
    // Has to be stored before the next call, which works on this member. The listener is added
    // after that call, so showing the stored colour cannot be taken for a pick.
    backGroundColourPicker_ = picker;
    setBackgroundColour(settings().workspacesBackgroundColour());
    picker->addEventListener(older::kyEvent::PICKER_CHANGE, this, &App_SettingsDialog::settingsChange);

    // The swatches are listed beside the picker because their panel is placed in the content area,
    // not in the picker.
    arrayOfDialogObjects_.insert(arrayOfDialogObjects_.end(), {backGroundText_, picker, swatches});
    currentY_ -= VERTICAL_PADDING;
}

void App_SettingsDialog::setBackgroundColour(Colour colour)
{
    // Tools that leave the background row out never have a picker; the colour then stays in the
    // settings alone.
    if (!backGroundColourPicker_)
        return;
    // A document may bring a colour that is not on offer.
    if (backGroundColourPicker_->hasColour(colour))
        backGroundColourPicker_->setSelectedColour(colour);
    else
        backGroundColourPicker_->showUnlistedColour(colour);
}

void App_SettingsDialog::settingsChange(older::kyEvent& pick)
{
    // A pick is stored at once, with no confirming step.
    settings().setWorkspacesBackgroundColour(pick.colour());
}

// The annotation's size

void App_SettingsDialog::buildScaleAnnotationSetting()
{
    const std::string& text = localized(texts().settings.scaleAnnotation);
    // Neither the label nor the box is listed for removal, so a later call finds them and renews
    // only the text and the state. The box keeps the position of its first building.
    if (scaleAnnotationText_) {
        scaleAnnotationText_->setText(text);
    } else {
        scaleAnnotationText_ = addLabel(text);
        constexpr double MARK_SIZE = CHECK_BOX_SIZE * 2 / 3;
        scaleAnnotationCheckBox_ = DisplayObject1::create<CheckBox1>(
            contentArea(), {{"x", contentArea()->drawWidth() - ROW_MARGIN - CHECK_BOX_SIZE},
                            {"y", currentY_},
                            {"shapeInit", {{"drawWidth", CHECK_BOX_SIZE}, {"drawHeight", CHECK_BOX_SIZE}}},
                            {"checkInit", {{"drawWidth", MARK_SIZE}, {"drawHeight", MARK_SIZE}}}});
        scaleAnnotationCheckBox_->addEventListener(CheckBoxEvent::CHECKMARK_CHANGE, this,
                                                   &App_SettingsDialog::scaleAnnotationChanged);
    }
    setScaleAnnotationCheckBox();
    // The label is centred on the box, and the cursor then moves down, unlike in the common items.
    // With the box at 40 and a label 20 high, the label goes to 43 and the cursor to 66, the box's
    // lower edge.
    scaleAnnotationText_->setY(scaleAnnotationCheckBox_->y() + (CHECK_BOX_SIZE - scaleAnnotationText_->height()) / 2);
    currentY_ = scaleAnnotationText_->y() + scaleAnnotationText_->height() + 3;
}

void App_SettingsDialog::setScaleAnnotationCheckBox()
{
    // The box exists only if a tool has built the scale row.
    if (scaleAnnotationCheckBox_)
        scaleAnnotationCheckBox_->setIsSelected(settings().scaleAnnotation());
}

void App_SettingsDialog::scaleAnnotationChanged()
{
    settings().setScaleAnnotation(scaleAnnotationCheckBox_->isSelected());
}

} // namespace velmora
