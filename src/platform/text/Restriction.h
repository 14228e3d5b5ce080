#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

/// The characters that a user may enter, written as characters and ranges ("0-9.\\-"). A "^" switches between
/// allowing and refusing what follows, and at the very start allows everything else; a backslash takes the next
/// character literally, as does a "-" with nothing on one side.
class Restriction {
public:
    explicit Restriction(std::string_view pattern);

    /// The character as it may be entered: itself, its other case when only that is allowed, or nothing.
    std::optional<char32_t> admit(char32_t character) const;

private:
    /// A range of characters that is allowed or refused.
    struct Rule {
        char32_t first;
        char32_t last;
        bool allows;
    };

    bool allows(char32_t character) const;

    std::vector<Rule> rules_;
    bool allowsUnlisted_ = false;
};

} // namespace velmora
