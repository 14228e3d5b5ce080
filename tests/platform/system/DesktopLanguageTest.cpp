#include "platform/system/DesktopLanguage.h"

#include <gtest/gtest.h>

#include <map>

namespace velmora {
namespace {

constexpr std::array<std::string_view, 2> OFFERED{"en", "fr"};

struct Desktop {
    std::map<std::string, std::string> variables;
    const char* expected;
};

std::string chosenOn(const Desktop& desktop)
{
    return DesktopLanguage::choose(OFFERED, [&](const char* name) -> const char* {
        const auto found = desktop.variables.find(name);
        return found == desktop.variables.end() ? nullptr : found->second.c_str();
    });
}

TEST(DesktopLanguageTest, SpeaksTheLanguageOfTheDesktopWhereTheProgramHasIt)
{
    const Desktop desktops[] = {
        {{}, "en"},
        {{{"LANG", "fr_CA.UTF-8"}}, "fr"},
        {{{"LANG", "fr_FR@euro"}}, "fr"},
        {{{"LANG", "FR_ca"}}, "fr"},
        {{{"LANG", "en_CA.UTF-8"}}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "en"},
        // LC_ALL over LC_MESSAGES over LANG, an empty one standing for none.
        {{{"LC_ALL", "fr_CA.UTF-8"}, {"LANG", "en_CA.UTF-8"}}, "fr"},
        {{{"LC_ALL", "en_CA.UTF-8"}, {"LC_MESSAGES", "fr_CA.UTF-8"}}, "en"},
        {{{"LC_MESSAGES", "fr_CA.UTF-8"}, {"LANG", "en_CA.UTF-8"}}, "fr"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "fr_CA.UTF-8"}}, "fr"},
        // The desktop's list: its first language that the program has, the locale's where it has none of them.
        {{{"LANGUAGE", "fr_CA:en"}, {"LANG", "en_CA.UTF-8"}}, "fr"},
        {{{"LANGUAGE", "en_CA:fr"}, {"LANG", "fr_CA.UTF-8"}}, "en"},
        {{{"LANGUAGE", "de:es::fr"}, {"LANG", "en_CA.UTF-8"}}, "fr"},
        {{{"LANGUAGE", "de"}, {"LANG", "fr_CA.UTF-8"}}, "fr"},
        {{{"LANGUAGE", ""}, {"LANG", "fr_CA.UTF-8"}}, "fr"},
        {{{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}}, "fr"},
        // The plain locale in the list stands for the program's own language.
        {{{"LANGUAGE", "de:C:fr"}, {"LANG", "fr_CA.UTF-8"}}, "en"},
        {{{"LANGUAGE", "POSIX"}, {"LANG", "fr_CA.UTF-8"}}, "en"},
        {{{"LANGUAGE", "fr:C"}, {"LANG", "en_CA.UTF-8"}}, "fr"},
        // The plain locale keeps the program's own language, whatever the list says.
        {{{"LANGUAGE", "fr"}, {"LC_ALL", "C"}, {"LANG", "fr_CA.UTF-8"}}, "en"},
        {{{"LANGUAGE", "fr"}, {"LANG", "POSIX"}}, "en"},
        {{{"LANGUAGE", "fr"}}, "en"},
    };
    for (const Desktop& desktop : desktops) {
        std::string described;
        for (const auto& [name, value] : desktop.variables)
            described += name + "=" + value + " ";
        EXPECT_EQ(chosenOn(desktop), desktop.expected) << described;
    }
}

} // namespace
} // namespace velmora
