#include "platform/system/DesktopLanguage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ranges>

namespace velmora {

namespace {

/// In the order that they take over one another: the first that is set and not empty holds.
constexpr std::array LOCALE_VARIABLES{"LC_ALL", "LC_MESSAGES", "LANG"};

std::string_view localeName(const DesktopLanguage::Environment& environment)
{
    for (const char* variable : LOCALE_VARIABLES) {
        const char* value = environment(variable);
        if (value && *value)
            return value;
    }
    return "C";
}

/// The plain locale speaks no language but the program's own, and leaves the desktop's list unread.
bool isPlainLocale(std::string_view locale)
{
    return locale == "C" || locale == "POSIX";
}

/// "fr" of "fr_CA.UTF-8@euro", in lower case.
std::string languageOf(std::string_view locale)
{
    std::string language(locale.substr(0, locale.find_first_of("_.@")));
    std::ranges::transform(language, language.begin(), [](unsigned char c) { return std::tolower(c); });
    return language;
}

bool isOffered(std::span<const std::string_view> offered, const std::string& language)
{
    return std::ranges::find(offered, language) != offered.end();
}

} // namespace

std::string DesktopLanguage::choose(std::span<const std::string_view> offered, const Environment& environment)
{
    if (offered.empty())
        return {};
    const std::string_view locale = localeName(environment);
    if (isPlainLocale(locale))
        return std::string(offered.front());
    const char* list = environment("LANGUAGE");
    for (const auto part : std::string_view(list ? list : "") | std::views::split(':')) {
        const std::string_view entry(part.begin(), part.end());
        // The plain locale in the list asks for the program's own texts, whatever follows it.
        if (isPlainLocale(entry))
            return std::string(offered.front());
        const std::string language = languageOf(entry);
        if (isOffered(offered, language))
            return language;
    }
    const std::string language = languageOf(locale);
    return isOffered(offered, language) ? language : std::string(offered.front());
}

std::string DesktopLanguage::choose(std::span<const std::string_view> offered)
{
    return choose(offered, [](const char* variable) { return std::getenv(variable); });
}

} // namespace velmora
