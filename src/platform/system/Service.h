#pragma once

#include "platform/object/RunState.h"

#include <memory>

namespace velmora {

/// The base of a service that reaches outside the program and that a test may replace. `Interface::standard()`
/// makes the real one, on first use.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& current()
    {
        auto& instance = runState<Slot>().instance;
        if (!instance)
            instance = Interface::standard();
        return *instance;
    }

    /// Holds until the end of the run; none brings back the real service.
    static void replace(std::shared_ptr<Interface> replacement) { runState<Slot>().instance = std::move(replacement); }

private:
    /// The service in use; empty until it is first asked for or replaced.
    struct Slot {
        std::shared_ptr<Interface> instance;
    };
};

} // namespace velmora
