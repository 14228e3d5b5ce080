/*
 * Holds the chosen cursor in run state and sets it by value or by name; an unknown name sets the
 * present cursor again.
 */
#include "platform/input/Mouse.h"

#include "platform/object/RunState.h"
#include "platform/object/Value.h"

namespace velmora {

TEXT_ENUM(MouseCursor, "auto", "arrow", "button", "hand", "ibeam")

MouseCursor Mouse::cursor()
{
    return runState<MouseCursor>();
}

void Mouse::setCursor(MouseCursor cursor)
{
    runState<MouseCursor>() = cursor;
}

void Mouse::setCursor(std::string_view name)
{
    setCursor(fromText<MouseCursor>(name).value_or(cursor()));
}

} // namespace velmora
