/*
 * Finds the key for a character by trying letters, digits, shifted digits and then a table of the
 * other keys, so both characters of a key give one code.
 */
#include "platform/events/KeyCode.h"

#include <string_view>

namespace velmora {

int KeyCode::ofCharacter(char32_t character)
{
    // Lower case maps to the code of the capital: `c` is 2 past `a`, which gives 67.
    if (character >= U'a' && character <= U'z')
        return A + static_cast<int>(character - U'a');
    if ((character >= U'A' && character <= U'Z') || (character >= U'0' && character <= U'9'))
        return static_cast<int>(character);

    // The position in the text is the digit on the same key: `@` is at 2, which gives `NUMBER_2`,
    // 50.
    constexpr std::u32string_view shiftedDigits = U")!@#$%^&*(";
    if (const auto digit = shiftedDigits.find(character); digit != shiftedDigits.npos)
        return NUMBER_0 + static_cast<int>(digit);

    static constexpr struct {
        std::u32string_view characters;
        int code;
    } otherKeys[] = {{U" ", SPACE},       {U"\t", TAB},          {U"\r\n", ENTER},   {U"\b", BACKSPACE},
                     {U";:", SEMICOLON},  {U"=+", EQUAL},        {U",<", COMMA},     {U"-_", MINUS},
                     {U".>", PERIOD},     {U"/?", SLASH},        {U"`~", BACKQUOTE}, {U"[{", LEFTBRACKET},
                     {U"\\|", BACKSLASH}, {U"]}", RIGHTBRACKET}, {U"'\"", QUOTE}};
    for (const auto& key : otherKeys) {
        if (key.characters.find(character) != key.characters.npos)
            return key.code;
    }
    return NONE;
}

} // namespace velmora
