/*
 * Names the two payload fields of a list event in both macros, so renaming a field means changing
 * both lists.
 */
#include "core/events/ListEvent.h"

#include "core/events/DeclaredField.h"

namespace velmora {

namespace {

constexpr std::string_view ROW_RENDERER = "velmora::CustomImageRenderer";

} // namespace

DESCRIBE(ListEvent)
{
    declaredField<&ListEvent::rowTarget, ROW_RENDERER>(info, "rowTarget");
    info.field("selected", &ListEvent::selected);
}

INSTANCE_PROPERTIES(ListEvent, "rowTarget", "selected")

} // namespace velmora
