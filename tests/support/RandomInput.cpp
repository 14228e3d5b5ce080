/*
 * Drives a program on a test stage with taps, drags, keys, waits and window changes drawn from a
 * seed. Each step either answers an open picture chooser or picks one kind of event from a
 * weighted table, and many pointer events aim at controls found by scanning the display list.
 * Events are logged before they are given, so that the log can explain a failure. The order of the
 * random draws is part of what a seed means: adding, dropping or moving one changes the events
 * that follow.
 */
#include "tests/support/RandomInput.h"

#include "platform/display/InteractiveObject.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace velmora {
namespace {

/// Events kept for a failure message.
constexpr std::size_t RECENT_EVENTS = 40;
/// Live controls are looked for again after this many events, since the display list changes all the time.
constexpr int CONTROLS_LIFETIME = 12;
/// Longer than any wait of the programs, so that settling lets every give-up timer run out.
constexpr Milliseconds SETTLING_TIME = 40s;
/// Drags end this far beyond the stage at most, as a child's finger slides off the glass.
constexpr double OVERSHOOT = 40;

// A listener for one of these six types is enough to make an object a target. One that listens for
// moves alone is not aimed at on purpose.
constexpr std::array POINTER_EVENTS{MouseEvent::MOUSE_DOWN.text,  MouseEvent::MOUSE_UP.text,
                                    MouseEvent::CLICK.text,       MouseEvent::DOUBLE_CLICK.text,
                                    TouchEvent::TOUCH_BEGIN.text, MouseEvent::MOUSE_WHEEL.text};

// Coordinates are rounded to whole pixels for reading, so (12.6, 40.2) becomes "(13, 40)". An
// exact replay needs the seed, not the logged positions.
std::string describe(Point point)
{
    return "(" + std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) + ")";
}

bool takesPointerInput(const DisplayObject& object)
{
    return std::ranges::any_of(POINTER_EVENTS, [&](std::string_view type) { return object.hasEventListener(type); });
}

/// Keys a child reaches for, shortcuts among them.
struct KeyPress {
    int code;
    Modifiers held;
};
// The offsets rely on letters and digits having consecutive codes, so that A + 25 is Z and
// NUMBER_0 + 1 is the 1 key. Entries are drawn evenly, so listing a key twice doubles its share.
const std::vector<KeyPress>& keyPresses()
{
    static const std::vector<KeyPress> presses{
        {KeyCode::ESCAPE, {}},
        {KeyCode::ENTER, {}},
        {KeyCode::DELETE, {}},
        {KeyCode::BACKSPACE, {}},
        {KeyCode::LEFT, {}},
        {KeyCode::RIGHT, {}},
        {KeyCode::UP, {}},
        {KeyCode::DOWN, {}},
        {KeyCode::LEFT, {true}},
        {KeyCode::DOWN, {true}},
        {KeyCode::TAB, {}},
        {KeyCode::SPACE, {}},
        {KeyCode::A, {}},
        {KeyCode::NUMBER_0 + 1, {}},
        {KeyCode::NUMBER_0 + 2, {}},
        {KeyCode::NUMBER_0 + 3, {}},
        {KeyCode::A, {false, true}},
        {KeyCode::A + 25, {false, true}},
        {KeyCode::A + 24, {false, true}},
        {KeyCode::A + 2, {false, true}},
        {KeyCode::A + 21, {false, true}},
        {KeyCode::A + 3, {false, true}},
        {KeyCode::A + 18, {false, true}},
        {KeyCode::A + 14, {false, true}},
        {KeyCode::EQUAL, {}},
        {KeyCode::MINUS, {}},
        {KeyCode::HOME, {}},
        {KeyCode::PAGE_DOWN, {}},
    };
    return presses;
}

