/*
 * Shows the full-screen choice between three kinds of tiles and starts the tool with the one
 * chosen. A button or key leads to an index, whose settings are stored before the dialog closes;
 * closing then opens the drawer if it is not open yet, and the end of that slide finishes the
 * start. The content is built once, at the first drawing, and later drawings only set its texts,
 * scale it and place the corner buttons. The language of the texts shown is remembered, so that a
 * dialog shown again can tell whether they are out of date.
 */
#include "apps/tools/pavito/dialogs/Pavito_OpeningDialog.h"

#include "apps/appKit/App_Event.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/buttons/App_ToolTip1.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_LanguageButtonPanel.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_ButtonTitleAndIcon1.h"
#include "apps/tools/pavito/settings/Pavito_Localization.h"
#include "apps/tools/pavito/settings/Pavito_Settings.h"
#include "core/display/icons/OpenFileIcon1.h"
#include "core/display/shapes/Circle1.h"
#include "core/display/shapes/RoundedRectangle1.h"
#include "core/events/DialogEvent.h"
#include "core/text/TextField1.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/ButtonArray1.h"
#include "core/ui/dialogs/TitleBar1.h"
#include "core/utils/ColourScheme1.h"
#include "core/utils/SystemUtil.h"
#include "platform/events/KeyCode.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"

