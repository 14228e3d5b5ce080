#include "apps/appKit/history/documents/DocumentWriting.h"

#include "core/utils/XMLMapping.h"
#include "core/utils/XMLUtil.h"
#include "platform/files/File.h"
#include "platform/time/Scheduler.h"

#include <chrono>

namespace velmora {
namespace {

constexpr std::string_view STATES = "stateArray";
constexpr std::string_view STEP_NUMBER = "undoRedoStepNumber";
/// The work of one frame, leaving the rest of the frame to painting and input.
constexpr std::chrono::milliseconds SLICE{10};
/// The same once nothing waits but the busy indicator, which turns at a few frames a second.
constexpr std::chrono::milliseconds HURRIED_SLICE{50};
/// The root, the list of states and the states are written at these depths.
constexpr std::size_t FIELD_DEPTH = 1;
constexpr std::size_t STATE_DEPTH = 2;

bool onePartAFrame = false;

std::string stateName(std::size_t index)
{
    return '_' + std::to_string(index) + std::string(STATES);
}

std::string indent(std::size_t depth)
{
    return std::string(depth * XML::INDENT, ' ');
}

} // namespace

DocumentWriting::DocumentWriting(Source source, Callback<> finished)
    : source_(std::move(source)), finished_(std::move(finished)), budget_(DocumentBudget::ofDocuments())
{
    costs_.current = source_.current;
    costs_.steps.reserve(source_.entries.size());
}

void DocumentWriting::start()
{
    addFrameCallback(this, &DocumentWriting::step);
}

void DocumentWriting::finishNow()
{
    while (phase_ != Phase::Finished)
        advance();
    removeFrameCallback(this, &DocumentWriting::step);
}

DocumentWriting::Outcome DocumentWriting::writeAtOnce(Source source)
{
    const auto writing = make<DocumentWriting>(std::move(source), nullptr);
    writing->finishNow();
    return writing->takeOutcome();
}

void DocumentWriting::setOnePartAFrame(bool onePart)
{
    onePartAFrame = onePart;
}

void DocumentWriting::step()
{
    const auto until = std::chrono::steady_clock::now() + (hurried_ ? HURRIED_SLICE : SLICE);
    do {
        advance();
    } while (!onePartAFrame && phase_ != Phase::Finished && std::chrono::steady_clock::now() < until);
    if (phase_ != Phase::Finished)
        return;
    removeFrameCallback(this, &DocumentWriting::step);
    finished_();
}

void DocumentWriting::advance()
{
    switch (phase_) {
    case Phase::Rest:
        return reckonRest();
    case Phase::Measuring:
        return measureNextState();
    case Phase::Choosing:
        return choose();
    case Phase::Writing:
        return writeNextPart();
    case Phase::Finished:
        return;
    }
}

/// Everything but the states, as the document will hold it, with the largest step number it may carry.
void DocumentWriting::reckonRest()
{
    outcome_.text = '<' + source_.rootName + ">\n";
    appendFields(source_.before);
    outcome_.text += indent(FIELD_DEPTH) + '<' + std::string(STATES) + ">\n";
    outcome_.text += indent(FIELD_DEPTH) + "</" + std::string(STATES) + ">\n";
    appendField(STEP_NUMBER, static_cast<double>(source_.current + 1));
    appendFields(source_.after);
    outcome_.text += "</" + source_.rootName + '>';
    costs_.rest = XML::reckoningOf(outcome_.text, XMLUtil::readingCosts());
    measured_ = costs_.rest;
    outcome_.text = {};
    measurer_.emplace();
    heldRecords_.emplace();
    phase_ = source_.entries.empty() ? Phase::Choosing : Phase::Measuring;
}

/// Each state's text is kept for as long as the whole history still fits, so that a document within the limits,
/// which most are, is written in this one pass.
void DocumentWriting::measureNextState()
{
    const HistoryEntry& entry = *source_.entries[next_];
    const Record state = measurer_->write(entry);
    std::string text = stateText(state, next_);
    XML::Reckoning& reckoning = costs_.steps.emplace_back(stateReckoning(text));
    heldRecords_->settingsOfNextHave(entry.settings.size());
    reckoning.heldBytes = heldRecords_->next(state).bytes();
    if (keepsTexts_) {
        measured_ += reckoning;
        keepsTexts_ = budget_.admits(measured_, costs_.steps.size());
        if (keepsTexts_)
            texts_.push_back(std::move(text));
        else
            texts_ = {};
    }
    if (++next_ < source_.entries.size())
        return;
    measurer_.reset();
    heldRecords_.reset();
    phase_ = Phase::Choosing;
}

void DocumentWriting::choose()
{
    const DocumentBudget& budget = budget_;
    // Each board written whole costs a frame of its own: the choice is made again at each, with what is known, until
    // it asks for no board not yet written. Until then a board not yet written counts as too heavy for any document.
    bool wroteABoard = false;
    bool askedForAnother = false;
    const std::optional<KeptSteps> kept = chooseKeptSteps(costs_, budget, [&](std::size_t position) {
        if (wholeStates_.contains(position) || !std::exchange(wroteABoard, true))
            return wholeStateAt(position);
        askedForAnother = true;
        return XML::Reckoning{.bytes = budget.bytes + 1};
    });
    if (askedForAnother)
        return;
    if (!kept) {
        const XML::Reckoning alone = costs_.rest + wholeStateAt(source_.current);
        outcome_.refusal =
            alone.bytes > budget.bytes
                ? FailureCause{.kind = FailureCause::Kind::TooLarge, .count = alone.bytes, .most = budget.bytes}
                : FailureCause{.kind = FailureCause::Kind::TooCostly, .most = budget.memory};
        return finish();
    }
    outcome_.kept = *kept;
    XML::Reckoning written = costs_.rest + (kept->first == 0 ? costs_.steps[0] : wholeStateAt(kept->first));
    for (std::size_t position = kept->first + 1; position < kept->end; ++position)
        written += costs_.steps[position];
    // Held once, at its length: growing would hold it twice over for a moment.
    outcome_.text.reserve(written.bytes);
    outcome_.text = '<' + source_.rootName + ">\n";
    appendFields(source_.before);
    next_ = kept->first;
    writer_.emplace();
    if (kept->count() == 0)
        appendField(STATES, List());
    else
        outcome_.text += indent(FIELD_DEPTH) + '<' + std::string(STATES) + ">\n";
    if (!keepsTexts_ || kept->first > 0 || kept->end != texts_.size())
        texts_ = {};
    phase_ = Phase::Writing;
}

void DocumentWriting::writeNextPart()
{
    const KeptSteps& kept = outcome_.kept;
    if (next_ < kept.end && !texts_.empty()) {
        outcome_.text += std::exchange(texts_[next_++], {});
        return;
    }
    if (next_ < kept.end) {
        const Record state = writer_->write(*source_.entries[next_]);
        outcome_.text += stateText(state, next_ - kept.first);
        ++next_;
        return;
    }
    if (kept.count() > 0)
        outcome_.text += indent(FIELD_DEPTH) + "</" + std::string(STATES) + ">\n";
    const std::size_t stepNumber = kept.count() == 0 ? 0 : source_.current - kept.first + 1;
    appendField(STEP_NUMBER, static_cast<double>(stepNumber));
    appendFields(source_.after);
    outcome_.text += "</" + source_.rootName + '>';
    writer_.reset();
    finish();
}

void DocumentWriting::finish()
{
    source_ = {};
    costs_ = {};
    wholeStates_.clear();
    texts_ = {};
    phase_ = Phase::Finished;
}

XML::Reckoning DocumentWriting::wholeStateAt(std::size_t position)
{
    const auto known = wholeStates_.find(position);
    if (known != wholeStates_.end())
        return known->second;
    StateWriter writer;
    const Record state = writer.write(*source_.entries[position]);
    XML::Reckoning whole = stateReckoning(stateText(state, position));
    // Held as reading holds the first state that it reads.
    whole.heldBytes = HeldRecords().next(state).bytes();
    wholeStates_.emplace(position, whole);
    return whole;
}

/// A state's text as it counts among the states, each of its records held as if reading met it first.
XML::Reckoning DocumentWriting::stateReckoning(std::string_view text)
{
    return XML::reckoningOf(text, XMLUtil::readingCosts(), STATES);
}

/// One state as the list of states holds it, on its own line.
std::string DocumentWriting::stateText(const Record& state, std::size_t index) const
{
    std::string text;
    XMLMapping::obj2xml(stateName(index), state).appendXMLString(text, STATE_DEPTH);
    text += '\n';
    return text;
}

void DocumentWriting::appendField(std::string_view key, const Value& value)
{
    XMLMapping::obj2xml(source_.rootName, Record{{std::string(key), value}})
        .children.front()
        .appendXMLString(outcome_.text, FIELD_DEPTH);
    outcome_.text += '\n';
}

void DocumentWriting::appendFields(const Record& record)
{
    for (const auto& [key, value] : record)
        appendField(key, value);
}

} // namespace velmora
