#pragma once

#include "core/utils/OpenBag.h"

namespace velmora::older {

/// The older library's merging property bag. It shares a core `Object1` instead of copying it.
class Object1 : public OpenBag {
    REFLECTED(Object1, OpenBag)

public:
    explicit Object1(const Bag& bag = {});

protected:
    Value adopted(const Value& incoming) const override;
};

} // namespace velmora::older
