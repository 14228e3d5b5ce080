#pragma once

#include "apps/appKit/history/UnsavedWork.h"
#include "apps/appKit/history/documents/DocumentWriting.h"
#include "platform/events/EventDispatcher.h"

namespace velmora {

/// Where a save stands: the user naming its file, deciding whether it replaces one, waiting for nothing but the file
/// once it is named ("writing"), and how the last one ended.
enum class SavePhase { none, naming, replacing, writing, written, failed, cancelled };

/// A save moving from one phase to the next.
class SavePhaseEvent : public Event {
public:
    static constexpr EventType<SavePhaseEvent> PHASE_CHANGE{"savePhaseChange"};

    SavePhaseEvent(std::string_view type, SavePhase before, SavePhase after) : Event(type), before(before), after(after)
    {}

    SavePhase before;
    SavePhase after;
};

/// The one save of the lesson: its phase, which the file dialogs drive and every change of which is announced as a
/// `SavePhaseEvent`, the writing of its text between frames, the lesson that text holds and the steps it keeps. Owned
/// by the history.
class DocumentSave : public EventDispatcher {
public:
    SavePhase phase() const { return phase_; }
    /// The user is naming the file or deciding whether it replaces one, or the named file waits for its text.
    bool isUnderway() const;
    /// The file is named and nothing more is asked of the user: it is written once its text is there.
    bool isWriting() const { return phase_ == SavePhase::writing; }
    /// Whether the text is still being written between frames.
    bool isTextBeingWritten() const { return static_cast<bool>(text_); }
    /// Announces the change, if it is one.
    void setPhase(SavePhase phase);

    /// Starts writing the text of the document at the next frame; `finished` is called once it is done. `lesson` is
    /// the lesson that the text holds, which the file holds once it is written.
    void beginText(DocumentWriting::Source source, LessonMark lesson, Callback<> finished);
    const LessonMark& lessonBeingWritten() const { return lesson_; }
    /// What the writing came to, once it has finished; the text is no longer being written after it.
    DocumentWriting::Outcome takeText();
    /// Stops writing a text that nobody will take.
    void dropText() { text_ = nullptr; }

    /// How many states the save began with, and which of them the text keeps.
    std::size_t statesBegun() const { return statesBegun_; }
    const KeptSteps& keptSteps() const { return keptSteps_; }
    void setKeptSteps(const KeptSteps& kept) { keptSteps_ = kept; }

private:
    SavePhase phase_ = SavePhase::none;
    Ref<DocumentWriting> text_;
    std::size_t statesBegun_ = 0;
    KeptSteps keptSteps_;
    LessonMark lesson_;
};

} // namespace velmora
