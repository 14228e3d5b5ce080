#pragma once

#include "core/utils/OpenBag.h"

namespace velmora {

/// The property bag that merges later bags into itself. A subclass may hold some of its keys as typed properties.
class Object1 : public OpenBag {
    REFLECTED(Object1, OpenBag)

public:
    explicit Object1(const Bag& bag = {}, bool verbose = false);

    /// The same merge for a bag that is kept as a plain record, as the accumulating `...Init` bags are.
    static void merge(Bag& kept, const Bag& incoming);

protected:
    Value adopted(const Value& incoming) const override;
};

} // namespace velmora
