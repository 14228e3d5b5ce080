#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace velmora {

/// Stirs numbers into a 64-bit fingerprint, thoroughly enough for equal fingerprints to stand for equal content.
template <class... Numbers>
void mixInto(std::uint64_t& print, Numbers... numbers)
{
    const auto mix = [&print](auto number) {
        if constexpr (std::is_same_v<decltype(number), double>)
            print ^= std::bit_cast<std::uint64_t>(number);
        else
            print ^= static_cast<std::uint64_t>(number);
        print += 0x9E3779B97F4A7C15;
        print = (print ^ print >> 30) * 0xBF58476D1CE4E5B9;
        print = (print ^ print >> 27) * 0x94D049BB133111EB;
        print ^= print >> 31;
    };
    (mix(numbers), ...);
}

} // namespace velmora
