/*
 * Turns the change, focus, key and press events around a text field into text events fired on that
 * field. The different causes of a commit meet in `requestCommit`, which compares the text with
 * the one last committed, so an edit that ends in several ways at once is committed once. A press
 * outside the field also closes it to editing for a moment.
 */
#include "core/text/TextFieldInteractive.h"

#include "core/text/TextFieldFitted1.h"
#include "core/utils/SystemUtil.h"
#include "platform/display/Stage.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/SoftKeyboardEvent.h"

namespace velmora {

namespace {

/// How long a press elsewhere keeps the field from being edited.
constexpr Milliseconds closedAfterPress = 10ms;

} // namespace

DESCRIBE(TextFieldInteractive)
{
    info.field("loseFocusOnCommit", &TextFieldInteractive::loseFocusOnCommit_);
    info.field("name", &TextFieldInteractive::name_);
    info.field("oldValue", &TextFieldInteractive::oldValue_);
}

TextFieldInteractive::TextFieldInteractive(const Ref<TextField>& field, bool loseFocusOnCommit)
    : field_(field), loseFocusOnCommit_(loseFocusOnCommit), oldValue_(field->text())
{}

void TextFieldInteractive::construct()
{
    Super::construct();
    // Through this listener the field owns its watcher.
    field_->addEventListener(Event::CHANGE, field_,
                             [watcher = Ref<TextFieldInteractive>(this)] { watcher->report(TextEvent::TEXT_CHANGE); });
    field_->addEventListener(FocusEvent::FOCUS_IN, this, [this] { report(TextEvent::TEXT_FOCUS_IN); });
    field_->addEventListener(FocusEvent::FOCUS_OUT, this, &TextFieldInteractive::handleFocusOut);
    field_->addEventListener(KeyboardEvent::KEY_UP, this, &TextFieldInteractive::handleKeyUp);
    field_->addEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, this,
                             [this] { requestCommit(CommitType::SoftKeyboardDeactivate); });
    addStageCommitListener();
}

bool TextFieldInteractive::hasFocus() const
{
    return field_ && field_->isFocused();
}

void TextFieldInteractive::addStageCommitListener()
{
    // A field without a stage runs this method again when it is added to one, and the press
    // listener is attached then.
    if (const Ref<Stage> stage = field_->stage())
        stage->addEventListener(MouseEvent::MOUSE_DOWN, this, &TextFieldInteractive::handleStagePress);
    else
        field_->addEventListener(Event::ADDED_TO_STAGE, this, &TextFieldInteractive::addStageCommitListener);
}

void TextFieldInteractive::report(EventType<TextEvent> type)
{
    Event1::fire(field_, type, {.textField = field_, .newValue = field_->text()});
}

void TextFieldInteractive::requestCommit(CommitType type)
{
    // Taken before the focus goes, because listeners to the focus events may change the field.
    const std::string text = field_->text();
    if (loseFocusOnCommit_ && hasFocus()) {
        // The loss of focus makes a request of its own. If that commits, the owner may have set another text since.
        const int commitsBefore = commitCount_;
        SystemUtil::loseFocus(field_->stage());
        if (commitCount_ != commitsBefore)
            return;
    }
    // With "a" committed and "ab" typed, the first request fires and stores "ab"; a second one
    // finds them equal and stops here.
    if (text == oldValue_)
        return;
    ++commitCount_;
    // `oldValue_` is replaced while the event is being built, so a listener that causes another
    // request already meets the new value.
    Event1::fire(
        field_, TextEvent::TEXT_COMMIT,
        {.textField = field_, .commitType = type, .oldValue = std::exchange(oldValue_, text), .newValue = text});
}

void TextFieldInteractive::handleFocusOut(const FocusEvent& event)
{
    if (!event.relatedObject && field_->stage())
        field_->stage()->setFocus(nullptr);
    report(TextEvent::TEXT_FOCUS_OUT);
    requestCommit(CommitType::Focus);
}

void TextFieldInteractive::handleKeyUp(const KeyboardEvent& event)
{
    // The refit comes before the commit, so commit listeners find the field at its final size.
    if (const auto fitted = as<TextFieldFitted1>(field_))
        fitted->refit();
    if (event.charCode == KeyCode::ENTER)
        requestCommit(CommitType::Enter);
}

void TextFieldInteractive::handleStagePress(const MouseEvent& event)
{
    // The member is weak; this reference keeps the field alive while commit listeners run.
    const Ref<TextField> field = field_;
    if (!field || !field->stage() || field->hitTestPoint(event.stageX, event.stageY, true))
        return;
    requestCommit(CommitType::StageMouseDown);
    setEditable(false);
    // A further press during the wait starts the wait afresh, instead of letting the earlier call
    // reopen the field too soon.
    reopening_.cancel();
    if (hasFocus())
        field->stage()->setFocus(nullptr);
    reopening_ = delayedCall(closedAfterPress, this, [this] { setEditable(true); });
}

void TextFieldInteractive::setEditable(bool editable)
{
    // The delayed call may arrive after the field has gone.
    if (!field_)
        return;
    field_->setSelectable(editable);
    field_->setType(editable ? TextFieldType::Input : TextFieldType::Dynamic);
}

} // namespace velmora
