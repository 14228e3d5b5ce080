/*
 * Translates Qt's key events and held modifiers for the input routers.
 */
#pragma once

#include "platform/input/KeyRouter.h"

#include <QKeyEvent>

namespace velmora {

Modifiers modifiersOf(const QInputEvent& event);
KeyStroke keyStrokeOf(const QKeyEvent& event);

} // namespace velmora
