/*
 * Configures the core text field, gives it the focus with part of its text selected, and converts
 * other text fields to this class or to text. `setTextAndFocus` sets the text and schedules
 * `setFocus`; on iOS that waits once more, for the on-screen keyboard, before it selects. The
 * timers are shared by all fields, so a new request replaces the pending one, whichever field made
 * it.
 */
#include "core/text/TextField1.h"

#include "core/display/DisplayObject1.h"
#include "core/text/RecreationText.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/SoftKeyboardEvent.h"
#include "platform/text/Unicode.h"
#include "platform/time/Scheduler.h"

namespace velmora {

namespace {

constexpr Milliseconds focusDelay = 250ms;
constexpr Milliseconds softKeyboardPatience = 750ms;
constexpr double boldThickness = 125;

/// Shared by all fields: only the latest to ask is focused.
struct FocusTimeouts {
    DelayedCall focus;
    DelayedCall softKeyboard;
};

FocusTimeouts& timeouts()
{
    return runState<FocusTimeouts>();
}

/// The position just after the first `marker`, or 0.
int positionAfter(std::u32string_view text, std::u32string_view marker)
{
    const std::size_t found = text.find(marker);
    return found == std::u32string_view::npos ? 0 : static_cast<int>(found + marker.size());
}

std::optional<TextRange> rangeOf(SelectionScheme scheme, std::u32string_view text, TextRange custom)
{
    const int length = static_cast<int>(text.size());
    const std::size_t period = text.rfind(U'.');
    // Without a period this is -1, which `setSelectionScheme` takes as the end of the text:
    // `AllBeforePeriod` selects the whole of "notes".
    const int lastPeriod = period == std::u32string_view::npos ? -1 : static_cast<int>(period);

    switch (scheme) {
    case SelectionScheme::Custom:
        return custom;
    case SelectionScheme::All:
        return TextRange{0, length};
    case SelectionScheme::AllBeforePeriod:
        return TextRange{0, lastPeriod};
    case SelectionScheme::AllBetweenUnderscoreAndPeriod:
        // In "unit_intro.txt" the underscore is at 4 and the period at 10, so the range is 5 to
        // 10, "intro".
        return TextRange{positionAfter(text, U"_"), lastPeriod};
    case SelectionScheme::AllBetweenHTTPAndPeriod:
        return TextRange{positionAfter(text, U"http://"), lastPeriod};
    case SelectionScheme::BeforePeriod:
        // Both ends are equal, so in "notes.txt" the caret goes to 5, just before the period, and
        // nothing is selected.
        return TextRange{lastPeriod, lastPeriod};
    case SelectionScheme::None:
        // Leads to the empty result, with which the field's present selection stays as it is.
        break;
    }
    return std::nullopt;
}

} // namespace

DESCRIBE(TextField1)
{
    info.field("clearSelectionOnTextChange", &TextField1::clearSelectionOnTextChange_);
    info.property("isIOS", &TextField1::isIOS);
    info.property("isAndroid", &TextField1::isAndroid);
}

void TextField1::construct()
{
    StandardTextFieldOf::construct();
    isIOS_ = SystemUtil::isIOS();
    isAndroid_ = SystemUtil::isAndroid();
}

void TextField1::setProps(const Bag& initObj, bool, Align align, VAlign vAlign)
{
    configure(initObj);
    // `configure` assigned the size before "autoSize", when an automatic size could still replace
    // it. Now that none is in force, the bag's sides are assigned again.
    if (autoSize() == AutoSize::None) {
        for (const std::string_view side : {"width", "height"}) {
            if (initObj.has(side))
                set(side, initObj[side]);
        }
    }
    // Alignment comes last because it depends on the final size.
    if (parent() && asksForAlignment(align, vAlign))
        DisplayObject1::place(this, align, vAlign);
}

void TextField1::setText(const std::string& text)
{
    // Compared before the new text goes in, so that setting the same text again keeps the
    // selection.
    if (clearSelectionOnTextChange_ && text != this->text())
        setSelection(0, 0);
    Super::setText(text);
}

/// The focus waits, as the program waits for a dialog to settle; a key typed meanwhile is the field's all the same.
void TextField1::setTextAndFocus(const std::string& text, SelectionScheme scheme, int start, int end)
{
    setText(text);
    // The timer and the stage's early focus share this callback. Whichever runs it first cancels
    // the other, so one request sets the focus once.
    const Callback<> focusNow{this, [=, this] {
                                  cancelPendingFocus();
                                  setFocus(scheme, start, end);
                              }};
    // Drops the request still waiting, even another field's, before the new one takes its place.
    cancelPendingFocus();
    timeouts().focus = Scheduler::instance().schedule(focusDelay, focusNow);
    if (const Ref<Stage> stage = Stage::current())
        stage->setFocusAhead(focusNow);
}

// Leaves the on-screen keyboard's timer running; `clearTimeouts` stops that one as well.
void TextField1::cancelPendingFocus()
{
    timeouts().focus.cancel();
    if (const Ref<Stage> stage = Stage::current())
        stage->setFocusAhead(nullptr);
}

void TextField1::setFocus(SelectionScheme scheme, int start, int end)
{
    if (isIOS_) {
        // Here the input type, focus and selection wait for the keyboard's event or the timer;
        // elsewhere they are set at once, below.
        focusThroughSoftKeyboard({scheme, start, end});
        return;
    }
    beginEntry();
    if (isAndroid_)
        requestSoftKeyboard();
    setSelectionScheme(scheme, start, end);
}

void TextField1::beginEntry()
{
    setType(TextFieldType::Input);
    // A field that is not on a stage becomes editable but takes no focus.
    if (stage())
        stage()->setFocus(this);
}

void TextField1::focusThroughSoftKeyboard(PendingSelection selection)
{
    timeouts().softKeyboard.cancel();
    // If the keyboard is not up in time, `insistOnSoftKeyboard` sets the focus and asks again. The
    // listener stays on, so the selection is still made when the event comes.
    timeouts().softKeyboard = delayedCall(softKeyboardPatience, this, &TextField1::insistOnSoftKeyboard);
    if (!multiline())
        warn("on iOS a selection works only in a multiline field");
    // The listener and the selection are in place before the keyboard is requested, so that an
    // event raised during the request finds both.
    addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, this, &TextField1::handleSoftKeyboardActive);
    // The event handler takes no arguments, so the selection waits in the field; a second call
    // before the event replaces it.
    pendingSelection_ = selection;
    setNeedsSoftKeyboard(false);
    requestSoftKeyboard();
}