// Whole, negative and exponent numbers stand beside accented letters, blanks and a line break, so
// that fields meet both text that parses as a number and text that takes several bytes a letter.
const std::vector<std::string_view>& texts()
{
    static const std::vector<std::string_view> words{"7",    "12",  "ab",   "Élève", "çà et là", "\n",
                                                     "-3.5", "zz9", "    ", "très",  "1e9",      "ü"};
    return words;
}

} // namespace

std::uint64_t SeededStream::next()
{
    // splitmix64: every seed, 0 included, gives a full stream.
    state_ += 0x9E3779B97F4A7C15ULL;
    // Each mixing step can be undone, and the state moves on by an odd constant, so no value comes
    // twice until all 2^64 states have been used.
    std::uint64_t mixed = state_;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    return mixed ^ (mixed >> 31);
}

const ScreenProfile& ScreenProfile::of(ScreenKind kind)
{
    static const std::array profiles{
        ScreenProfile{ScreenKind::desktop, {{1366, 768}, {1024, 600}, {1920, 1080}, {1280, 800}, {800, 1000}}},
        ScreenProfile{ScreenKind::tablet, {{1024, 768}, {768, 1024}, {1280, 800}, {800, 1280}}},
        ScreenProfile{ScreenKind::phone, {{812, 375}, {375, 812}, {640, 360}, {360, 640}}},
    };
    // The kind's numeric value is the index, so the entries must stand in the order of the
    // enumerators. A value beyond the table makes `at` throw.
    return profiles.at(static_cast<std::size_t>(kind));
}

TestStageOptions ScreenProfile::startOptions() const
{
    TestStageOptions options;
    // The first size in a profile is the one a run starts with, so a profile needs at least one.
    // Reordering the sizes changes the start of every run on that kind of screen.
    std::tie(options.width, options.height) = sizes.front();
    switch (kind) {
    case ScreenKind::desktop:
        break;
    case ScreenKind::tablet:
        options.screen = Screen::androidTablet();
        break;
    case ScreenKind::phone:
        // The 812 and 375 repeat the first phone size in the profile table; change them together.
        options.screen = {326, 812, 375, 3, DeviceKind::ios, "en", "iOS"};
        break;
    }
    return options;
}

RandomInput::RandomInput(TestStage& stage, std::uint64_t seed, ScreenKind screen, ProgramHooks hooks)
    : stage_(stage), seed_(seed), random_(seed), screen_(ScreenProfile::of(screen)), hooks_(std::move(hooks))
{}

// The weights are shares of their sum, which is 101 here, so tapping a control makes up about 30
// in 100 events. Changing a weight, or the order of the rows, changes what an existing seed plays.
const std::vector<RandomInput::Kind>& RandomInput::kinds()
{
    // Mostly at the controls, as a child aims at what looks pressable.
    static const std::vector<Kind> table{
        {"tap a control", 30, &RandomInput::tapControl},
        {"drag a control", 20, &RandomInput::dragControl},
        {"double-click a control", 3, &RandomInput::doubleClickControl},
        {"tap anywhere", 6, &RandomInput::tapAnywhere},
        {"drag anywhere", 6, &RandomInput::dragAnywhere},
        {"press and hold", 2, &RandomInput::pressAndHold},
        {"turn the wheel", 3, &RandomInput::turnWheel},
        {"pinch", 2, &RandomInput::pinch},
        {"touch a control", 5, &RandomInput::touchControl},
        {"press a key", 9, &RandomInput::pressKey},
        {"type", 3, &RandomInput::typeText},
        {"wait", 6, &RandomInput::wait},
        {"resize", 2, &RandomInput::resize},
        {"switch language", 1, &RandomInput::switchLanguage},
        {"save", 1, &RandomInput::save},
        {"open", 1, &RandomInput::open},
        {"leave and return", 1, &RandomInput::leaveAndReturn},
    };
    return table;
}

