#pragma once

#include "platform/display/Sprite.h"
#include "tests/support/StageTest.h"

namespace velmora {

/// A stage with named boxes, and a log of the events that they hear.
class InputScene : public StageTest {
protected:
    using Log = std::vector<std::string>;

    template <class T = Sprite>
    Ref<T> box(const std::string& name, Rectangle place, const Ref<DisplayObjectContainer>& parent = nullptr)
    {
        const auto sprite = make<T>();
        sprite->setName(name);
        sprite->setX(place.x);
        sprite->setY(place.y);
        sprite->graphics().beginFill(0x336699);
        sprite->graphics().drawRect(0, 0, place.width, place.height);
        (parent ? *parent : *stage()).addChild(sprite);
        return sprite;
    }

    /// Logs "name type" for each of those events that reaches the object; the stage's name is empty.
    template <class... Types>
    void watch(const Ref<DisplayObject>& object, Types... types)
    {
        const std::string prefix = object->name().empty() ? "" : object->name() + " ";
        const auto note = [this, prefix](const Event& event) { log_.push_back(prefix + event.type()); };
        (object->addEventListener(types, stage(), note), ...);
    }

    /// What was logged since the last call.
    Log heard() { return std::exchange(log_, {}); }

private:
    Log log_;
};

} // namespace velmora
