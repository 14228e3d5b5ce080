#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/files/File.h"
#include "platform/testing/TestStage.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// The kinds of screen a program meets in a classroom, each with the window sizes it is seen at.
enum class ScreenKind { desktop, tablet, phone };

/// A window size and what kind of screen shows it.
struct ScreenProfile {
    ScreenKind kind;
    std::vector<std::pair<int, int>> sizes;

    static const ScreenProfile& of(ScreenKind kind);
    /// The options that start a run on the first size of this kind of screen.
    TestStageOptions startOptions() const;
};

/// A small, fast generator whose stream is the same on every machine, so that a seed replays.
class SeededStream {
public:
    explicit SeededStream(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    /// At least 0 and below `count`, which must not be 0.
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(next() % count); }
    /// At least 0 and below 1.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double between(double low, double high) { return low + (high - low) * unit(); }
    bool chance(double probability) { return unit() < probability; }

private:
    std::uint64_t state_;
};

/// What the driver may do to the program beyond raw input: a program supplies these.
struct ProgramHooks {
    /// Switches to the other language, as the language button does.
    std::function<void()> switchLanguage;
    /// Saves the work as a document and keeps it for a later `open`.
    std::function<void()> save;
    /// Opens the document that `save` kept last, over the present work.
    std::function<void()> open;
    /// What the user picks when the picture chooser is open, besides cancelling it.
    std::vector<File> pictures;
};

/// Presses everything, as a child does: a seeded stream of taps and drags aimed mostly at the live controls on the
/// stage, wheel turns, pinches, keys, waits, resizes, language switches, saves and opens. The same seed on the same
/// program gives the same stream, so a failure replays.
class RandomInput {
public:
    RandomInput(TestStage& stage, std::uint64_t seed, ScreenKind screen, ProgramHooks hooks);

    /// Gives one event.
    void step();
    void run(int count);
    /// Lets go of every button, finger and key, then lets the program run until its waits are over.
    void settle();

    std::uint64_t seed() const { return seed_; }
    int eventCount() const { return eventCount_; }
    /// The last events given, oldest first, for a failure message.
    std::string recentEvents() const;

private:
    /// One kind of input, how often it comes, and the step that gives it.
    struct Kind {
        const char* name;
        int weight;
        void (RandomInput::*give)();
    };
    static const std::vector<Kind>& kinds();

    void tapControl();
    void dragControl();
    void doubleClickControl();
    void tapAnywhere();
    void dragAnywhere();
    void pressAndHold();
    void turnWheel();
    void pinch();
    void touchControl();
    void pressKey();
    void typeText();
    void wait();
    void resize();
    void switchLanguage();
    void save();
    void open();
    void leaveAndReturn();
    /// The chooser stands open until the user picks a picture or cancels, now or a few events later; meanwhile the
    /// user only looks through the pictures.
    void answerChooser();
    /// Whether the chooser was open and is now cancelled.
    bool cancelChooser();

    /// Objects on the stage that something listens to for pointer input, refreshed every few events.
    const std::vector<Weak<DisplayObject>>& liveControls();
    /// A place on a live control, or anywhere when there is none.
    Point aimAtControl();
    Point anywhere();
    void note(std::string text);

    TestStage& stage_;
    std::uint64_t seed_;
    SeededStream random_;
    const ScreenProfile& screen_;
    ProgramHooks hooks_;
    std::vector<Weak<DisplayObject>> controls_;
    int controlsAge_ = 0;
    int eventCount_ = 0;
    bool documentSaved_ = false;
    std::deque<std::string> recent_;
};

} // namespace velmora