void RandomInput::step()
{
    // The chooser covers the program, as the system's own does: until it is answered, only time passes.
    if (stage_.services().pictureChooser->isOpen()) {
        ++eventCount_;
        answerChooser();
        return;
    }
    // The sum is worked out once from the table, so a new row needs no change here.
    static const int total = [] {
        int sum = 0;
        for (const Kind& kind : kinds())
            sum += kind.weight;
        return sum;
    }();
    // The pick walks down the table until the weights use it up. A pick of 35 becomes 5 after the
    // first row and -15 after the second, which gives a drag of a control.
    int pick = static_cast<int>(random_.below(static_cast<std::size_t>(total)));
    for (const Kind& kind : kinds()) {
        pick -= kind.weight;
        if (pick < 0) {
            // The count goes up before the event is given, so the event's own log line carries the
            // new number, starting at 1.
            ++eventCount_;
            (this->*kind.give)();
            return;
        }
    }
}

void RandomInput::run(int count)
{
    for (int index = 0; index < count; ++index)
        step();
}

// Brings the program to rest after random events, for checks that need a quiet state. The pointer
// and fingers are let go before time runs, because pressAndHold may have left a press without its
// release.
void RandomInput::settle()
{
    note("settle");
    cancelChooser();
    stage_.release();
    for (int finger = 0; finger < 3; ++finger)
        stage_.touchEnd(finger);
    stage_.keyUp(KeyCode::SHIFT);
    stage_.keyUp(KeyCode::CONTROL);
    stage_.advance(SETTLING_TIME);
    // A press just before settling may open the chooser only once the busy indicator has been painted.
    if (cancelChooser())
        stage_.advance(SETTLING_TIME);
    // Painting comes last, so that it shows the state after all the waiting.
    stage_.paint();
}

// Gives the seed and the total count, then the logged lines, oldest first. The total can be far
// above the number of lines, since only the latest are kept.
std::string RandomInput::recentEvents() const
{
    std::string text = "seed " + std::to_string(seed_) + ", after " + std::to_string(eventCount_) + " events:";
    for (const std::string& event : recent_)
        text += "\n  " + event;
    return text;
}

// Numbers the line with the current count. Several lines can share a number, as settling does with
// the event before it, and a number can be missing when an event had nothing to do.
void RandomInput::note(std::string text)
{
    recent_.push_back(std::to_string(eventCount_) + ": " + std::move(text));
    if (recent_.size() > RECENT_EVENTS)
        recent_.pop_front();
}

const std::vector<Weak<DisplayObject>>& RandomInput::liveControls()
{
    // The age counts lookups: after a scan the next twelve calls reuse the list, and the one after
    // them scans again. A drag from one control to another uses up two.
    if (controlsAge_-- > 0)
        return controls_;
    controlsAge_ = CONTROLS_LIFETIME;
    controls_.clear();
    for (const Ref<DisplayObject>& object : stage_.descendants()) {
        const auto* interactive = dynamic_cast<const InteractiveObject*>(object.get());
        // The control itself must be enabled, listening and visible at the time of the scan. The
        // list holds weak references, so it keeps no removed control alive.
        if (interactive && interactive->mouseEnabled() && takesPointerInput(*object) && TestStage::isShown(object))
            controls_.emplace_back(object);
    }
    return controls_;
}

Point RandomInput::aimAtControl()
{
    const std::vector<Weak<DisplayObject>>& controls = liveControls();
    // An empty list has no index to draw, so the aim falls back to the whole stage.
    if (controls.empty())
        return anywhere();
    const Ref<DisplayObject> control = controls[random_.below(controls.size())].lock();
    // The list may be older than the last change of the display list, so the control can be
    // destroyed or off the stage by now.
    if (!control || !control->stage())
        return anywhere();
    const Rectangle bounds = control->getBounds(control->stage());
    // Now the middle, now somewhere on it, now just off its edge.
    if (random_.chance(0.5))
        return Spot::pointOn(control);
    return {random_.between(bounds.x - 4, bounds.x + bounds.width + 4),
            random_.between(bounds.y - 4, bounds.y + bounds.height + 4)};
}

