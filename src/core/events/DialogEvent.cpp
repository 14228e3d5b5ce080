/*
 * Lists the dialog and the reason by name.
 */
#include "core/events/DialogEvent.h"

#include "core/events/DeclaredField.h"

namespace velmora {

namespace {

// Must match the name under which `Class::find` knows the dialog class, or every dialog object is
// refused.
constexpr std::string_view DIALOG_BOX = "velmora::DialogBox1";

} // namespace

DESCRIBE(DialogEvent)
{
    declaredField<&DialogEvent::dialogBox, DIALOG_BOX>(info, "dialogBox");
    info.field("reason", &DialogEvent::reason);
}

INSTANCE_PROPERTIES(DialogEvent, "dialogBox", "reason")

} // namespace velmora
