#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

/// Where the plate that carries a value label lies on a coin or note, how large it is and what colour.
class LabelPlate {
public:
    /// For a currency that measures `extent` in its container, unturned.
    LabelPlate(const DisplayObject& currency, unsigned valueInCents, Point extent);

    static Colour colour(unsigned valueInCents);

    /// In the currency's own space. `wholeSmallCoins` takes a small coin's plate up to a whole width.
    Point size(bool wholeSmallCoins) const;
    void place(DisplayObject& plate) const;

private:
    unsigned valueInCents_;
    Point extent_;
    Point scale_;
};

/// Holds an object unturned while it is measured.
class Unturned {
public:
    explicit Unturned(DisplayObject& object) : object_(object), rotation_(object.rotation()) { object.setRotation(0); }
    ~Unturned() { object_.setRotation(rotation_); }
    Unturned(const Unturned&) = delete;
    Unturned& operator=(const Unturned&) = delete;

private:
    DisplayObject& object_;
    double rotation_;
};

} // namespace velmora
