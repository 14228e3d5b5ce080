/*
 * Keeps a field's styled text, selection and appearance, and connects them to events and the input
 * method. Changes to the text prepare a new StyledText and pass it to setContent, which keeps the
 * selection within bounds and discards the layout. User actions go to a TextEditor made on demand,
 * which calls back into replaceSelection and setSelection. Text being composed stays apart from
 * the content until it is committed.
 */
#include "platform/text/TextField.h"

#include "platform/display/Stage.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/system/Capabilities.h"
#include "platform/text/Markup.h"
#include "platform/text/TextEditor.h"
#include "platform/text/Unicode.h"
#include "platform/text/qt/TextLayout.h"

namespace velmora {

// Entries with accessors run the setter's work, such as repainting or a new layout; `field`
// entries name the member itself and bypass any setter. A setter that gains a side effect
// therefore needs its entry turned into a property.
DESCRIBE(TextField)
{
    info.property("text", &TextField::text, &TextField::setText);
    info.property("htmlText", &TextField::htmlText, &TextField::setHtmlText);
    info.property("defaultTextFormat", &TextField::defaultTextFormat, &TextField::setDefaultTextFormat);
    info.property("textColor", &TextField::textColor, &TextField::setTextColor);
    info.property("autoSize", &TextField::autoSize, &TextField::setAutoSize);
    info.property("wordWrap", &TextField::wordWrap, &TextField::setWordWrap);
    info.property("displayAsPassword", &TextField::displayAsPassword, &TextField::setDisplayAsPassword);
    info.property("background", &TextField::background, &TextField::setBackground);
    info.property("backgroundColor", &TextField::backgroundColor, &TextField::setBackgroundColor);
    info.property("border", &TextField::border, &TextField::setBorder);
    info.property("borderColor", &TextField::borderColor, &TextField::setBorderColor);
    info.property("scrollH", &TextField::scrollH, &TextField::setScrollH);
    info.property("scrollV", &TextField::scrollV, &TextField::setScrollV);
    info.property("type", &TextField::type, &TextField::setType);
    info.property("alwaysShowSelection", &TextField::alwaysShowSelection, &TextField::setAlwaysShowSelection);
    info.property("length", &TextField::length);
    info.property("textWidth", &TextField::textWidth);
    info.property("textHeight", &TextField::textHeight);
    info.field("multiline", &TextField::multiline_);
    info.field("condenseWhite", &TextField::condenseWhite_);
    info.field("mouseWheelEnabled", &TextField::mouseWheelEnabled_);
    info.field("selectable", &TextField::selectable_);
    info.field("maxChars", &TextField::maxChars_);
    info.field("restrict", &TextField::restrict_);
    info.field("needsSoftKeyboard", &TextField::needsSoftKeyboard_);
    info.field("embedFonts", &TextField::embedFonts_);
    info.field("useRichTextClipboard", &TextField::useRichTextClipboard_);
    info.field("antiAliasType", &TextField::antiAliasType_);
    info.field("gridFitType", &TextField::gridFitType_);
    info.field("sharpness", &TextField::sharpness_);
    info.field("thickness", &TextField::thickness_);
    info.field("styleSheet", &TextField::styleSheet_);
}

// Constructor and destructor are defined here because the header only declares TextLayout, and its
// unique_ptr needs the complete type to destroy it.
TextField::TextField() = default;
TextField::~TextField() = default;

void TextField::construct()
{
    Super::construct();
    // The lambdas ask for the editor when an event arrives; binding to the editor directly would
    // create one for every label.
    addEventListener(MouseEvent::MOUSE_DOWN, this, [this](const MouseEvent& event) { editor().handlePress(event); });
    addEventListener(MouseEvent::CLICK, this, [this](const MouseEvent& event) { editor().handleClick(event); });
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &TextField::handleWheel);
    addEventListener(FocusEvent::FOCUS_IN, this, &TextField::handleFocusIn);
    addEventListener(FocusEvent::FOCUS_OUT, this, &TextField::handleFocusChange);
}

std::string TextField::text() const
{
    return encodeUtf8(content_.characters());
}

void TextField::setText(const std::string& text)
{
    setContent({decodeText(text), defaultStyle_});
}

std::string TextField::htmlText() const
{
    return writeMarkup(content_);
}

