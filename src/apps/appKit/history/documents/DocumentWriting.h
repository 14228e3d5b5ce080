#pragma once

#include "apps/appKit/history/HistoryEntry.h"
#include "apps/appKit/history/documents/KeptSteps.h"
#include "apps/appKit/history/documents/StateRecords.h"
#include "core/utils/HeldRecords.h"
#include "platform/files/FailureCause.h"
#include "platform/object/Callback.h"

#include <map>
#include <string>

namespace velmora {

/// Writes a document's text a part at a time between frames, so that the window paints and takes keys meanwhile. It
/// reckons once what each state adds, chooses from those sums the states to keep, and then writes the text once, with
/// no whole trial document on the way.
class DocumentWriting : public Object {
public:
    /// What the document is made of, taken when the save began: later steps change none of it.
    struct Source {
        std::string rootName;
        /// The keys written before the states, and those written after the step number, in their order.
        Record before;
        Record after;
        /// The history's entries in the order a save writes them, and the position of the current one.
        std::vector<Ref<HistoryEntry>> entries;
        std::size_t current = 0;
    };

    /// What the writing came to: a text and the states it keeps, or why no document could hold the work.
    struct Outcome {
        std::string text;
        KeptSteps kept;
        std::optional<FailureCause> refusal;
    };

    DocumentWriting(Source source, Callback<> finished);

    /// Begins at the next frame.
    void start();
    /// Does all that is left at once.
    void finishNow();
    /// Takes longer frames, once the user waits for nothing but the file.
    void hurry() { hurried_ = true; }
    bool finished() const { return phase_ == Phase::Finished; }
    /// Given once, when finished.
    Outcome takeOutcome() { return std::move(outcome_); }

    /// The whole text that `Source` makes at once, for callers that need no frames.
    static Outcome writeAtOnce(Source source);
    /// Lets a test spread a writing over as many frames as it has parts, one a frame, and give the usual slices back.
    static void setOnePartAFrame(bool onePart);

private:
    enum class Phase { Rest, Measuring, Choosing, Writing, Finished };

    void step();
    void advance();
    void reckonRest();
    void measureNextState();
    void choose();
    void writeNextPart();
    void finish();

    XML::Reckoning wholeStateAt(std::size_t position);
    static XML::Reckoning stateReckoning(std::string_view text);
    std::string stateText(const Record& state, std::size_t index) const;
    void appendField(std::string_view key, const Value& value);
    void appendFields(const Record& record);

    Source source_;
    Callback<> finished_;
    /// What the document may hold, as the save began.
    DocumentBudget budget_;
    Phase phase_ = Phase::Rest;
    bool hurried_ = false;
    DocumentCosts costs_;
    std::optional<StateWriter> measurer_;
    /// The records that reading the states measured holds of its own, counted as they are measured.
    std::optional<HeldRecords> heldRecords_;
    std::size_t next_ = 0;
    std::optional<StateWriter> writer_;
    Outcome outcome_;
    /// The text of every state measured, while the history so far fits a document; and the reckoning of them with
    /// the rest.
    bool keepsTexts_ = true;
    std::vector<std::string> texts_;
    XML::Reckoning measured_;
    /// The states already reckoned whole, each of which cost a board.
    std::map<std::size_t, XML::Reckoning> wholeStates_;
};

} // namespace velmora
