#pragma once

namespace velmora {

/// The codes of `KeyboardEvent::keyCode`. They name keys, not characters: Shift does not change them.
struct KeyCode {
    enum : int {
        NONE = 0,
        BACKSPACE = 8,
        TAB = 9,
        ENTER = 13,
        SHIFT = 16,
        CONTROL = 17,
        ALTERNATE = 18,
        CAPS_LOCK = 20,
        ESCAPE = 27,
        SPACE = 32,
        PAGE_UP = 33,
        PAGE_DOWN = 34,
        END = 35,
        HOME = 36,
        LEFT = 37,
        UP = 38,
        RIGHT = 39,
        DOWN = 40,
        INSERT = 45,
        DELETE = 46,
        // clang-format off
        NUMBER_0 = 48, NUMBER_1, NUMBER_2, NUMBER_3, NUMBER_4, NUMBER_5, NUMBER_6, NUMBER_7, NUMBER_8, NUMBER_9,
        A = 65, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
        NUMPAD_0 = 96, NUMPAD_1, NUMPAD_2, NUMPAD_3, NUMPAD_4, NUMPAD_5, NUMPAD_6, NUMPAD_7, NUMPAD_8, NUMPAD_9,
        F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
        // clang-format on
        NUMPAD_MULTIPLY = 106,
        NUMPAD_ADD = 107,
        NUMPAD_SUBTRACT = 109,
        NUMPAD_DECIMAL = 110,
        NUMPAD_DIVIDE = 111,
        SEMICOLON = 186,
        EQUAL = 187,
        COMMA = 188,
        MINUS = 189,
        PERIOD = 190,
        SLASH = 191,
        BACKQUOTE = 192,
        LEFTBRACKET = 219,
        BACKSLASH = 220,
        RIGHTBRACKET = 221,
        QUOTE = 222,
    };

    /// The key that types `character` on a US keyboard, with or without Shift; NONE when there is none.
    static int ofCharacter(char32_t character);
};

} // namespace velmora
