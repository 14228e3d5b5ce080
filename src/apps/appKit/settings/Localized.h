#pragma once

#include <string>

namespace velmora {

/// The values of the `localizationIndex` setting.
inline constexpr int ENGLISH = 0;
inline constexpr int FRENCH = 1;

/// Something that exists once for each language.
template <class T>
struct Localized {
    T english;
    T french;

    const T& operator[](int localizationIndex) const { return localizationIndex == FRENCH ? french : english; }
    bool operator==(const Localized&) const = default;
};

using TextPair = Localized<std::string>;

} // namespace velmora