void TextField1::handleSoftKeyboardActive()
{
    // The keyboard is up, so the second request is no longer wanted.
    timeouts().softKeyboard.cancel();
    setType(TextFieldType::Input);
    setSelectionScheme(pendingSelection_.scheme, pendingSelection_.start, pendingSelection_.end);
    // Otherwise the keyboard's next appearance would make this old selection again.
    removeEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, this, &TextField1::handleSoftKeyboardActive);
}

void TextField1::insistOnSoftKeyboard()
{
    beginEntry();
    requestSoftKeyboard();
}

void TextField1::setSelectionScheme(SelectionScheme scheme, int start, int end)
{
    // Positions are counted in the decoded text, where an accented letter that takes two bytes in
    // UTF-8 can count as one. `Custom` with 2 and 0 selects from 2 to the end.
    if (const auto range = rangeOf(scheme, decodeUtf8(text()), {start, end}))
        setSelection(range->begin, range->end < 1 ? length() : range->end);
}

void TextField1::clearTimeouts()
{
    cancelPendingFocus();
    timeouts().softKeyboard.cancel();
}

Ref<TextField1> TextField1::textFieldToTextField1(const Ref<TextField>& field)
{
    Bag bag;
    for (const std::string_view name : textFieldProperties())
        bag.set(name, field->get(name));
    // The new field has no parent yet. Its bag holds "autoSize", so the source's setting replaces
    // the usual "left".
    const Ref<TextField1> converted = make<TextField1>();
    converted->setProps(bag);
    return converted;
}

std::string TextField1::textFieldToString(const Ref<TextField>& field)
{
    RecreationText text;
    // Nothing is compared with a fresh field here, unlike in `toString`.
    for (const std::string_view name : textFieldProperties()) {
        const Value value = field->get(name);
        if (const Ref<TextFormat> format = value.object<TextFormat>())
            text.addVerbatim(name, TextFormat1::textFormatToTextFormat1(format));
        else
            text.add(name, value);
    }
    return text.items();
}

Ref<StandardTextFormat> TextField1::formatToRemember(const Value& value) const
{
    const Ref<TextFormat> format = value.object<TextFormat>();
    // A `TextFormat1` is remembered as the very object given, so its other holders share later
    // changes. An empty reference goes back as it is, and `adoptFormat` then warns.
    if (!format || is<TextFormat1>(format))
        return as<TextFormat1>(format);
    return TextFormat1::textFormatToTextFormat1Object(format);
}

void TextField1::applyBoldRule(const std::string& font, const Bag& bag)
{
    // Part of the name is enough, so a font with more words before or after these counts too.
    if (font.find("Primary EDU") != std::string::npos)
        thicken(bag, boldThickness);
}

std::string TextField1::formatText(const Ref<TextFormat>& format) const
{
    return "'" + TextFormat1::textFormatToTextFormat1(format) + "'";
}

} // namespace velmora
