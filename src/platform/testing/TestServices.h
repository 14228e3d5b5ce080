#pragma once

#include "platform/files/Folders.h"
#include "platform/files/PictureChooser.h"
#include "platform/system/Browser.h"
#include "platform/system/Calendar.h"
#include "platform/system/Permissions.h"
#include "platform/system/Sound.h"
#include "platform/testing/TemporaryFolder.h"
#include "platform/text/Clipboard.h"

#include <map>

namespace velmora {

/// Notes the pages instead of opening them.
struct RecordingBrowser : Browser {
    void open(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

/// Notes the sounds instead of playing them.
struct RecordingSpeaker : Speaker {
    void play(const std::string& soundName) override { played.push_back(soundName); }

    std::vector<std::string> played;
};

/// Grants every kind but those in `statuses`; a request turns the status into `answer`.
struct ScriptedPermissions : Permissions {
    PermissionStatus status(PermissionKind kind) const override;
    void ask(PermissionKind kind) override;

    std::map<PermissionKind, PermissionStatus> statuses;
    PermissionStatus answer = PermissionStatus::granted;
    std::vector<PermissionKind> asked;
};

/// Stays open until the test answers for the user.
struct ScriptedPictureChooser : PictureChooser {
    bool open(Request request) override;

    bool isOpen() const { return request.has_value(); }
    /// Throws unless the chooser is open. The program hears of it when the clock next moves.
    void choose(const std::vector<File>& files);
    void cancel() { choose({}); }

    std::optional<Request> request;
    bool failsToOpen = false;
};

/// Always shows the same moment.
struct FixedCalendar : Calendar {
    Date now() const override { return date; }
    std::string locale() const override { return localeName; }

    Date date{.year = 2024, .month = 3, .day = 5, .hours = 10};
    std::string localeName = "en_US";
};

/// A clipboard of the run alone: what one program copies never reaches the next one started in the same process.
struct HeldClipboard : Clipboard {
    std::string heldText() const override { return held; }
    void hold(const std::string& text) override { held = text; }

    std::string held;
};

/// Stand-ins for everything outside the program. The test stage puts them in place; so does the first call of
/// `instance` in a run. Files and pictures then load without threads, a millisecond of the virtual clock a step.
class TestServices {
public:
    static TestServices& instance() { return runState<TestServices>(); }

    TestServices();

    /// Holds the folders "Documents", "Pictures" and "install", none of which exists at first.
    const std::shared_ptr<TemporaryFolder>& home() const { return home_; }
    /// Lets a restarted program find the files of an earlier run.
    void setHome(std::shared_ptr<TemporaryFolder> home);

    std::shared_ptr<Folders> folders;
    std::shared_ptr<RecordingBrowser> browser;
    std::shared_ptr<RecordingSpeaker> speaker;
    std::shared_ptr<ScriptedPermissions> permissions;
    std::shared_ptr<ScriptedPictureChooser> pictureChooser;
    std::shared_ptr<FixedCalendar> calendar;

private:
    std::shared_ptr<TemporaryFolder> home_;
};

} // namespace velmora