namespace velmora {

namespace {

// The position in this table is the index of a choice throughout. The keys, swatch layouts, click
// handlers and label texts below follow the same order, so a change here has to be made in each of
// them.
constexpr Pavito_OpeningDialog::Choice CHOICES[] = {
    {Pavito_Settings::FEW, 0, 1},
    {Pavito_Settings::MANY, 0.66, 1},
    {Pavito_Settings::BEAD, 1, NaN},
};

/// The keys of each choice, beside its button.
constexpr int CHOICE_KEYS[][3] = {
    {KeyCode::ENTER, KeyCode::NUMBER_1, KeyCode::NUMPAD_1},
    {KeyCode::NUMBER_2, KeyCode::NUMPAD_2, KeyCode::NUMBER_2},
    {KeyCode::NUMBER_3, KeyCode::NUMPAD_3, KeyCode::NUMBER_3},
};

// How one choice's button pictures its colours. The two shares are fractions of the button's side,
// and the corner is given to each swatch as both its ellipse width and its ellipse height.
struct SwatchLayout {
    int rows;
    int columns;
    double widthShare;
    double heightShare;
    double corner;
    bool outlined;
};

// One layout for each choice: 2 by 3 gives 6 places, 5 by 8 gives 40. Colours beyond the places
// are not shown, and places beyond the colours are hidden.
constexpr SwatchLayout SWATCHES[] = {
    {2, 3, 0.6, 0.4, 0, true},
    {5, 8, 0.8, 0.5, 10, true},
    {5, 8, 0.8, 0.5, 30, false},
};

constexpr double CONTENT_ROOM = 100;
// The width of the three buttons in button sides: two steps of 1.2 and one whole button make 3.4.
// It must change with BUTTON_STEP or the number of choices.
constexpr double SIDES_IN_ROW = 3.4;
constexpr double BUTTON_STEP = 1.2;
constexpr double OUTLINE_PER_ROOM = 1.0 / 96;
constexpr double LABEL_FONT = 20;
constexpr double INSTRUCTION_FONT_PER_BUTTON = 0.25;
constexpr double TITLE_FONT_PER_BUTTON = 0.5;
constexpr double FEW_SWATCH_TOP = 0.45;
constexpr double SWATCH_GAP = 2;
constexpr double CORNER_BUTTON_TOP_IN_TITLES = 1.5;
constexpr double LANGUAGE_BUTTON_FROM_RIGHT = 1.05;
constexpr double OPEN_BUTTON_STEP = 1.1;
constexpr double ICON_SHARE = 0.75;
// Width over height: on a button of 40 the icon is 30 wide and 20 high.
constexpr double ICON_ASPECT = 1.5;
constexpr Colour ICON_FRONT = 0xBEFCFC;
constexpr Colour ICON_BACK = 0xD2FDFD;
constexpr double TOOL_TIP_OFFSET = 40;
constexpr Milliseconds SHORTCUT_CHECK{100};
constexpr double FULL_SLIDE_SECONDS = 1;

const TextPair OPEN_TOOL_TIP{"Open File\n(SPACE+O)", "Ouvrir un fichier\n(ESPACE+O)"};

} // namespace

DESCRIBE(Pavito_OpeningDialog) {}

const Pavito_OpeningDialog::Choice& Pavito_OpeningDialog::choice(std::size_t index)
{
    // An index past the end gives the last choice instead of reading beyond the table.
    return CHOICES[std::min(index, std::size(CHOICES) - 1)];
}

void Pavito_OpeningDialog::construct()
{
    Super::construct();
    setFillScreen(true);
    setDrawWidth(DESIGN_SIZE);
    setDrawHeight(DESIGN_SIZE);
    const double fontSize = TITLE_FONT_PER_BUTTON * SystemUtil::getButtonSize();
    titleBar()->setLabelInit({{"textFormatInit", Bag{{"size", fontSize}}}});
    // The bar's height follows from the font size, so a title in larger type still fits between
    // the gutters.
    titleBar()->setDrawHeight(std::ceil(fontSize + 2 * TextField::GUTTER + 4));
}

// Layout

void Pavito_OpeningDialog::draw()
{
    const Ref<Pavito> root = toolTarget();
    setMargin(root->appAreaScaleFactor() * root->margin());
    Super::draw();
    setTitle(root->localized(root->localization()->appName));
    // Comes after the base class's drawing because the content is measured from the content area.
    // Later drawings keep what was built and only adapt it.
    if (!content_)
        buildContent();
    setTexts();
    adjustOrientationIfNeeded();
    placeCornerButtons();
}

void Pavito_OpeningDialog::buildContent()
{
    const Ref<Pavito> root = toolTarget();
    content_ = DisplayObject1::create<Sprite>(contentArea());
    const double room = contentArea()->drawHeight() - CONTENT_ROOM;
    // Chosen so that the row of buttons is as wide as the room is high: a content area 780 high
    // leaves a room of 680, a side of 200 and buttons at 0, 240 and 480, ending at 680. The side
    // stays fixed from here on; other screen sizes are met by scaling the content.
    buttonSide_ = room / SIDES_IN_ROW;
    instructions_ = DisplayObject1::create<TextField1>(
        content_, {{"textFormatInit", Bag{{"size", INSTRUCTION_FONT_PER_BUTTON * SystemUtil::getButtonSize()}}},
                   {"autoSize", "left"},
                   {"border", false},
                   {"selectable", false},
                   {"text", root->localized(root->tileLocalization()->openingDialog.tilesSelect)}});
    // The instruction already has its text, so its height is known here. Twice that height leaves
    // a gap of one more such height above the buttons.
    const double top = 2 * instructions_->height();
    const Ref<ColourScheme1> scheme = ColourScheme1::createScheme(Pavito::QUORLBLUE);
    const std::array<void (Pavito_OpeningDialog::*)(), 3> handlers{&Pavito_OpeningDialog::clickFewHandler,
                                                                   &Pavito_OpeningDialog::clickManyHandler,
                                                                   &Pavito_OpeningDialog::clickBeadHandler};
    for (std::size_t index = 0; index < std::size(CHOICES); ++index) {
        const auto button = DisplayObject1::create<Pavito_ButtonTitleAndIcon1>(
            content_, {{"x", static_cast<double>(index) * BUTTON_STEP * buttonSide_},
                       {"y", top},
                       {"shapeCreatorClass", classOf<RoundedRectangle1>()},
                       {"colourScheme", scheme},
                       {"shapeInit", Bag{{"drawWidth", buttonSide_},
                                         {"drawHeight", buttonSide_},
                                         {"outlineThickness", room * OUTLINE_PER_ROOM}}},
                       {"labelInit", Bag{{"textFormatInit", Bag{{"size", LABEL_FONT}, {"align", "center"}}},
                                         {"doFit", false},
                                         {"width", buttonSide_}}},
                       {"labelText", " "}});
        // The label is still a blank at this point; setTexts gives it its words, finding the
        // button by its place in choiceButtons_.
        button->addEventListener(MouseEvent::CLICK, this, handlers[index]);
        choiceButtons_.push_back(button);
        addSwatches(button, index);
    }
}

void Pavito_OpeningDialog::addSwatches(const Ref<Pavito_ButtonTitleAndIcon1>& button, std::size_t index)
{
    const SwatchLayout& layout = SWATCHES[index];
    // The set is flattened because its own rows need not be as long as the rows of this layout.
    const Pavito_Settings::ColourSet& set = Pavito_Settings::colourSetNamed(CHOICES[index].paletteType);
    std::vector<int> colours;
    for (const std::vector<int>& row : set)
        colours.insert(colours.end(), row.begin(), row.end());

    ButtonArray1::Table<Bag> cells(static_cast<std::size_t>(layout.rows));
    std::size_t next = 0;
    for (auto& row : cells) {
        for (int column = 0; column < layout.columns; ++column, ++next) {
            const int colour = next < colours.size() ? colours[next] : Pavito_Settings::EMPTY_COLOUR;
            Bag cell{{"rectEllipseWidth", layout.corner}, {"rectEllipseHeight", layout.corner}};
            // An empty place keeps its cell and is only made invisible, so the colours after it do
            // not move up.
            if (colour < 0)
                cell.set("visible", false);
            else
                cell.set("fillColour", colour);
            // Takes the outline away from the swatches of the last choice, the one layout that is
            // not outlined.
            if (!layout.outlined)
                cell.set("outlineThickness", NaN);
            row.push_back(cell);
        }
    }
    const double width = layout.widthShare * buttonSide_;
    const double height = layout.heightShare * buttonSide_;
    // The array does not take the mouse, neither itself nor through its children, so a click on a
    // swatch counts as a click on the choice's button.
    const auto swatches =
        DisplayObject1::create<ButtonArray1>(button, {{"numRows", layout.rows},
                                                      {"numColumns", layout.columns},
                                                      {"spacing", SWATCH_GAP},
                                                      {"drawWidth", width},
                                                      {"drawHeight", height},
                                                      {"shapeCreatorClass", classOf<RoundedRectangle1>()},
                                                      {"buttonShapeInitArray", cells},
                                                      {"buttonSelectedShapeInit", Bag{{"alpha", 0}}},
                                                      {"toggleButtons", false},
                                                      {"mouseEnabled", false},
                                                      {"mouseChildren", false}});
    const SwatchLayout& few = SWATCHES[0];
    // All three pictures end at the same height. With a side of 200 the first runs from 90 to 170,
    // and the others, 100 high, start at 70 to end at 170 too.
    const double fewBottom = FEW_SWATCH_TOP * buttonSide_ + few.heightShare * buttonSide_;
    swatches->setX((buttonSide_ - width) / 2);
    swatches->setY(index == 0 ? FEW_SWATCH_TOP * buttonSide_ : fewBottom - height);
}

void Pavito_OpeningDialog::adjustOrientationIfNeeded()
{
    if (!content_)
        return;
    const double room = 4 * margin();
    // The scale goes back to 1 before measuring, since the measured size includes it; otherwise
    // each adjustment would start from the result of the last one.
    content_->setScaleX(1);
    content_->setScaleY(1);
    // The smaller of the two ratios serves both axes, so the content fits in height and width and
    // the buttons stay square.
    const double scale = min((contentArea()->drawHeight() - room) / content_->height(),
                             (contentArea()->drawWidth() - room) / content_->width());
    content_->setScaleX(scale);
    content_->setScaleY(scale);
    // Centred by the width of the button row, not by the measured width, so an instruction longer
    // than the row does not push the buttons off centre.
    content_->setX((contentArea()->drawWidth() - SIDES_IN_ROW * buttonSide_ * scale) / 2);
    content_->setY((contentArea()->drawHeight() - content_->height()) / 2);
}

void Pavito_OpeningDialog::placeCornerButtons()
{
    const Ref<Pavito> root = toolTarget();
    // The corner buttons match the height of the language panel, or the tool's button size when
    // there is no such panel.
    const double size = root->langPanel() ? root->langPanel()->height() : root->buttonSize();
    // Both corner buttons are made together, so testing one is enough. Their size, label and
    // position are set again below at each call.
    if (!languageButton_) {
        const Bag round{
            {"shapeCreatorClass", classOf<Circle1>()}, {"colourScheme", ColourScheme1::DARK()}, {"showShadow", false}};
        languageButton_ = DisplayObject1::create<App_Button1>(this, round.with({{"appTarget", root}}), false);
        languageButton_->addEventListener(MouseEvent::CLICK, this, &Pavito_OpeningDialog::switchLanguageAndApplication);
        openButton_ = DisplayObject1::create<App_Button1>(this, round.with({{"appTarget", root}}), false);
        openButton_->addEventListener(MouseEvent::CLICK, this, &Pavito_OpeningDialog::openDocument);
    }
    for (const Ref<App_Button1>& button : {languageButton_, openButton_})
        button->setShapeInit({{"drawWidth", size}, {"drawHeight", size}});
    languageButton_->setLabelText(root->localized(root->localization()->appLanguage.labelText));
    languageButton_->draw();
    openButton_->draw();
    openButton_->addIcon(classOf<OpenFileIcon1>(), ICON_SHARE * size, ICON_SHARE * size / ICON_ASPECT,
                         {{"frontFillColour", ICON_FRONT}, {"backFillColour", ICON_BACK}});

    // Measured from the white area's edge: the frame's border is wider than the gap the button keeps.
    const double innerRight = globalToLocal(contentArea()->localToGlobal({contentArea()->drawWidth(), 0})).x;
    // With a size of 40 this button starts 42 left of the inner edge, leaving a gap of 2. The
    // other starts 44 further left, leaving 4 between them.
    languageButton_->setX(innerRight - LANGUAGE_BUTTON_FROM_RIGHT * size);
    languageButton_->setY(CORNER_BUTTON_TOP_IN_TITLES * titleBar()->drawHeight());
    openButton_->setX(languageButton_->x() - OPEN_BUTTON_STEP * size);
    openButton_->setY(languageButton_->y());
    makeToolTips();
    setToolTipTexts();
}

void Pavito_OpeningDialog::makeToolTips()
{
    // Unlike the other tips of the application, these two exist on phones and tablets too.
    if (languageToolTip_)
        return;
    const Ref<Pavito> root = toolTarget();
    const double fontSize = std::floor(TITLE_FONT_PER_BUTTON * SystemUtil::getButtonSize());
    const Bag common{{"fontSize", fontSize}, {"offsetY", TOOL_TIP_OFFSET}};
    languageToolTip_ = App_ToolTip1::createToolTip(root, common.with({{"buttonTarget", languageButton_}}));
    openToolTip_ = App_ToolTip1::createToolTip(root, common.with({{"buttonTarget", openButton_}}));
}

void Pavito_OpeningDialog::setToolTipTexts()
{
    const Ref<Pavito> root = toolTarget();
    // The tips are made together when the corner buttons are first placed; a change of language
    // before that has nothing to set.
    if (!languageToolTip_)
        return;
    languageToolTip_->setText(root->localized(root->localization()->appLanguage.switchLanguageTooltip));
    openToolTip_->setText(root->localized(OPEN_TOOL_TIP));
}

// Language

void Pavito_OpeningDialog::setTexts()
{
    const Ref<Pavito> root = toolTarget();
    // Remembers which language the texts are in, for show to compare when the dialog appears
    // again.
    localizationIndex_ = root->localizationIndex();
    const auto& texts = root->tileLocalization()->openingDialog;
    if (instructions_)
        instructions_->setText(root->localized(texts.tilesSelect));
    const std::array<const TextPair*, 3> labels{&texts.original, &texts.multi, &texts.beading};
    for (std::size_t index = 0; index < choiceButtons_.size(); ++index) {
        choiceButtons_[index]->setLabelText(root->localized(*labels[index]));
        // The label is centred by the width of its text, so it has to be placed again whenever the
        // words change.
        choiceButtons_[index]->positionLabelOnly();
    }
    setTitle(root->localized(root->localization()->appName));
    if (languageButton_)
        languageButton_->setLabelText(root->localized(root->localization()->appLanguage.labelText));
}

void Pavito_OpeningDialog::switchLanguage()
{
    setTexts();
    // Elsewhere the next drawing re-texts the tips.
    if (toolTarget()->showToolTips())
        setToolTipTexts();
    if (const Ref<App_LanguageButtonPanel> panel = toolTarget()->langPanel())
        panel->adjustButton();
}

void Pavito_OpeningDialog::switchLanguageAndApplication()
{
    const Ref<Pavito> root = toolTarget();
    // Swaps index 0 with index 1, so it relies on there being just two languages. It must come
    // before switchLanguage, which reads the texts by the new index.
    root->appSettings()->setLocalizationIndex(1 - root->localizationIndex());
    switchLanguage();
}

// Showing and closing

void Pavito_OpeningDialog::show()
{
    Super::show();
    dispatchDialogEvent(true, DialogReason::Open);
    const Ref<Pavito> root = toolTarget();
    root->setKeyboardShortcutsEnabled(false);
    // Turns the shortcuts off a second time after a moment, in case something has turned them on
    // while the dialog was appearing.
    shortcutCheck_ = delayedCall(SHORTCUT_CHECK, this, &Pavito_OpeningDialog::keepShortcutsOff);
    // The language may have changed while the dialog was hidden, which leaves its texts in the
    // former one.
    if (localizationIndex_ != root->localizationIndex())
        switchLanguage();
    if (stage())
        root->shieldsDown();
}

void Pavito_OpeningDialog::keepShortcutsOff()
{
    // A choice made before the delay has run out has already closed the dialog, and the shortcuts
    // must then stay as closing left them.
    if (visible())
        toolTarget()->setKeyboardShortcutsEnabled(false);
}

void Pavito_OpeningDialog::close(bool doBroadcast)
{
    // Read before the base class closes the dialog, because afterwards it can no longer tell
    // whether there was anything to close. Closing a hidden dialog thus does not start the drawer
    // again.
    const bool wasVisible = visible();
    // The base class is told not to broadcast; the event is sent below, once the drawer has been
    // dealt with.
    Super::close(false);
    if (wasVisible)
        closeWithoutBroadcast();
    if (!doBroadcast)
        return;
    dispatchDialogEvent(false, DialogReason::CloseProgrammatically);
    toolTarget()->addToHistory(App_History::INITIAL_STATE);
    closedOnce_ = true;
}

void Pavito_OpeningDialog::closeWithoutBroadcast()
{
    const Ref<Pavito> root = toolTarget();
    root->closeOpeningDialogHandler();
    const Ref<Halvex_SelectionPanel> drawer = root->selectionPanel();
    if (drawer && !drawer->isOpen()) {
        // Listens before the drawer is told to open, so that the end of its first slide is not
        // missed. The drawer's own slide handler is taken off for this one slide and put back in
        // drawerFirstSlid, and the shields stay up in between.
        drawer->addEventListener(App_Event::APP_AREA_SLID, this, &Pavito_OpeningDialog::drawerFirstSlid);
        drawer->removeSlidHandler();
        root->shieldsUp();
        root->openPanelFirstTime();
    }
    closedOnce_ = true;
}

void Pavito_OpeningDialog::drawerFirstSlid()
{
    const Ref<Pavito> root = toolTarget();
    const Ref<Halvex_SelectionPanel> drawer = root->selectionPanel();
    // This handler serves the first slide only; later ones belong to the drawer's own handler,
    // which returns on the next line.
    drawer->removeEventListener(App_Event::APP_AREA_SLID, this, &Pavito_OpeningDialog::drawerFirstSlid);
    drawer->addSlidHandler();
    // A document being loaded from the opening dialog brings its own state, so the empty start is
    // not recorded as the first entry.
    if (!root->loadInProgressFromOpeningDialog())
        root->addToHistory(App_History::INITIAL_STATE);
    root->shieldsDown();
    // Cleared last, because the test above still needs it, and so that a later start does not take
    // itself for a load.
    root->setLoadInProgressFromOpeningDialog(false);
}

// Choices and keys

void Pavito_OpeningDialog::choose(std::size_t index)
{
    const Ref<Pavito_Settings> settings = toolTarget()->tileSettings();
    const Choice& chosen = choice(index);
    // The settings are stored before the dialog closes, since close(true) adds the initial state
    // to the history and that state should hold the choice.
    settings->setColourPaletteType(std::string(chosen.paletteType));
    settings->setTileEllipsePercent(chosen.tileEllipsePercent);
    settings->setObjectOutlineThickness(chosen.objectOutlineThickness);
    settings->setDefaultsOnLoad();
    close(true);
}

void Pavito_OpeningDialog::clickFewHandler()
{
    choose(0);
}

void Pavito_OpeningDialog::clickManyHandler()
{
    choose(1);
}

void Pavito_OpeningDialog::clickBeadHandler()
{
    choose(2);
}

void Pavito_OpeningDialog::keyHandler(KeyboardEvent& event)
{
    // The file dialog opened from here, or the alert that refuses its file, has the keys: Escape there or Enter on
    // "Got it!" leaves the choice to be made.
    if (hasKeyedDialogInFront())
        return;
    Super::keyHandler(event);
    // The base class may have closed the dialog on this key, and a closed dialog must not go on to
    // make a choice.
    if (!visible())
        return;
    for (std::size_t index = 0; index < std::size(CHOICE_KEYS); ++index) {
        // The row in which the key is found is the index of the choice: Enter or 1 takes the
        // first, 3 on either part of the keyboard the third. Other keys do nothing here.
        if (std::ranges::find(CHOICE_KEYS[index], static_cast<int>(event.keyCode)) != std::end(CHOICE_KEYS[index]))
            return choose(index);
    }
}

void Pavito_OpeningDialog::openDocument()
{
    const Ref<Pavito> root = toolTarget();
    // Marked before the file dialog opens, so that the load counts as in progress from its very
    // start.
    root->setLoadInProgress(true);
    root->appHistory()->openFile();
}

} // namespace velmora
