#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/input/TextInputClient.h"
#include "platform/input/WheelSteps.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLineMetrics.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

class MouseEvent;
class TextEditor;
class TextLayout;

/// `Dynamic` text is only shown; `Input` text can be edited.
enum class TextFieldType { Dynamic, Input };
TEXT_ENUM(TextFieldType, "dynamic", "input")

/// Which part of a field stays in place as its box follows its text. With word wrap only the height follows.
enum class AutoSize { None, Left, Center, Right };
TEXT_ENUM(AutoSize, "none", "left", "center", "right")

/// A box of formatted text, 100 by 100 at first. Every measure is right immediately after a change. Positions in the
/// text count characters, not bytes, and a line break is one character. It dispatches `Event::CHANGE`, which bubbles,
/// when the user has changed the text; the Enter key types "\r" into a multiline field.
class TextField : public InteractiveObject, public TextInputClient {
    REFLECTED(TextField, InteractiveObject)

public:
    /// The space between the text and each edge of the box.
    static constexpr double GUTTER = 2;

    TextField();
    ~TextField() override;
    void construct() override;

    std::string text() const;
    /// The text takes the default format.
    virtual void setText(const std::string& text);
    std::string htmlText() const;
    /// See `parseMarkup`. A click on an http or https link opens it in the browser.
    void setHtmlText(const std::string& markup);
    int length() const { return content_.length(); }
    void appendText(const std::string& text) { replaceText(length(), length(), text); }
    void replaceText(int beginIndex, int endIndex, const std::string& text);

    /// A copy: changing it does not change the field.
    Ref<TextFormat> defaultTextFormat() const;
    /// Governs text that is set later.
    void setDefaultTextFormat(const Ref<TextFormat>& format);
    /// What the characters have in common. Without positions, of the whole text; without an end, of one character.
    Ref<TextFormat> getTextFormat(int beginIndex = -1, int endIndex = -1) const;
    void setTextFormat(const Ref<TextFormat>& format, int beginIndex = -1, int endIndex = -1);
    Colour textColor() const { return defaultStyle_.color; }
    /// Colours the present text and later text.
    void setTextColor(Colour colour);

    /// The box times the field's scale, however the field is turned. Writing resizes the box and leaves the scale.
    double width() const override;
    void setWidth(double width) override;
    double height() const override;
    void setHeight(double height) override;
    /// The box in the field's own coordinates.
    Rectangle box() const { return {0, 0, boxWidth_, boxHeight_}; }
    void setBoxSize(double width, double height);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);
    /// Whether the user may break lines; breaks in a given text always show.
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }
    bool condenseWhite() const { return condenseWhite_; }
    void setCondenseWhite(bool condenseWhite) { condenseWhite_ = condenseWhite; }
    bool displayAsPassword() const { return displayAsPassword_; }
    void setDisplayAsPassword(bool displayAsPassword);

    bool background() const { return background_; }
    void setBackground(bool background);
    Colour backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Colour colour);
    bool border() const { return border_; }
    void setBorder(bool border);
    Colour borderColor() const { return borderColor_; }
    void setBorderColor(Colour colour);

    /// Of the widest line, without gutter and margins.
    double textWidth() const;
    /// An empty text measures one line.
    double textHeight() const;
    int numLines() const;
    /// A line includes the break that ends it. A line that does not exist is empty and begins at -1.
    int getLineOffset(int lineIndex) const;
    int getLineLength(int lineIndex) const;
    std::string getLineText(int lineIndex) const;
    TextLineMetrics getLineMetrics(int lineIndex) const;
    /// These three answer -1 when there is no such character or line. Points are in the field's coordinates.
    int getLineIndexOfChar(int charIndex) const;
    int getLineIndexAtPoint(double x, double y) const;
    int getCharIndexAtPoint(double x, double y) const;
    /// Empty when there is no such character.
    Rectangle getCharBoundaries(int charIndex) const;

    /// In pixels.
    int scrollH() const { return std::min(scrollH_, scrollH_ > 0 ? maxScrollH() : 0); }
    void setScrollH(int pixels);
    int maxScrollH() const;
    /// The topmost line shown, counted from 1.
    int scrollV() const { return std::min(scrollV_, scrollV_ > 1 ? maxScrollV() : 1); }
    void setScrollV(int line);
    int maxScrollV() const;
    bool mouseWheelEnabled() const { return mouseWheelEnabled_; }
    void setMouseWheelEnabled(bool enabled) { mouseWheelEnabled_ = enabled; }

    TextFieldType type() const { return type_; }
    void setType(TextFieldType type);
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    /// Limits what the user enters, not what the program sets; 0 is no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int maxChars) { maxChars_ = maxChars; }
    /// See `Restriction`. Unset lets the user enter anything.
    const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> pattern) { restrict_ = std::move(pattern); }

    /// The caret goes to `endIndex`. Positions outside the text count as its nearest end.
    void setSelection(int beginIndex, int endIndex);
    int selectionBeginIndex() const { return selection().begin; }
    int selectionEndIndex() const { return selection().end; }
    int caretIndex() const { return caret_; }
    std::string selectedText() const;
    /// As the program, not the user: nothing is restricted and no change is reported.
    void replaceSelectedText(const std::string& text);
    bool alwaysShowSelection() const { return alwaysShowSelection_; }
    void setAlwaysShowSelection(bool always);

    /// Whether the field has the stage's keyboard focus.
    bool isFocused() const;
    /// Takes the focus and opens the on-screen keyboard; answers whether there is one.
    bool requestSoftKeyboard();
    /// Until this is called, the Tab key stops at the field exactly while it is editable.
    void setTabEnabled(bool enabled) override;
    /// Whether the field asks for the on-screen keyboard whenever it gets the focus.
    bool needsSoftKeyboard() const { return needsSoftKeyboard_; }
    void setNeedsSoftKeyboard(bool needs) { needsSoftKeyboard_ = needs; }

    // Hints that travel in bags. Text is always drawn smoothed, from the packaged fonts.
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool embedFonts) { embedFonts_ = embedFonts; }
    const std::string& antiAliasType() const { return antiAliasType_; }
    void setAntiAliasType(const std::string& type) { antiAliasType_ = type; }
    double thickness() const { return thickness_; }
    void setThickness(double thickness) { thickness_ = thickness; }

    bool acceptsTextInput() const override { return type_ == TextFieldType::Input; }
    void commitText(const std::string& text) override;
    void setPreeditText(const std::string& text) override;
    bool handleEditKey(const KeyboardEvent& event) override;
    Rectangle caretRectangle() const override;
    MouseCursor cursorAt(Point local) const override;

