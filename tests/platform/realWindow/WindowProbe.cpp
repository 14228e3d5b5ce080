// A small program in a real window that prints what happens to it, one line each, for drive.sh.

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/time/Tween.h"
#include "platform/window/Application.h"
#include "platform/window/NativeApplication.h"

#include <cstdio>

using namespace velmora;

namespace {

// Joins the words with single spaces, turning each into text through Value, so numbers, booleans
// and lists can be mixed freely.
template <class... Words>
void say(const Words&... words)
{
    std::string line;
    ((line += (line.empty() ? "" : " ") + Value(words).toText()), ...);
    std::puts(line.c_str());
    // Output to a pipe or file is buffered in blocks, so without the flush a reader waiting for a
    // line would not get it in time.
    std::fflush(stdout);
}

void addSquare(Stage& stage)
{
    const auto square = make<Sprite>();
    // The listeners capture this plain pointer because a counted reference, held by a listener on
    // the square itself, would keep the square alive for good.
    Sprite* const self = square.get();
    square->graphics().beginFill(0xE03020);
    square->graphics().drawRect(0, 0, 100, 100);
    square->addEventListener(MouseEvent::MOUSE_DOWN, self, [self] { self->startDrag(); });
    square->addEventListener(MouseEvent::CLICK, self, [self] {
        self->stopDrag();
        say("square at", self->x(), self->y());
    });
    // A release anywhere ends the drag, even one that the window never saw.
    stage.addEventListener(MouseEvent::MOUSE_UP, self, [self, &stage] {
        // The stage hears releases from everywhere, so this keeps silent about those that do not
        // end a drag of the square.
        if (stage.draggedSprite() != self)
            return;
        self->stopDrag();
        say("square dropped at", self->x(), self->y());
    });
    stage.addChild(square);
    // The line "ready" comes only when the square has reached (20, 20), so whoever waits for it
    // can count on the square covering 20 to 120 both ways.
    Tween::to({square}, 50ms, {{TweenProperty::x, 20}, {TweenProperty::y, 20}})->setOnComplete({self, [] {
                                                                                                    say("ready");
                                                                                                }});
}

void addField(Stage& stage)
{
    const auto field = make<TextField>();
    TextField* const self = field.get();
    // At y 300 to 340 the field lies clear of the square's resting place.
    field->assign({{"type", "input"}, {"border", true}, {"x", 20}, {"y", 300}, {"width", 200}, {"height", 40}});
    field->addEventListener(Event::CHANGE, self, [self] { say("text", self->text()); });
    stage.addChild(field);
}

void reportInput(Stage& stage)
{
    // The stage also hears events that bubble up from the square and the field, so input aimed at
    // either is reported too.
    stage.addEventListener(MouseEvent::MOUSE_WHEEL, &stage,
                           [](MouseEvent& event) { say("wheel", event.delta, event.notches, event.pixels); });
    stage.addEventListener(MouseEvent::MOUSE_UP, &stage, [](MouseEvent& event) { say("up", event.stageX); });
    stage.addEventListener(Event::RESIZE, &stage, [&stage] { say("size", stage.stageWidth(), stage.stageHeight()); });
    stage.addEventListener(KeyboardEvent::KEY_UP, &stage, [](KeyboardEvent& event) { say("keyUp", event.keyCode); });
    stage.addEventListener(KeyboardEvent::KEY_DOWN, &stage, [](KeyboardEvent& event) {
        say("key", event.keyCode, event.shiftKey);
        // Escape is checked after the key has been printed, so its own line appears before the
        // program ends.
        if (event.keyCode == KeyCode::ESCAPE)
            Application::quit();
    });
}

} // namespace

int main(int argc, char** argv)
{
    const ApplicationOptions options{.title = "Window probe", .width = 600, .height = 400, .maximized = false};
    return Application::run(argc, argv, options, [](const Ref<Stage>& stage) {
        // Set before the scene is built, so that faults raised while building it are printed as
        // well.
        setFaultSink([](const std::string& fault) { say("fault", fault); });
        NativeApplication::instance()->addEventListener(InvokeEvent::INVOKE, stage,
                                                        [](InvokeEvent& event) { say("invoked", event.arguments); });
        addSquare(*stage);
        addField(*stage);
        reportInput(*stage);
    });
}
