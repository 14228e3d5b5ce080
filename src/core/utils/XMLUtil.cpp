#include "core/utils/XMLUtil.h"

#include "core/utils/HeldRecords.h"
#include "core/utils/StringUtil.h"
#include "platform/net/URLLoader.h"

namespace velmora {
namespace {

/// Both pauses let the busy indicator be seen first.
constexpr Milliseconds PAUSE_BEFORE_CONFIRMATION = 100ms;
constexpr Milliseconds PAUSE_AFTER_LOAD = 500ms;

// Each limit is far above what the programs make. The memory that reading may hold is what keeps any document
// that a file can hold under a gigabyte; the counts only refuse sooner what no program writes.
/// With the program itself, and with the most elements, drawings and pictures shown, this stays under a gigabyte. It
/// lets through about two million elements, where a long lesson has some tens of thousands, or a fifth of a gigabyte
/// of pictures.
constexpr std::size_t MOST_MEMORY = std::size_t{640} << 20;
/// Keys of any one record and items of any other list: the largest record a program writes has 40 keys.
constexpr std::size_t MOST_ITEMS = 1'000;
constexpr std::size_t MOST_STATES = 100'000;
/// A grid filled with the smallest tiles on a 3840 x 2160 window holds about 13,000, and one copy of them all doubles
/// that. Each element on the workspace costs its display, some kilobytes: many more would not stay under a gigabyte
/// beside the most drawings and pictures.
constexpr std::size_t MOST_ELEMENTS = 40'000;
/// Each drawing costs its display, some kilobytes even for a dot.
constexpr std::size_t MOST_DRAWINGS = 20'000;
/// A freehand drawing keeps every stroke made while the pen stays chosen, and gains a segment a frame, several for a
/// quick stroke: this is nearly two hours of drawing at one a frame, or about half an hour of quick strokes. It is as
/// many of the smallest segments as the memory that reading may take lets through, with a few per cent to spare.
constexpr std::size_t MOST_SEGMENTS = 400'000;
/// Each placed picture costs its display, so that far fewer than the other records are allowed.
constexpr std::size_t MOST_PICTURES = 1'000;
constexpr std::size_t MOST_PICTURE_STEPS = 100'000;
/// A picture has twelve properties that a step can change.
constexpr std::size_t MOST_PICTURE_CHANGES = 100;

/// What the tree holds for each element of the states: the parser's node and the element, their records being held
/// by the history as `HeldRecords` counts them, and only where a step changed them.
constexpr std::size_t STEP_NODE_COST = 200;

/// What reading holds for the parts of a document, whatever the counts.
void setReadingCosts(XML::Limits& limits)
{
    limits.nodeCostsWithin = {{"stateArray", STEP_NODE_COST}, {"undoArray", STEP_NODE_COST}};
    limits.heldByName = {{"objectCollectionsArray", HeldRecords::RECORD_COST}};
    limits.heldOf = &HeldRecords::heldBytesOf;
}

XML::Limits& limitsInForce()
{
    static XML::Limits limits = [] {
        XML::Limits made{.memory = MOST_MEMORY,
                         .children = MOST_ITEMS,
                         .childrenByName = {{"stateArray", MOST_STATES},
                                            {"undoArray", MOST_STATES},
                                            {"elementsArray", MOST_ELEMENTS},
                                            {"objectCollectionsArray", MOST_ELEMENTS},
                                            {"objectsAlteredArray", MOST_ELEMENTS},
                                            {"propertiesAlteredArray", MOST_ELEMENTS},
                                            {"annotationArray", MOST_DRAWINGS},
                                            {"pa", MOST_SEGMENTS},
                                            {"pathPointsArray", MOST_SEGMENTS},
                                            {"imageCatalog", MOST_PICTURES},
                                            {"imageFileCatalog", MOST_PICTURES},
                                            {"imageStepArray", MOST_PICTURE_STEPS},
                                            {"objectsChanged", MOST_PICTURES},
                                            {"propertiesChanged", MOST_PICTURE_CHANGES}},
                         .partsByName = {{"stateArray", XMLUtil::STEPS},
                                         {"undoArray", XMLUtil::STEPS},
                                         {"objectCollectionsArray", XMLUtil::ELEMENTS},
                                         {"elementsArray", XMLUtil::ELEMENTS},
                                         {"annotationArray", XMLUtil::DRAWINGS},
                                         {"imageCatalog", XMLUtil::PICTURES},
                                         {"imageFileCatalog", XMLUtil::PICTURES},
                                         {"imageStepArray", XMLUtil::PICTURES}}};
        setReadingCosts(made);
        return made;
    }();
    return limits;
}

} // namespace

const XML::Limits& XMLUtil::documentLimits()
{
    return limitsInForce();
}

const XML::Limits& XMLUtil::readingCosts()
{
    static const XML::Limits costs = [] {
        XML::Limits made{.children = SIZE_MAX};
        setReadingCosts(made);
        return made;
    }();
    return costs;
}

void XMLUtil::setReadingMemory(std::size_t bytes)
{
    limitsInForce().memory = bytes;
}

std::optional<FailureCause> XMLUtil::refusalOf(std::string_view text)
{
    if (text.size() > File::MAX_SIZE)
        return FailureCause{.kind = FailureCause::Kind::TooLarge, .count = text.size(), .most = File::MAX_SIZE};
    return XML::refusalOf(text, documentLimits());
}

void XMLUtil::beginRequest(LoadHandler loadHandler, ErrorHandler errorHandler, bool doImport)
{
    nextStep_.cancel();
    if (loader_)
        loader_->close();
    loadHandler_ = std::move(loadHandler);
    errorHandler_ = std::move(errorHandler);
    doImport_ = doImport;
}

void XMLUtil::continueAfter(Milliseconds pause, Callback<> step)
{
    nextStep_ = delayedCall(pause, this, [step = std::move(step)] { step(); });
}

void XMLUtil::loadXMLFromURL(const std::string& address, LoadHandler loadHandler, ErrorHandler errorHandler,
                             bool doImport)
{
    address_ = StringUtil::stripCharFromEnd(address, " ");
    beginRequest(std::move(loadHandler), std::move(errorHandler), doImport || FileUtil::isPicture(address_));
    showWaiting();
    if (doImport_ || !hasWorkToLose()) {
        loadAddress();
        return;
    }
    nextStep_ = delayedCall(PAUSE_BEFORE_CONFIRMATION, this, [this] {
        confirmLosingWork({this, &XMLUtil::loadAddress});
    });
}

void XMLUtil::loadAddress()
{
    if (!loader_) {
        loader_ = make<URLLoader>();
        loader_->addEventListener(ProgressEvent::PROGRESS, this, [this] { hooks_.progressHandler(); });
        loader_->addEventListener(Event::COMPLETE, this, &XMLUtil::handleLoaded);
        loader_->addEventListener(ErrorEvent::IO_ERROR, this, [this](const ErrorEvent& event) {
            fail({FileError::IoError, event.cause});
        });
        loader_->addEventListener(ErrorEvent::SECURITY_ERROR, this, [this] { fail(FileError::SecurityError); });
    }
    loader_->load(address_);
}

void XMLUtil::handleLoaded()
{
    const Ref<URLLoader> finished = std::exchange(loader_, nullptr);
    if (FileUtil::isPicture(address_)) {
        hooks_.imageHandler(address_);
        return;
    }
    if (const std::optional<FailureCause> refusal = refusalOf(finished->text())) {
        fail({FileError::XMLError, *refusal});
        return;
    }
    // The download itself is read, where it lies, so that the document is not held twice while it is read.
    std::optional<XML> parsed = XML::parse(finished->takeData(), documentLimits());
    if (!parsed) {
        fail(FileError::XMLError);
        return;
    }
    const auto document = std::make_shared<const XML>(std::move(*parsed));
    nextStep_ = delayedCall(PAUSE_AFTER_LOAD, this, [this, document] { loadHandler_(*document); });
}

void XMLUtil::readFile(const File& file)
{
    if (FileUtil::isPicture(file.name())) {
        hooks_.imageHandler(file);
        return;
    }
    if (!file.exists()) {
        fail({FileError::IoError, file.readFailure()});
        return;
    }
    std::optional<std::string> text = file.readText();
    if (!text) {
        fail({FileError::XMLError, file.readFailure()});
        return;
    }
    FailureCause refusal;
    const std::optional<XML> document = XML::parse(std::move(*text), documentLimits(), &refusal);
    if (document)
        loadHandler_(*document);
    else
        fail({FileError::XMLError, refusal});
}

} // namespace velmora