protected:
    std::optional<Rectangle> contentBounds() const override { return box(); }
    void paintContent(QPainter& painter) const override;

private:
    friend class TextEditor;

    TextRange selection() const { return {std::min(anchor_, caret_), std::max(anchor_, caret_)}; }
    TextRange formatRange(int beginIndex, int endIndex) const;
    /// The style that text put in place of `range` takes.
    const TextStyle& styleFor(TextRange range) const;
    void setContent(StyledText content);
    void replaceSelection(std::u32string_view characters);

    /// The content as it shows: masked if it is a password, and with the text being composed.
    StyledText shownText() const;
    const TextLayout& layout() const;
    void discardLayout();
    void resizeBox(double width, double height);
    void followText();
    /// Where the layout's origin lies in the field.
    Point textOrigin() const;
    /// The first line, counted from 1, that begins at or below `y` of the layout.
    int firstLineFrom(double y) const;
    void scrollToCaret();
    std::string linkAt(Point local) const;
    bool isSelectableByPointer() const;

    /// Made when the user first deals with the field, so that a label carries none.
    TextEditor& editor();
    void handleFocusIn();
    void handleFocusChange();
    void handleWheel(const MouseEvent& event);

    template <class T>
    void setLook(T& member, T value)
    {
        if (std::exchange(member, value) != value)
            invalidateContent();
    }
    void paintBox(QPainter& painter) const;
    void paintLines(QPainter& painter) const;
    void paintCaret(QPainter& painter) const;

    StyledText content_;
    TextStyle defaultStyle_;
    std::u32string preedit_;
    mutable std::unique_ptr<TextLayout> layout_;
    Ref<TextEditor> editor_;

    double boxWidth_ = 100;
    double boxHeight_ = 100;
    AutoSize autoSize_ = AutoSize::None;
    TextFieldType type_ = TextFieldType::Dynamic;
    Colour backgroundColor_ = 0xFFFFFF;
    Colour borderColor_ = 0x000000;
    int scrollH_ = 0;
    int scrollV_ = 1;
    int anchor_ = 0;
    int caret_ = 0;
    int maxChars_ = 0;
    std::optional<std::string> restrict_;
    bool wordWrap_ = false;
    bool multiline_ = false;
    bool condenseWhite_ = false;
    bool displayAsPassword_ = false;
    bool background_ = false;
    bool border_ = false;
    bool mouseWheelEnabled_ = true;
    WheelSteps wheelLines_;
    bool selectable_ = true;
    bool alwaysShowSelection_ = false;
    bool needsSoftKeyboard_ = false;
    bool tabStopChosen_ = false;

    bool embedFonts_ = false;
    bool useRichTextClipboard_ = false;
    std::string antiAliasType_ = "normal";
    std::string gridFitType_ = "pixel";
    double sharpness_ = 0;
    double thickness_ = 0;
    Ref<Object> styleSheet_;
};

} // namespace velmora
