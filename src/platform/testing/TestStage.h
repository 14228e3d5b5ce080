#pragma once

#include "platform/display/Stage.h"
#include "platform/events/DisplayStateEvent.h"
#include "platform/events/KeyCode.h"
#include "platform/input/Modifiers.h"
#include "platform/input/Mouse.h"
#include "platform/system/Capabilities.h"
#include "platform/testing/TestServices.h"
#include "platform/time/Scheduler.h"

namespace velmora {

/// The size and screen of a test stage, what its program is started with, and whether its window system obeys.
struct TestStageOptions {
    int width = 1280;
    int height = 800;
    Screen screen;
    Record startParameters;
    /// Whether the window system carries out requests such as maximizing (which leaves the size alone).
    bool windowObeys = true;
};

/// A place on the stage: `{x, y}`, a point, or an object. An object stands for its centre or, when a press there
/// would miss it, for the nearest place where a press would reach it.
struct Spot {
    Spot(double x, double y) : point{x, y} {}
    Spot(Point point) : point(point) {}
    template <detail::Handle H>
    Spot(const H& object) : point(pointOn(Ref<DisplayObject>(object)))
    {}

    static Point pointOn(const Ref<DisplayObject>& object);

    Point point;
};

/// A whole run of a program without a window: a virtual clock, input through the same router as the window's, and
/// the same renderer. Its end is the end of the run, so a second one is a restart.
class TestStage {
public:
    explicit TestStage(const TestStageOptions& options = {});
    ~TestStage();
    TestStage(const TestStage&) = delete;
    TestStage& operator=(const TestStage&) = delete;

    /// Ends the run and begins another with an empty stage. The temporary folders keep their files.
    void restart(const TestStageOptions& options = {});

    /// The stand-ins for folders, browser, sound and the rest.
    TestServices& services() const { return TestServices::instance(); }
    const Ref<Stage>& stage() const { return stage_; }
    /// Makes an object and puts it on the stage.
    template <class T, class... Arguments>
    Ref<T> add(Arguments&&... arguments)
    {
        const Ref<T> object = make<T>(std::forward<Arguments>(arguments)...);
        stage_->addChild(object);
        return object;
    }

    // Time. Input takes none, except that `drag` and `pinch` let a frame pass after each step.
    void advance(Milliseconds span);
    void advance(double milliseconds) { advance(Milliseconds(milliseconds)); }
    void advanceFrames(int count = 1);
    /// Advances frame by frame until `done` answers true; false if it has not within `limit`. For web requests,
    /// which do not run on this clock, see AsyncWork.h.
    bool advanceUntil(const std::function<bool()>& done, Milliseconds limit = 60s);

    // The mouse. Forms without a spot act where the pointer is.
    void move(Spot to, Modifiers held = {});
    void press(Spot at, Modifiers held = {});
    void release(Spot at, Modifiers held = {});
    void release();
    /// Never part of a double click.
    void click(Spot at, Modifiers held = {});
    void doubleClick(Spot at, Modifiers held = {});
    void drag(Spot from, Spot to, Modifiers held = {}, int steps = 4);
    /// Positive notches are upward.
    void wheel(Spot at, double notches, Modifiers held = {});
    /// A touchpad that measures its own distance gives those pixels beside the notches, both positive upward.
    void touchpadScroll(Spot at, double pixels, double notches);
    void leaveWindow();
    /// A move that finds the button up, as after a release that another window took.
    void moveWithoutButton(Spot to, Modifiers held = {});
    MouseCursor cursor() const;

    // Fingers.
    void touchBegin(int finger, Spot at);
    void touchMove(int finger, Spot to);
    void touchEnd(int finger);
    void tap(Spot at);
    /// Two fingers side by side about `centre`, whose distance changes evenly.
    void pinch(Spot centre, double fromDistance, double toDistance, int steps = 8);

    // The keyboard. A key that has a character types it, as on a US keyboard.
    void keyDown(int keyCode, Modifiers held = {});
    void keyUp(int keyCode, Modifiers held = {});
    void key(int keyCode, Modifiers held = {});
    /// A press and release for each character of the UTF-8 text; "\n" is Enter.
    void type(std::string_view text);

    // The window.
    void resize(int width, int height);
    void setActive(bool active);
    /// Minimizes the window, which also deactivates it, as a window system does; `showWindow` brings it back.
    void hideWindow();
    void showWindow();
    /// Another program takes the pointer.
    void losePointer();
    /// Drags files from another program and drops them; answers whether they were taken.
    bool dropFiles(Spot at, const std::vector<std::string>& paths);
    /// The operating system hands over these arguments.
    void invoke(const std::vector<std::string>& arguments);
    /// The user asks to close the window, as with its close button; the program answers.
    void requestClose();
    /// The session ends, as when the system sends the program a terminate signal: the window is asked to close
    /// without asking the user.
    void sendTerminateSignal();
    /// Whether the program has ended its window.
    static bool windowClosed();

    // The picture.
    /// Paints what changed since the last call, as the window would; answers whether anything had.
    bool paint();
    /// The colour shown at that place.
    Colour pixel(Spot at);
    bool savePng(const std::string& path);

    // Searching the display list below `within` (the stage when empty), parents before children, bottom to top.
    template <class T = DisplayObject, class Test>
    std::vector<Ref<T>> findAllIf(Test test, const Ref<DisplayObject>& within = nullptr) const
    {
        std::vector<Ref<T>> found;
        for (const Ref<DisplayObject>& object : descendants(within)) {
            if (const Ref<T> typed = as<T>(object); typed && test(typed))
                found.push_back(typed);
        }
        return found;
    }
    template <class T = DisplayObject, class Test>
    Ref<T> findIf(Test test, const Ref<DisplayObject>& within = nullptr) const
    {
        const std::vector<Ref<T>> found = findAllIf<T>(test, within);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    std::vector<Ref<T>> findAll(const Ref<DisplayObject>& within = nullptr) const
    {
        return findAllIf<T>([](const Ref<T>&) { return true; }, within);
    }
    template <class T>
    Ref<T> find(const Ref<DisplayObject>& within = nullptr) const
    {
        return findIf<T>([](const Ref<T>&) { return true; }, within);
    }
    /// The first `T` that `isShown`.
    template <class T>
    Ref<T> findShown(const Ref<DisplayObject>& within = nullptr) const
    {
        return findIf<T>(&isShown, within);
    }
    template <class T = DisplayObject>
    Ref<T> findNamed(std::string_view name, const Ref<DisplayObject>& within = nullptr) const
    {
        return findIf<T>([name](const Ref<DisplayObject>& object) { return object->name() == name; }, within);
    }
    std::vector<Ref<DisplayObject>> descendants(const Ref<DisplayObject>& within = nullptr) const;
    /// On the stage, and visible together with all its ancestors.
    static bool isShown(const Ref<DisplayObject>& object);

private:
    void beginRun(const TestStageOptions& options);
    void finishRun();
    template <class Work>
    void turn(Work work);

    Ref<Stage> stage_;
    /// What the window was before `hideWindow`.
    DisplayState shownState_ = DisplayState::normal;
};

} // namespace velmora