void TextField::setHtmlText(const std::string& markup)
{
    // White space is condensed while parsing, so changing `condenseWhite_` later leaves the
    // present text as it is.
    setContent(parseMarkup(markup, defaultStyle_, condenseWhite_));
}

void TextField::replaceText(int beginIndex, int endIndex, const std::string& text)
{
    const TextRange range{beginIndex, endIndex};
    StyledText content = content_;
    // The style refers into `content_`, which stays untouched while the copy is edited.
    content.replace(range, decodeText(text), styleFor(range));
    setContent(std::move(content));
}

const TextStyle& TextField::styleFor(TextRange range) const
{
    // Inserted text takes the style of the character before it, and replacing text that of the
    // first character replaced. Inserting at 5 looks at 4; inserting at 0 looks at -1, for which
    // styleAt answers the first run.
    return content_.styleAt(range.isEmpty() ? range.begin - 1 : range.begin, defaultStyle_);
}

void TextField::setContent(StyledText content)
{
    // Styles are compared too, so a change that alters nothing keeps the layout.
    if (content == content_)
        return;
    content_ = std::move(content);
    // Both positions must stay within the text. Only the upper end needs checking, as setSelection
    // never stores a negative one.
    anchor_ = std::min(anchor_, length());
    caret_ = std::min(caret_, length());
    discardLayout();
}

Ref<TextFormat> TextField::defaultTextFormat() const
{
    return defaultStyle_.toFormat();
}

void TextField::setDefaultTextFormat(const Ref<TextFormat>& format)
{
    if (!format)
        return;
    defaultStyle_.apply(*format);
    // Existing characters carry their own styles, so the default affects the layout only while the
    // text is empty.
    if (length() == 0)
        discardLayout();
}

TextRange TextField::formatRange(int beginIndex, int endIndex) const
{
    if (beginIndex < 0)
        return content_.whole();
    // A start of 3 without an end gives {3, 4}. In a text of 5, a start of 5 gives the empty {5,
    // 5}.
    return content_.whole().intersection({beginIndex, endIndex < 0 ? beginIndex + 1 : endIndex});
}

Ref<TextFormat> TextField::getTextFormat(int beginIndex, int endIndex) const
{
    const TextRange range = formatRange(beginIndex, endIndex);
    // Begins with the style at the start and lets each run unset what differs, leaving what all
    // share. An empty range meets no runs and keeps the style nearest its start.
    const Ref<TextFormat> format = content_.styleAt(range.begin, defaultStyle_).toFormat();
    for (const StyledText::Run& run : content_.runs(range))
        run.style.unsetDifferences(*format);
    return format;
}

void TextField::setTextFormat(const Ref<TextFormat>& format, int beginIndex, int endIndex)
{
    StyledText content = content_;
    content.restyle(formatRange(beginIndex, endIndex), [&](TextStyle& style) { style.apply(*format); });
    setContent(std::move(content));
}

void TextField::setTextColor(Colour colour)
{
    // The default covers later text. The format made below carries just the colour and, without
    // positions, is applied to the whole present text.
    defaultStyle_.color = colour;
    const Ref<TextFormat> format = make<TextFormat>();
    format->setColor(colour);
    setTextFormat(format);
}

// Like the four setters that follow, this repaints only when the value really changes, and keeps
// the layout.
void TextField::setBackground(bool background)
{
    setLook(background_, background);
}

void TextField::setBackgroundColor(Colour colour)
{
    setLook(backgroundColor_, colour);
}

void TextField::setBorder(bool border)
{
    setLook(border_, border);
}

void TextField::setBorderColor(Colour colour)
{
    setLook(borderColor_, colour);
}

void TextField::setAlwaysShowSelection(bool always)
{
    setLook(alwaysShowSelection_, always);
}

void TextField::setType(TextFieldType type)
{
    // The new type is stored before the editor is told, because restartBlinking reads it through
    // acceptsTextInput. Without an editor there is no caret to update.
    if (std::exchange(type_, type) != type && editor_)
        editor_->restartBlinking();
    // Calls the base class directly; this class's own setTabEnabled would record the choice as the
    // program's and stop the tab stop from following the type.
    if (!tabStopChosen_)
        InteractiveObject::setTabEnabled(acceptsTextInput());
}

