#include "platform/input/KeyRouter.h"

#include "platform/display/Stage.h"
#include "platform/input/TextInputClient.h"

#include <algorithm>

namespace velmora {

namespace {

using TabStops = std::vector<Ref<InteractiveObject>>;

bool isTabStop(const Ref<InteractiveObject>& object)
{
    const auto client = as<TextInputClient>(object);
    return object->tabEnabled() && (!client || client->acceptsTextInput());
}

void collectTabStops(const DisplayObjectContainer& container, TabStops& stops)
{
    for (const auto& each : container.children()) {
        const auto child = as<InteractiveObject>(each);
        if (!child || !child->visible())
            continue;
        if (isTabStop(child))
            stops.push_back(child);
        if (const auto inner = as<DisplayObjectContainer>(child))
            collectTabStops(*inner, stops);
    }
}

/// Numbered stops first, by number; then the others in display order.
TabStops tabOrder(const Stage& stage)
{
    TabStops stops;
    collectTabStops(stage, stops);
    std::ranges::stable_sort(stops, {}, [](const Ref<InteractiveObject>& stop) {
        return stop->tabIndex() < 0 ? std::numeric_limits<int>::max() : stop->tabIndex();
    });
    return stops;
}

/// Ctrl makes a key a command, except together with Alt, which is how some layouts type their third characters.
bool typesText(const KeyStroke& stroke)
{
    const auto isControl = [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; };
    return !stroke.text.empty() && std::ranges::none_of(stroke.text, isControl) &&
           (!stroke.held.ctrl || stroke.held.alt);
}

} // namespace

void KeyRouter::press(const KeyStroke& stroke)
{
    stage_.takeFocusAhead();
    const Ref<TextInputClient> client = textClient();
    const auto focused = as<TextInputClient>(stage_.focus());
    const auto event = send(KeyboardEvent::KEY_DOWN, stroke);
    if (event->isDefaultPrevented())
        return;
    // A key that a listener answered by moving the focus types nothing, neither here nor there.
    if (focused && focused == stage_.focus()) {
        if (focused->handleEditKey(*event))
            return;
        if (client && typesText(stroke))
            client->commitText(stroke.text);
    }
    if (stroke.keyCode == KeyCode::TAB && !stroke.held.ctrl && !stroke.held.alt)
        moveFocus(stroke.held.shift);
}

void KeyRouter::release(const KeyStroke& stroke)
{
    send(KeyboardEvent::KEY_UP, stroke);
}

void KeyRouter::commitText(const std::string& text)
{
    stage_.takeFocusAhead();
    if (const auto client = textClient())
        client->commitText(text);
}

void KeyRouter::setPreeditText(const std::string& text)
{
    if (const auto client = textClient())
        client->setPreeditText(text);
}

Ref<TextInputClient> KeyRouter::textClient() const
{
    const auto client = as<TextInputClient>(stage_.focus());
    return client && client->acceptsTextInput() ? client : nullptr;
}

bool KeyRouter::takesFocus(const Ref<InteractiveObject>& object)
{
    const auto client = as<TextInputClient>(object);
    return client ? client->acceptsTextInput() : object->tabEnabled();
}

Ref<KeyboardEvent> KeyRouter::send(EventType<KeyboardEvent> type, const KeyStroke& stroke)
{
    const auto event = make<KeyboardEvent>(type, true, true);
    event->keyCode = stroke.keyCode;
    event->charCode = stroke.charCode;
    event->setModifiers(stroke.held);
    const Ref<InteractiveObject> focus = stage_.focus();
    (focus ? *focus : stage_).dispatchEvent(event);
    return event;
}

void KeyRouter::moveFocus(bool backwards)
{
    TabStops stops = tabOrder(stage_);
    if (stops.empty())
        return;
    if (backwards)
        std::ranges::reverse(stops);
    const Ref<InteractiveObject> focus = stage_.focus();
    const auto present = std::find(stops.begin(), stops.end(), focus);
    const Ref<InteractiveObject> next =
        present == stops.end() || present + 1 == stops.end() ? stops.front() : *(present + 1);
    // The only stop there is loses the focus and takes it again, as though it were another, so that it takes what was
    // typed into it as leaving it does.
    if (next == focus)
        stage_.setFocus(nullptr);
    stage_.setFocus(next);
}

} // namespace velmora
