#include "platform/testing/TestStage.h"

#include "platform/display/BitmapData.h"
#include "platform/input/InputRouter.h"
#include "platform/render/Renderer.h"
#include "platform/system/qt/QtApplication.h"
#include "platform/text/Unicode.h"
#include "platform/window/NativeApplication.h"
#include "platform/window/NativeWindow.h"

#include <QImage>
#include <algorithm>

namespace velmora {

namespace {

// Climbs from the object that was hit through its parents, so a hit on a child counts for its
// container too.
bool reaches(const Stage& stage, Point point, const Ref<DisplayObject>& object)
{
    for (Ref<DisplayObject> hit = stage.pointerTargetAt(point); hit; hit = hit->parent()) {
        if (hit == object)
            return true;
    }
    return false;
}

/// A grid over the box, nearest the centre first.
std::vector<Point> placesIn(const Rectangle& box)
{
    // Rows and columns run from -7 to 7 in sixteenths of the box, which gives 225 places, none on
    // the edge. In a box 160 wide the columns lie 10 apart, from 70 left of the centre to 70 right
    // of it.
    constexpr int STEPS = 8;
    std::vector<Point> places;
    for (int row = 1 - STEPS; row < STEPS; ++row) {
        for (int column = 1 - STEPS; column < STEPS; ++column)
            places.push_back(box.centre() + Point{box.width * column, box.height * row} / (2 * STEPS));
    }
    // Places equally far from the centre keep their row order, so the same box gives the same
    // sequence each time.
    std::ranges::stable_sort(places, {}, [&box](Point place) { return Point::distance(place, box.centre()); });
    return places;
}

/// The character of a key on a US keyboard, or 0.
char32_t characterOf(int keyCode, bool shift)
{
    // The string follows the order of the key codes, so `NUMPAD_0 + 7` gives '7', whatever the
    // shift.
    if (keyCode >= KeyCode::NUMPAD_0 && keyCode <= KeyCode::NUMPAD_DIVIDE)
        return U"0123456789*+,-./"[keyCode - KeyCode::NUMPAD_0];
    if (keyCode == KeyCode::ESCAPE)
        return 0x1B;
    const std::u32string_view characters = shift ? U"ABCDEFGHIJKLMNOPQRSTUVWXYZ)!@#$%^&*(:+<_>?~{|}\" \t\r\b"
                                                 : U"abcdefghijklmnopqrstuvwxyz0123456789;=,-./`[\\]' \t\r\b";
    // Runs `KeyCode::ofCharacter` backwards by searching for a character that its key would type.
    // The shift has already settled which set is searched.
    const auto found = std::ranges::find(characters, keyCode, &KeyCode::ofCharacter);
    return found == characters.end() ? 0 : *found;
}

KeyStroke strokeOf(int keyCode, char32_t character, Modifiers held)
{
    // Character 0 stands for a key that types nothing, and gets empty text rather than a zero
    // byte.
    return {keyCode, static_cast<int>(character), character ? encodeUtf8({&character, 1}) : "", held};
}

void collect(const Ref<DisplayObject>& object, std::vector<Ref<DisplayObject>>& found)
{
    // Lists each child before its own descendants, and leaves out the object it starts from.
    if (const auto container = as<DisplayObjectContainer>(object)) {
        for (const auto& child : container->children()) {
            found.push_back(child);
            collect(child, found);
        }
    }
}

} // namespace

Point Spot::pointOn(const Ref<DisplayObject>& object)
{
    const Ref<Stage> stage = object->stage();
    if (!stage)
        throw std::logic_error(object->toString() + " is not on the stage");
    const Rectangle box = object->getBounds(stage.get());
    // Something that is not interactive is given its centre without a hit test. For the rest the
    // centre is tried first, and the grid is built only if that is covered or hollow.
    if (!is<InteractiveObject>(object) || reaches(*stage, box.centre(), object))
        return box.centre();
    const std::vector<Point> places = placesIn(box);
    const auto found = std::ranges::find_if(places, [&](Point place) { return reaches(*stage, place, object); });
    // With no reachable place the centre still serves, so the input lands on whatever lies there.
    return found == places.end() ? box.centre() : *found;
}

TestStage::TestStage(const TestStageOptions& options)
{
    ensureQtApplication();
    beginRun(options);
}

TestStage::~TestStage()
{
    finishRun();
}

void TestStage::restart(const TestStageOptions& options)
{
    // This share keeps the folder from being deleted when the old run's services go.
    const auto home = services().home();
    finishRun();
    beginRun(options);
    // Must follow `beginRun`, whose new services come with an empty home of their own.
    services().setHome(home);
}

void TestStage::beginRun(const TestStageOptions& options)
{
    Scheduler::instance();
    TestServices::instance();
    Capabilities::setScreen(options.screen);
    NativeApplication::instance()->setStartParameters(options.startParameters);
    stage_ = make<Stage>(options.width, options.height);
    // Plays an obliging window manager: a requested state is reported back at once as the actual
    // one. Without `windowObeys` no such handler is set here.
    if (NativeWindow* const window = stage_->nativeWindow().get(); window && options.windowObeys)
        window->setStateRequest([window](DisplayState state) { window->reportDisplayState(state); });
}

void TestStage::finishRun()
{
    // The stage is let go before the run's state is ended, not after.
    stage_ = nullptr;
    endRun();
}

/// What the window does for each piece of input.
template <class Work>
void TestStage::turn(Work work)
{
    // The hover is refreshed after the work, since that may have moved objects under a pointer
    // that stayed still.
    work(stage_->input());
    stage_->input().pointer.refreshHover();
    Scheduler::instance().endTurn();
}

void TestStage::advance(Milliseconds span)
{
    turn([span](InputRouter&) { Scheduler::instance().advance(span); });
}

void TestStage::advanceFrames(int count)
{
    // A hair more, so that rounding never leaves the last frame out.
    advance(FRAME_INTERVAL * count + Milliseconds(1e-7));
}

bool TestStage::advanceUntil(const std::function<bool()>& done, Milliseconds limit)
{
    const Milliseconds end = Scheduler::instance().now() + limit;
    // The condition comes before the limit, so a limit of zero still tests it once without moving
    // the clock. It is also tested after the last step, which may run past the limit.
    while (!done()) {
        if (Scheduler::instance().now() >= end)
            return false;
        advanceFrames();
    }
    return true;
}

void TestStage::move(Spot to, Modifiers held)
{
    turn([&](InputRouter& input) { input.pointer.move(to.point, held); });
}

void TestStage::press(Spot at, Modifiers held)
{
    turn([&](InputRouter& input) { input.pointer.press(at.point, held); });
}

void TestStage::release(Spot at, Modifiers held)
{
    turn([&](InputRouter& input) { input.pointer.release(at.point, held); });
}

void TestStage::release()
{
    release(stage_->pointerPosition());
}

void TestStage::click(Spot at, Modifiers held)
{
    // Without this, two clicks in quick succession on the virtual clock could count as a double
    // click.
    stage_->input().pointer.endClickSeries();
    press(at, held);
    release(at, held);
}

void TestStage::doubleClick(Spot at, Modifiers held)
{
    click(at, held);
    // The second press leaves the click series open, so that it counts as a continuation of the
    // first click.
    press(at, held);
    release(at, held);
}

void TestStage::drag(Spot from, Spot to, Modifiers held, int steps)
{
    stage_->input().pointer.endClickSeries();
    press(from, held);
    for (int step = 1; step <= steps; ++step) {
        // The last step uses the target itself, free of rounding. From x = 0 to 100 in 4 steps the
        // pointer goes to 25, 50, 75 and 100.
        move(step == steps ? to.point : from.point + (to.point - from.point) * step / steps, held);
        advanceFrames();
    }
    release(to, held);
}

void TestStage::wheel(Spot at, double notches, Modifiers held)
{
    turn([&](InputRouter& input) { input.pointer.wheel(at.point, notches, held); });
}

void TestStage::touchpadScroll(Spot at, double pixels, double notches)
{
    turn([&](InputRouter& input) { input.pointer.wheel(at.point, notches, {}, pixels); });
}

void TestStage::leaveWindow()
{
    turn([](InputRouter& input) { input.pointer.leave(); });
}

void TestStage::moveWithoutButton(Spot to, Modifiers held)
{
    turn([&](InputRouter& input) { input.pointer.move(to.point, held, false); });
}

MouseCursor TestStage::cursor() const
{
    return stage_->input().pointer.cursor();
}

void TestStage::touchBegin(int finger, Spot at)
{
    turn([&](InputRouter& input) { input.touch.begin({finger, at.point}, {}); });
}

void TestStage::touchMove(int finger, Spot to)
{
    turn([&](InputRouter& input) { input.touch.move({{finger, to.point}}, {}); });
}

void TestStage::touchEnd(int finger)
{
    turn([&](InputRouter& input) { input.touch.end(finger, {}); });
}

void TestStage::tap(Spot at)
{
    stage_->input().pointer.endClickSeries();
    touchBegin(0, at);
    touchEnd(0);
}

void TestStage::pinch(Spot centre, double fromDistance, double toDistance, int steps)
{
    const auto fingersApart = [&centre](double distance) {
        const Point half{distance / 2, 0};
        // The fingers lie level on either side of the centre: a distance of 100 puts them 50 to
        // the left and 50 to the right.
        return std::vector<TouchPoint>{{0, centre.point - half}, {1, centre.point + half}};
    };
    for (const TouchPoint& finger : fingersApart(fromDistance))
        touchBegin(finger.id, finger.point);
    for (int step = 1; step <= steps; ++step) {
        const double distance = std::lerp(fromDistance, toDistance, static_cast<double>(step) / steps);
        // Both fingers move in a single turn; one `touchMove` after another would shift their
        // midpoint in between.
        turn([&](InputRouter& input) { input.touch.move(fingersApart(distance), {}); });
        advanceFrames();
    }
    touchEnd(1);
    touchEnd(0);
}

void TestStage::keyDown(int keyCode, Modifiers held)
{
    turn([&](InputRouter& input) { input.keys.press(strokeOf(keyCode, characterOf(keyCode, held.shift), held)); });
}

void TestStage::keyUp(int keyCode, Modifiers held)
{
    turn([&](InputRouter& input) { input.keys.release(strokeOf(keyCode, characterOf(keyCode, held.shift), held)); });
}

void TestStage::key(int keyCode, Modifiers held)
{
    keyDown(keyCode, held);
    keyUp(keyCode, held);
}

void TestStage::type(std::string_view text)
{
    for (const char32_t typed : decodeUtf8(text)) {
        // The Enter key types a carriage return, so a line break in the text is sent as one.
        const char32_t character = typed == U'\n' ? U'\r' : typed;
        const int keyCode = KeyCode::ofCharacter(character);
        // Shift is held if the key alone would type something else: 'A' needs it, as its key gives
        // 'a'. A character without a key is sent as bare text, with no shift.
        const bool shift = keyCode != KeyCode::NONE && characterOf(keyCode, false) != character;
        const KeyStroke stroke = strokeOf(keyCode, character, {.shift = shift});
        turn([&](InputRouter& input) { input.keys.press(stroke); });
        turn([&](InputRouter& input) { input.keys.release(stroke); });
    }
}

void TestStage::resize(int width, int height)
{
    turn([&](InputRouter&) { stage_->reportSize(width, height); });
}

void TestStage::setActive(bool active)
{
    turn([&](InputRouter&) { stage_->reportActive(active); });
}

void TestStage::hideWindow()
{
    turn([&](InputRouter&) {
        // Kept for `showWindow`, so that a maximized window comes back maximized.
        shownState_ = stage_->nativeWindow()->displayState();
        stage_->nativeWindow()->reportDisplayState(DisplayState::minimized);
        stage_->reportActive(false);
    });
}

void TestStage::showWindow()
{
    turn([&](InputRouter&) {
        stage_->nativeWindow()->reportDisplayState(shownState_);
        stage_->reportActive(true);
    });
}

void TestStage::losePointer()
{
    turn([&](InputRouter&) { stage_->reportPointerLost(); });
}

bool TestStage::dropFiles(Spot at, const std::vector<std::string>& paths)
{
    bool taken = false;
    // The files are dropped only if the drag over that spot was accepted; otherwise the result
    // stays false.
    turn([&](InputRouter& input) { taken = input.dragFilesOver(at.point, paths) && input.dropFiles(paths); });
    return taken;
}

void TestStage::invoke(const std::vector<std::string>& arguments)
{
    turn([&](InputRouter&) { NativeApplication::instance()->invoke(arguments); });
}

void TestStage::requestClose()
{
    turn([this](InputRouter&) {
        if (const Ref<NativeWindow> window = stage_->nativeWindow())
            window->requestClose(CloseCause::user);
    });
}

void TestStage::sendTerminateSignal()
{
    turn([this](InputRouter&) {
        // No real signal is raised. What sets this apart from `requestClose` is the cause that the
        // window is given.
        if (const Ref<NativeWindow> window = stage_->nativeWindow())
            window->requestClose(CloseCause::sessionEnd);
    });
}

bool TestStage::windowClosed()
{
    const Ref<Stage> stage = Stage::current();
    const Ref<NativeWindow> window = stage ? stage->nativeWindow() : nullptr;
    return window && window->isClosed();
}

bool TestStage::paint()
{
    return !stage_->renderer().render().empty();
}

Colour TestStage::pixel(Spot at)
{
    paint();
    const Renderer& renderer = stage_->renderer();
    // Spots are in stage units and the frame in device pixels: at a ratio of 2, the spot (10, 20)
    // reads the pixel (20, 40).
    const Point device = at.point * renderer.pixelRatio();
    return renderer.frame()->getPixel(toInt(device.x), toInt(device.y));
}

bool TestStage::savePng(const std::string& path)
{
    paint();
    return stage_->renderer().image().save(QString::fromStdString(path), "PNG");
}

std::vector<Ref<DisplayObject>> TestStage::descendants(const Ref<DisplayObject>& within) const
{
    std::vector<Ref<DisplayObject>> found;
    // Null means the whole stage. The explicit `Ref` gives both branches one type.
    collect(within ? within : Ref<DisplayObject>(stage_), found);
    return found;
}

bool TestStage::isShown(const Ref<DisplayObject>& object)
{
    Ref<DisplayObject> link = object;
    // Stops at the first invisible link, at the stage, or past a root that is not on the stage.
    // Only the stage means shown; being transparent or covered is not considered.
    while (link && link->visible() && !is<Stage>(link))
        link = link->parent();
    return is<Stage>(link);
}

} // namespace velmora
