/*
 * Tracks one save through its phases and owns the text being written for it, from `beginText`
 * until `takeText` hands over the outcome.
 */
#include "apps/appKit/history/documents/DocumentSave.h"

namespace velmora {

bool DocumentSave::isUnderway() const
{
    return phase_ == SavePhase::naming || phase_ == SavePhase::replacing || phase_ == SavePhase::writing;
}

void DocumentSave::setPhase(SavePhase phase)
{
    const SavePhase before = std::exchange(phase_, phase);
    if (before == phase)
        return;
    // Once the user waits for nothing but the file, frames may be longer.
    if (phase == SavePhase::writing && text_)
        text_->hurry();
    dispatchEvent(make<SavePhaseEvent>(SavePhaseEvent::PHASE_CHANGE, before, phase));
}

void DocumentSave::beginText(DocumentWriting::Source source, LessonMark lesson, Callback<> finished)
{
    lesson_ = std::move(lesson);
    // Counted before `source` is moved from below.
    statesBegun_ = source.entries.size();
    keptSteps_ = {};
    text_ = make<DocumentWriting>(std::move(source), std::move(finished));
    text_->start();
}

DocumentWriting::Outcome DocumentSave::takeText()
{
    // Needs a text begun and not yet taken or dropped; clearing `text_` makes `isTextBeingWritten`
    // false.
    return std::exchange(text_, nullptr)->takeOutcome();
}

} // namespace velmora