Point RandomInput::anywhere()
{
    const Ref<Stage>& stage = stage_.stage();
    // Braces evaluate their values from left to right, so x is drawn before y with every compiler.
    // Function arguments would not promise that, and a seed could then play differently. On a
    // stage 1366 wide, x runs from -40 to 1406.
    return {random_.between(-OVERSHOOT, stage->stageWidth() + OVERSHOOT),
            random_.between(-OVERSHOOT, stage->stageHeight() + OVERSHOOT)};
}

void RandomInput::tapControl()
{
    const Point at = aimAtControl();
    note("click " + describe(at));
    stage_.click(at);
    // Seven times in ten no extra time passes here, so the next event can arrive while the program
    // is still reacting to this one.
    if (random_.chance(0.3))
        stage_.advance(Milliseconds(random_.between(16, 600)));
}

void RandomInput::dragControl()
{
    const Point from = aimAtControl();
    // The target may be the control that the drag started on, since the two aims are drawn
    // independently.
    const Point to = random_.chance(0.3) ? aimAtControl() : anywhere();
    const int steps = 1 + static_cast<int>(random_.below(12));
    note("drag " + describe(from) + " to " + describe(to));
    stage_.drag(from, to, {random_.chance(0.1)}, steps);
}

void RandomInput::doubleClickControl()
{
    const Point at = aimAtControl();
    note("double-click " + describe(at));
    stage_.doubleClick(at);
}

void RandomInput::tapAnywhere()
{
    const Point at = anywhere();
    note("click " + describe(at));
    stage_.click(at);
}

void RandomInput::dragAnywhere()
{
    const Point from = anywhere();
    const Point to = anywhere();
    note("drag " + describe(from) + " to " + describe(to));
    stage_.drag(from, to, {}, 1 + static_cast<int>(random_.below(8)));
}

void RandomInput::pressAndHold()
{
    const Point at = aimAtControl();
    const Milliseconds held(random_.between(300, 4000));
    note("hold " + describe(at) + " for " + std::to_string(std::lround(held.count())) + " ms");
    stage_.press(at);
    stage_.advance(held);
    // Now and then the release never comes: the next press finds the button still down.
    if (random_.chance(0.8))
        stage_.release(at);
}

void RandomInput::turnWheel()
{
    const Point at = random_.chance(0.5) ? aimAtControl() : anywhere();
    // Whole notches are used, and 0 is among them, so a wheel event without movement can occur.
    const double notches = std::round(random_.between(-6, 6));
    note("wheel " + describe(at) + " by " + std::to_string(notches));
    stage_.wheel(at, notches, {false, random_.chance(0.3)});
}

void RandomInput::pinch()
{
    const Point centre = random_.chance(0.5) ? aimAtControl() : anywhere();
    // The two distances are drawn independently, so fingers close together as often as they
    // spread.
    const double from = random_.between(20, 400);
    const double to = random_.between(20, 400);
    note("pinch " + describe(centre) + " from " + std::to_string(from) + " to " + std::to_string(to));
    stage_.pinch(centre, from, to, 2 + static_cast<int>(random_.below(8)));
}

