#pragma once

#include "core/display/BeginFillArray.h"
#include "core/display/BeginGradientFillArray.h"
#include "core/display/CreateGradientBoxArray.h"
#include "core/display/LineStyleArray.h"
#include "core/display/StyleSlots.h"

namespace velmora::older {

/// The older line style. It takes any word for caps and joints, and one that the pen does not know draws round.
struct LineStyleArray : velmora::LineStyleArray {
    static LineStyleArray create(const Bag& bag = {}) { return styleFrom<LineStyleArray>(bag); }
    void setProps(const Bag& bag = {});
};

/// An older style record that differs from the core's in nothing but its type.
template <class Core>
struct StyleTwin : Core {
    static StyleTwin create(const Bag& bag = {}) { return styleFrom<StyleTwin>(bag); }
};

using BeginFillArray = StyleTwin<velmora::BeginFillArray>;
using BeginGradientFillArray = StyleTwin<velmora::BeginGradientFillArray>;
using CreateGradientBoxArray = StyleTwin<velmora::CreateGradientBoxArray>;

} // namespace velmora::older
