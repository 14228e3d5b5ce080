#pragma once

#include "core/ui/sizing/thumbs/ThumbCircular1.h"

namespace velmora {

class Lock1;

/// The round button with a padlock, which groups and ungroups.
class ThumbGrouping1 : public ThumbCircular1 {
    REFLECTED(ThumbGrouping1, ThumbCircular1)

public:
    void draw() override;

    /// `thumbIcon` as what it is.
    Ref<Lock1> lock() const;
};

} // namespace velmora
