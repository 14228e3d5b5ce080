/*
 * Compiles a pattern of characters and ranges into rules, then admits a character as it is or,
 * failing that, in its other ASCII case. With "A-Z", a typed "b" is admitted as "B".
 */
#include "platform/text/Restriction.h"

#include "platform/text/Unicode.h"

namespace velmora {

namespace {

char32_t takeCharacter(std::u32string_view& pattern)
{
    // A backslash makes the next character literal, even "^" or "-"; at the very end it stands for
    // itself. The pattern must not be empty.
    if (pattern.front() == U'\\' && pattern.size() > 1)
        pattern.remove_prefix(1);
    const char32_t character = pattern.front();
    pattern.remove_prefix(1);
    return character;
}

char32_t otherCase(char32_t character)
{
    constexpr char32_t caseBit = U'a' - U'A';
    const char32_t lower = character | caseBit;
    return lower >= U'a' && lower <= U'z' ? character ^ caseBit : character;
}

} // namespace

Restriction::Restriction(std::string_view pattern) : allowsUnlisted_(pattern.starts_with('^'))
{
    const std::u32string characters = decodeUtf8(pattern);
    bool allowing = true;
    for (std::u32string_view rest = characters; !rest.empty();) {
        if (rest.front() == U'^') {
            // Each "^" switches between allowing and refusing for the rules after it.
            allowing = !allowing;
            rest.remove_prefix(1);
            continue;
        }
        const char32_t first = takeCharacter(rest);
        char32_t last = first;
        // A "-" with nothing after it is no range and becomes a character of its own.
        if (rest.size() > 1 && rest.front() == U'-') {
            rest.remove_prefix(1);
            last = takeCharacter(rest);
        }
        rules_.push_back({first, last, allowing});
    }
}

std::optional<char32_t> Restriction::admit(char32_t character) const
{
    for (const char32_t candidate : {character, otherCase(character)}) {
        if (allows(candidate))
            return candidate;
    }
    return std::nullopt;
}

bool Restriction::allows(char32_t character) const
{
    // The last matching rule decides: "a-z^q" allows "p" but not "q".
    bool allowed = allowsUnlisted_;
    for (const Rule& rule : rules_) {
        if (character >= rule.first && character <= rule.last)
            allowed = rule.allows;
    }
    return allowed;
}

} // namespace velmora
