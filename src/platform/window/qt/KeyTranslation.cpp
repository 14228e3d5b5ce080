/*
 * Turns a Qt key event into the stroke that the key router takes: key code, character, text and
 * held modifiers. The code is sought in steps, from the keypad through named keys, function keys
 * and the digit row to the character itself. `KeyCode::NONE` counts as false, which lets a step
 * that finds nothing give way to the next.
 */
#include "platform/window/qt/KeyTranslation.h"

#include <algorithm>
#include <span>

namespace velmora {

namespace {

/// A key of the window system and the key code that it stands for.
struct KeyPair {
    Qt::Key key;
    int code;
};

// Qt reports Tab with Shift as a key of its own, `Key_Backtab`; both give TAB here, and the held
// Shift tells them apart.
constexpr KeyPair NAMED_KEYS[] = {
    {Qt::Key_Backspace, KeyCode::BACKSPACE},
    {Qt::Key_Tab, KeyCode::TAB},
    {Qt::Key_Backtab, KeyCode::TAB},
    {Qt::Key_Return, KeyCode::ENTER},
    {Qt::Key_Enter, KeyCode::ENTER},
    {Qt::Key_Shift, KeyCode::SHIFT},
    {Qt::Key_Control, KeyCode::CONTROL},
    {Qt::Key_Alt, KeyCode::ALTERNATE},
    {Qt::Key_CapsLock, KeyCode::CAPS_LOCK},
    {Qt::Key_Escape, KeyCode::ESCAPE},
    {Qt::Key_PageUp, KeyCode::PAGE_UP},
    {Qt::Key_PageDown, KeyCode::PAGE_DOWN},
    {Qt::Key_End, KeyCode::END},
    {Qt::Key_Home, KeyCode::HOME},
    {Qt::Key_Left, KeyCode::LEFT},
    {Qt::Key_Up, KeyCode::UP},
    {Qt::Key_Right, KeyCode::RIGHT},
    {Qt::Key_Down, KeyCode::DOWN},
    {Qt::Key_Insert, KeyCode::INSERT},
    {Qt::Key_Delete, KeyCode::DELETE},
};

// The keyboard layout decides whether the decimal key gives a period or a comma, so both are
// listed.
constexpr KeyPair KEYPAD_OPERATORS[] = {
    {Qt::Key_Asterisk, KeyCode::NUMPAD_MULTIPLY}, {Qt::Key_Plus, KeyCode::NUMPAD_ADD},
    {Qt::Key_Minus, KeyCode::NUMPAD_SUBTRACT},    {Qt::Key_Period, KeyCode::NUMPAD_DECIMAL},
    {Qt::Key_Comma, KeyCode::NUMPAD_DECIMAL},     {Qt::Key_Slash, KeyCode::NUMPAD_DIVIDE},
};

/// What the system makes of the keypad's digits 0 to 9 while Shift is held.
constexpr Qt::Key SHIFTED_KEYPAD[] = {Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left,
                                      Qt::Key_Clear,  Qt::Key_Right, Qt::Key_Home, Qt::Key_Up,       Qt::Key_PageUp};

/// The row 1 to 0 is known by position, since every layout puts other signs above its digits.
constexpr quint32 SCAN_CODE_OF_1 = 10;
constexpr quint32 SCAN_CODE_OF_0 = 19;

int lookUp(std::span<const KeyPair> table, int key)
{
    const auto found = std::ranges::find(table, key, &KeyPair::key);
    return found == table.end() ? KeyCode::NONE : found->code;
}

int keypadCodeOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return KeyCode::NUMPAD_0 + (key - Qt::Key_0);
    // The place in the table is the digit: with Shift held, the keypad's 7 arrives as Home, found
    // at index 7, and gives NUMPAD_0 + 7. Without Shift, Home is no digit; the search below gives
    // NONE and `keyCodeOf` finds it among the named keys.
    const auto shifted = std::ranges::find(SHIFTED_KEYPAD, key);
    if (event.modifiers().testFlag(Qt::ShiftModifier) && shifted != std::end(SHIFTED_KEYPAD))
        return KeyCode::NUMPAD_0 + static_cast<int>(shifted - SHIFTED_KEYPAD);
    return lookUp(KEYPAD_OPERATORS, key);
}

int keyCodeOf(const QKeyEvent& event)
{
    const int key = event.key();
    if (const int code = event.modifiers().testFlag(Qt::KeypadModifier) ? keypadCodeOf(event) : KeyCode::NONE)
        return code;
    if (const int code = lookUp(NAMED_KEYS, key))
        return code;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return KeyCode::F1 + (key - Qt::Key_F1);
    // The row runs from 1 to 9 and ends with 0, hence the remainder: scan code 10 gives (0 + 1) %
    // 10 = 1, and 19 gives (9 + 1) % 10 = 0.
    if (const quint32 scanCode = event.nativeScanCode(); scanCode >= SCAN_CODE_OF_1 && scanCode <= SCAN_CODE_OF_0)
        return KeyCode::NUMBER_0 + static_cast<int>(scanCode - SCAN_CODE_OF_1 + 1) % 10;
    // Qt numbers printable keys by their character, letters in upper case: `Qt::Key_A` is 65, with
    // or without Shift.
    return KeyCode::ofCharacter(static_cast<char32_t>(key));
}

} // namespace

Modifiers modifiersOf(const QInputEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier)};
}

KeyStroke keyStrokeOf(const QKeyEvent& event)
{
    const QString text = event.text();
    // Keys that produce no text, such as the arrows, have the character 0.
    KeyStroke stroke{keyCodeOf(event), text.isEmpty() ? 0 : text.front().unicode(), text.toStdString(),
                     modifiersOf(event)};
    // Window systems disagree on whether a modifier key counts as held in its own press and release.
    const bool down = event.type() == QEvent::KeyPress;
    if (stroke.keyCode == KeyCode::SHIFT)
        stroke.held.shift = down;
    else if (stroke.keyCode == KeyCode::CONTROL)
        stroke.held.ctrl = down;
    else if (stroke.keyCode == KeyCode::ALTERNATE)
        stroke.held.alt = down;
    return stroke;
}

} // namespace velmora
