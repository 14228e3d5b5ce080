#pragma once

#include "core/utils/FileError.h"
#include "core/utils/FileUtil.h"
#include "core/utils/XMLMapping.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Scheduler.h"

namespace velmora {

class URLLoader;

/// Turns a file or an address into a parsed document or a picture. The latest request takes over from any other.
class XMLUtil : public EventDispatcher, public XMLMapping {
public:
    using LoadHandler = Callback<const XML&>;
    using ErrorHandler = Callback<const FileFailure&>;

    /// What the owner does for the utility.
    struct Hooks {
        /// Shows that the program is waiting for the user or the network.
        Callback<> waitingFunction;
        Callback<const FileOrAddress&> imageHandler;
        Callback<> progressHandler;
    };

    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    /// How many records of each kind a document may hold: far more than a lesson makes, few enough that a document
    /// beyond them is refused before it costs memory. A document that is saved keeps to them as well.
    static const XML::Limits& documentLimits();
    /// What reading holds for the parts of a document, without the counts, to reckon stretches of one by.
    static const XML::Limits& readingCosts();
    /// The parts of a document that its limits name, for what each holds: the history's steps beside the elements on
    /// the workspace in each of them, the elements, the drawings, and the pictures with their steps.
    static constexpr const char* STEPS = "steps";
    static constexpr const char* ELEMENTS = "elements";
    static constexpr const char* DRAWINGS = "drawings";
    static constexpr const char* PICTURES = "pictures";
    /// Lets a test bring the memory that reading may take within reach of a small lesson, and give it back.
    static void setReadingMemory(std::size_t bytes);
    /// Why the document text would not be read again, as far as its size and limits go; none when it would.
    static std::optional<FailureCause> refusalOf(std::string_view text);
    static bool isWithinLimits(std::string_view text) { return !refusalOf(text); }

    /// Opens or imports what is at a web or file address, asking first when work would be lost.
    void loadXMLFromURL(const std::string& address, LoadHandler loadHandler, ErrorHandler errorHandler,
                        bool doImport = false);

protected:
    virtual bool hasWorkToLose() const = 0;
    /// Calls `proceed` only if the user agrees.
    virtual void confirmLosingWork(Callback<> proceed) = 0;

    void beginRequest(LoadHandler loadHandler, ErrorHandler errorHandler, bool doImport);
    /// The step lapses if another request comes first.
    void continueAfter(Milliseconds pause, Callback<> step);
    bool doImport() const { return doImport_; }
    void showWaiting() const { hooks_.waitingFunction(); }
    void fail(const FileFailure& failure) const { errorHandler_(failure); }
    /// Hands over the document or the picture at once.
    void readFile(const File& file);

private:
    void loadAddress();
    void handleLoaded();

    Hooks hooks_;
    LoadHandler loadHandler_;
    ErrorHandler errorHandler_;
    bool doImport_ = false;
    std::string address_;
    Ref<URLLoader> loader_;
    DelayedCall nextStep_;
};

} // namespace velmora
