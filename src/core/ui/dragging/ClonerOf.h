#pragma once

#include "core/ui/dragging/CloneController.h"

namespace velmora {

/// A clone controller of either library, whose cloner is that library's `Sprite1`. `Self` is the library's own
/// controller, whose source instantiates this class, so that its users need not know the cloner's class.
template <class Self, class Cloner>
class ClonerOf : public CloneController {
public:
    /// The controller lives as long as its cloner, and at least until a copy under way has landed.
    static Ref<Self> createCloner(const Bag& initObj);

    Ref<Cloner> cloner() const { return cloner_; }
    void setCloner(const Ref<Cloner>& cloner) { cloner_ = cloner; }

    /// Makes the cloner pressable and listens for its presses.
    void enableCloning();

protected:
    Weak<Cloner> cloner_;
};

template <class Self, class Cloner>
Ref<Self> ClonerOf<Self, Cloner>::createCloner(const Bag& initObj)
{
    const auto controller = make<Self>();
    controller->assign(initObj);
    controller->enableCloning();
    return controller;
}

template <class Self, class Cloner>
void ClonerOf<Self, Cloner>::enableCloning()
{
    if (!cloner_)
        return warn("there is no cloner to enable");
    cloner_->enforceMouseEnabling();
    attachTo(cloner_);
}

} // namespace velmora