void TextField::setTabEnabled(bool enabled)
{
    tabStopChosen_ = true;
    InteractiveObject::setTabEnabled(enabled);
}

// The anchor may lie after the caret, as when selecting backwards; selection() puts the two in
// order.
void TextField::setSelection(int beginIndex, int endIndex)
{
    anchor_ = std::clamp(beginIndex, 0, length());
    caret_ = std::clamp(endIndex, 0, length());
    // Selecting from the program does not scroll a field that takes no input; the editor's
    // moveCaret scrolls by itself.
    if (acceptsTextInput())
        scrollToCaret();
    editor().restartBlinking();
}

std::string TextField::selectedText() const
{
    return encodeUtf8(content_.characters(selection()));
}

void TextField::replaceSelectedText(const std::string& text)
{
    replaceSelection(decodeText(text));
}

void TextField::replaceSelection(std::u32string_view characters)
{
    // Read before setContent, which may pull anchor and caret back to a shorter text. The caret
    // ends up behind the new characters: replacing 2 to 5 with two characters puts it at 4.
    const TextRange range = selection();
    StyledText content = content_;
    content.replace(range, characters, styleFor(range));
    setContent(std::move(content));
    const int caret = range.begin + static_cast<int>(characters.size());
    setSelection(caret, caret);
}

void TextField::commitText(const std::string& text)
{
    // The composed text goes first, or it would still show beside its committed form while the
    // change is reported.
    setPreeditText({});
    editor().enter(decodeText(text));
}

void TextField::setPreeditText(const std::string& text)
{
    // Composed text is never part of `content_`, so text() and length() leave it out. A field that
    // takes no input treats it as empty.
    std::u32string preedit = acceptsTextInput() ? decodeText(text) : std::u32string();
    if (preedit == preedit_)
        return;
    preedit_ = std::move(preedit);
    // The layout includes the composed text, so the old one must go before scrollToCaret measures.
    discardLayout();
    scrollToCaret();
}

bool TextField::handleEditKey(const KeyboardEvent& event)
{
    // While a character is being composed the keys are the input method's.
    return preedit_.empty() && editor().handleKey(event);
}

MouseCursor TextField::cursorAt(Point local) const
{
    if (!linkAt(local).empty())
        return MouseCursor::button;
    return isSelectableByPointer() ? MouseCursor::ibeam : MouseCursor::automatic;
}

bool TextField::isSelectableByPointer() const
{
    // A press does not give a mere label the focus, so a selection in it would not show.
    return selectable_ && (acceptsTextInput() || alwaysShowSelection_ || isFocused());
}

std::string TextField::linkAt(Point local) const
{
    const int index = getCharIndexAtPoint(local.x, local.y);
    // The test for -1 is needed because styleAt answers with the nearest character, which would
    // make blank space beside a link act as the link.
    return index < 0 ? std::string() : content_.styleAt(index, defaultStyle_).url;
}

TextEditor& TextField::editor()
{
    if (!editor_)
        editor_ = make<TextEditor>(*this);
    return *editor_;
}

bool TextField::isFocused() const
{
    // Painting asks this on several threads at once, where a reference to the stage would race on its count.
    const auto* ownStage = dynamic_cast<const Stage*>(&topmost());
    // Away from the stage the topmost object is no Stage, the cast gives null, and the field
    // counts as unfocused.
    return ownStage && ownStage->hasFocus(*this);
}

bool TextField::requestSoftKeyboard()
{
    return stage() && stage()->requestSoftKeyboard(this);
}

void TextField::handleFocusIn()
{
    handleFocusChange();
    // The focus is checked again because an earlier listener may already have moved it elsewhere.
    if (needsSoftKeyboard_ && isFocused())
        requestSoftKeyboard();
}

// Gaining or losing the focus abandons a composition. The caret comes out right only if the
// stage's focus has changed by now, since restartBlinking asks isFocused.
void TextField::handleFocusChange()
{
    setPreeditText({});
    editor().restartBlinking();
}

void TextField::handleWheel(const MouseEvent& event)
{
    if (!mouseWheelEnabled_)
        return;
    if (const int lines = wheelLines_.take(event.notches * Capabilities::wheelScrollLines()))
        setScrollV(scrollV() - lines);
}

} // namespace velmora