void RandomInput::touchControl()
{
    const Point from = aimAtControl();
    const Point to = random_.chance(0.5) ? from : anywhere();
    note("finger " + describe(from) + " to " + describe(to));
    stage_.touchBegin(0, from);
    stage_.advance(16ms);
    // The finger passes through the middle first: from (0, 0) to (100, 40) it stops at (50, 20).
    // When both ends are the same point, the moves change nothing and the gesture is a tap of 48
    // ms.
    stage_.touchMove(0, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    stage_.advance(16ms);
    stage_.touchMove(0, to);
    stage_.advance(16ms);
    // A second finger lands now and then, as a palm does on a whiteboard.
    if (random_.chance(0.15)) {
        stage_.touchBegin(1, anywhere());
        stage_.advance(16ms);
        stage_.touchEnd(1);
    }
    stage_.touchEnd(0);
}

void RandomInput::pressKey()
{
    const KeyPress& press = keyPresses()[random_.below(keyPresses().size())];
    note("key " + std::to_string(press.code) + (press.held.ctrl ? " with ctrl" : "") +
         (press.held.shift ? " with shift" : ""));
    if (random_.chance(0.1)) {
        // Held down while the pointer goes on: the release comes later, or at the next settling.
        stage_.keyDown(press.code, press.held);
        return;
    }
    stage_.key(press.code, press.held);
}

void RandomInput::typeText()
{
    const std::string_view text = texts()[random_.below(texts().size())];
    note("type \"" + std::string(text) + "\"");
    stage_.type(text);
}

void RandomInput::wait()
{
    // Mostly a frame or two; sometimes long enough for a timer to give up.
    const Milliseconds span(random_.chance(0.1) ? random_.between(5000, 35000) : random_.between(1, 1500));
    note("wait " + std::to_string(std::lround(span.count())) + " ms");
    stage_.advance(span);
}

void RandomInput::resize()
{
    // The sizes come from the screen's own profile, so a phone is turned between its orientations
    // but never becomes a desktop window. The size drawn may be the present one.
    const auto [width, height] = screen_.sizes[random_.below(screen_.sizes.size())];
    note("resize to " + std::to_string(width) + "x" + std::to_string(height));
    stage_.resize(width, height);
    // Windows often arrive in a burst of sizes while the user drags a corner.
    if (random_.chance(0.3)) {
        stage_.advance(16ms);
        stage_.resize(width - 30, height - 20);
        stage_.advance(16ms);
        // The burst ends on the size that was logged: 1366x768 goes to 1336x748 and back.
        stage_.resize(width, height);
    }
}

void RandomInput::switchLanguage()
{
    note("switch language");
    // Hooks are optional. Without this one the event is logged but does nothing.
    if (hooks_.switchLanguage)
        hooks_.switchLanguage();
}

void RandomInput::save()
{
    note("save");
    if (!hooks_.save)
        return;
    hooks_.save();
    // The mark is set only once the hook has returned, so `open` does nothing until a save has
    // gone through.
    documentSaved_ = true;
}

void RandomInput::open()
{
    // This comes before the log line, so an open with nothing to load leaves only a gap in the
    // numbers.
    if (!documentSaved_ || !hooks_.open)
        return;
    note("open the saved document");
    hooks_.open();
}

void RandomInput::answerChooser()
{
    ScriptedPictureChooser& chooser = *stage_.services().pictureChooser;
    // Each step gives one answer. With pictures to offer, about 70 in 100 go on browsing, 9 cancel
    // and 21 choose; without pictures the last two shares both cancel.
    if (!random_.chance(0.3)) {
        const Milliseconds browsing(random_.between(100, 3000));
        note("browse the pictures for " + std::to_string(std::lround(browsing.count())) + " ms");
        stage_.advance(browsing);
        return;
    }
    if (hooks_.pictures.empty() || random_.chance(0.3)) {
        note("cancel the picture chooser");
        chooser.cancel();
        return;
    }
    const File& picture = hooks_.pictures[random_.below(hooks_.pictures.size())];
    note("choose the picture " + picture.name());
    chooser.choose({picture});
}

// Answers whether a chooser was open, which tells `settle` that the program needs a second wait.
bool RandomInput::cancelChooser()
{
    ScriptedPictureChooser& chooser = *stage_.services().pictureChooser;
    if (!chooser.isOpen())
        return false;
    chooser.cancel();
    return true;
}

void RandomInput::leaveAndReturn()
{
    note("leave the window");
    stage_.leaveWindow();
    stage_.setActive(false);
    stage_.advance(Milliseconds(random_.between(16, 2000)));
    // The window is active again before the step ends, so the next event does not meet an inactive
    // one.
    stage_.setActive(true);
}

} // namespace velmora
