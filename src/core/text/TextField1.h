#pragma once

#include "core/display/DisplayObject1.h"
#include "core/text/StandardTextField.h"
#include "core/text/TextFormat1.h"

namespace velmora {

/// Which part of a field's text is selected as it takes the focus.
enum class SelectionScheme {
    None,
    Custom,
    All,
    AllBeforePeriod,
    AllBetweenUnderscoreAndPeriod,
    AllBetweenHTTPAndPeriod,
    BeforePeriod,
};
TEXT_ENUM(SelectionScheme, "none", "custom", "all", "allBeforePeriod", "allBetweenUnderscoreAndPeriod",
          "allBetweenHTTPAndPeriod", "beforePeriod")

/// The core library's text field, in the standard format "text" until it is given another.
///
///     DisplayObject1::create<TextField1>(this, {{"text", "Hello"}, {"textFormatInit", {{"size", 18}}}});
class TextField1 : public StandardTextFieldOf<TextField1, DisplayObject1, TextFormat1> {
    REFLECTED(TextField1, StandardTextField)

public:
    void construct() override;

    /// Afterwards the field follows its text from the left, unless the bag gives another "autoSize".
    void setProps(const Bag& initObj = {}, bool doDraw = true, Align align = Align::None,
                  VAlign vAlign = VAlign::None) override;

    void setText(const std::string& text) override;
    bool clearSelectionOnTextChange() const { return clearSelectionOnTextChange_; }
    void setClearSelectionOnTextChange(bool clear) { clearSelectionOnTextChange_ = clear; }
    bool isIOS() const { return isIOS_; }
    bool isAndroid() const { return isAndroid_; }

    /// Sets the text now and the focus a moment later, unless another field asks for it first; a key pressed before
    /// then gives the field the focus at once and goes to it.
    void setTextAndFocus(const std::string& text, SelectionScheme scheme = SelectionScheme::None, int start = 0,
                         int end = 0);
    /// Makes the field editable and gives it the focus, and the on-screen keyboard where there is one.
    void setFocus(SelectionScheme scheme = SelectionScheme::None, int start = 0, int end = 0);
    /// `start` and `end` serve `Custom`. An end below 1 is the end of the text.
    void setSelectionScheme(SelectionScheme scheme = SelectionScheme::None, int start = 0, int end = 0);
    /// Cancels any field's pending focusing.
    static void clearTimeouts();

    static Ref<TextField1> textFieldToTextField1(const Ref<TextField>& field);
    /// Lists every property of any text field.
    static std::string textFieldToString(const Ref<TextField>& field);

protected:
    Ref<StandardTextFormat> formatToRemember(const Value& value) const override;
    void applyBoldRule(const std::string& font, const Bag& bag) override;
    std::string formatText(const Ref<TextFormat>& format) const override;

private:
    /// The selection to make once the on-screen keyboard is up.
    struct PendingSelection {
        SelectionScheme scheme = SelectionScheme::None;
        int start = 0;
        int end = 0;
    };

    static void cancelPendingFocus();
    void beginEntry();
    void focusThroughSoftKeyboard(PendingSelection selection);
    void handleSoftKeyboardActive();
    void insistOnSoftKeyboard();

    PendingSelection pendingSelection_;
    bool clearSelectionOnTextChange_ = false;
    bool isIOS_ = false;
    bool isAndroid_ = false;
};

} // namespace velmora
