#include "core/utils/XMLUtil.h"

#include "core/utils/StringUtil.h"
#include "platform/net/URLLoader.h"

namespace velmora {
namespace {

/// Both pauses let the busy indicator be seen first.
constexpr Milliseconds PAUSE_BEFORE_CONFIRMATION = 100ms;
constexpr Milliseconds PAUSE_AFTER_LOAD = 500ms;

/// Items of any one list or keys of any one record; a freehand path is the longest list a lesson makes.
constexpr std::size_t MOST_ITEMS = 1'000'000;
constexpr std::size_t MOST_STATES = 100'000;
constexpr std::size_t MOST_ELEMENTS = 200'000;
constexpr std::size_t MOST_DRAWINGS = 100'000;
constexpr std::size_t MOST_PICTURES = 10'000;
constexpr std::size_t MOST_PICTURE_STEPS = 100'000;

} // namespace

const XML::Limits& XMLUtil::documentLimits()
{
    static const XML::Limits limits{.children = MOST_ITEMS,
                                    .childrenByName = {{"stateArray", MOST_STATES},
                                                       {"undoArray", MOST_STATES},
                                                       {"elementsArray", MOST_ELEMENTS},
                                                       {"objectCollectionsArray", MOST_ELEMENTS},
                                                       {"annotationArray", MOST_DRAWINGS},
                                                       {"imageCatalog", MOST_PICTURES},
                                                       {"imageFileCatalog", MOST_PICTURES},
                                                       {"imageStepArray", MOST_PICTURE_STEPS}}};
    return limits;
}

bool XMLUtil::isWithinLimits(std::string_view text)
{
    return text.size() <= File::MAX_SIZE && XML::isWithinLimits(text, documentLimits());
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
        loader_->addEventListener(ErrorEvent::IO_ERROR, this, [this] { fail(FileError::IoError); });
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
    std::optional<XML> parsed = XML::parse(finished->text(), documentLimits());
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
        fail(FileError::IoError);
        return;
    }
    const std::optional<XML> document = XML::parse(file.readText().value_or(""), documentLimits());
    if (document)
        loadHandler_(*document);
    else
        fail(FileError::XMLError);
}

} // namespace velmora
