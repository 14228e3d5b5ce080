/*
 * Installs recording, scripted or fixed services in place of the real ones, and points the folders
 * at a temporary home. The public members share ownership with the service slots, so a test can
 * script or inspect the very objects that the program uses.
 */
#include "platform/testing/TestServices.h"

#include "platform/system/BackgroundWorker.h"
#include "platform/time/Scheduler.h"

namespace velmora {
namespace {

/// Does background work at once, and reports it done in a later turn, as the threaded worker does, but without threads.
struct ImmediateWorker : BackgroundWorker {
    void run(std::function<void()> work, Callback<> done) override
    {
        work();
        Scheduler::instance().schedule(0ms, std::move(done));
    }
};

// Gives the same object to the service slot and to the caller.
template <class StandIn>
std::shared_ptr<StandIn> install()
{
    auto standIn = std::make_shared<StandIn>();
    StandIn::replace(standIn);
    return standIn;
}

} // namespace

PermissionStatus ScriptedPermissions::status(PermissionKind kind) const
{
    const auto found = statuses.find(kind);
    return found == statuses.end() ? PermissionStatus::granted : found->second;
}

void ScriptedPermissions::ask(PermissionKind kind)
{
    asked.push_back(kind);
    statuses[kind] = answer;
}

bool ScriptedPictureChooser::open(Request newRequest)
{
    if (failsToOpen)
        return false;
    request = std::move(newRequest);
    return true;
}

void ScriptedPictureChooser::choose(const std::vector<File>& files)
{
    // The callback is copied before the request is cleared, so the answer can still be delivered
    // later, and `isOpen` is false at once.
    delayedCall(0ms, wholeRun(), [onAnswer = request.value().onAnswer, files] { onAnswer(files); });
    request.reset();
}

TestServices::TestServices()
    : folders(install<Folders>()), browser(install<RecordingBrowser>()), speaker(install<RecordingSpeaker>()),
      permissions(install<ScriptedPermissions>()), pictureChooser(install<ScriptedPictureChooser>()),
      calendar(install<FixedCalendar>())
{
    // No member keeps these two; the service slots alone hold them.
    install<ImmediateWorker>();
    install<HeldClipboard>();
    setHome(std::make_shared<TemporaryFolder>());
}

void TestServices::setHome(std::shared_ptr<TemporaryFolder> home)
{
    // Letting go of the last share of the previous home deletes that folder.
    home_ = std::move(home);
    const File root(home_->path());
    folders->documents = root.resolvePath("Documents");
    folders->pictures = root.resolvePath("Pictures");
    folders->install = root.resolvePath("install");
    folders->sockets = root;
}

} // namespace velmora
