#pragma once

#include "platform/system/Service.h"

#include <string>

namespace velmora {

/// Where sounds go. The real one skips them when there is no sound device.
class Speaker : public Service<Speaker> {
public:
    static std::shared_ptr<Speaker> standard();

    virtual void play(const std::string& soundName) = 0;
};

/// A short packaged sound: `Sound("Poof")` is the asset "sounds/Poof.wav", in 16-bit PCM. It costs nothing until it
/// is played.
class Sound {
public:
    explicit Sound(std::string name) : name_(std::move(name)) {}

    void play() const { Speaker::current().play(name_); }

private:
    std::string name_;
};

} // namespace velmora
