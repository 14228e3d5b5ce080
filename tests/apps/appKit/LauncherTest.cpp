/*
 * Passes argument lists to two static functions of Launcher and checks what comes back.
 * answerOptions either gives a status to stop with or lets the start go on, and startParameters
 * turns arguments and a desktop language into a Record. The first is reached through answer(),
 * which catches both streams as text so that status and output can be checked together. The tests
 * share only the constant TOOL, so their order does not matter.
 */
#include "apps/appKit/root/Launcher.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora {
namespace {

const ToolIdentity TOOL{"pavito", "Pavito", "2.1.0"};

/// What the launcher answered to its options: the status it stops with, if it stops, and what it wrote.
struct Answer {
    std::optional<int> status;
    std::string out;
    std::string errors;
};

Answer answer(std::vector<const char*> arguments)
{
    std::ostringstream out;
    std::ostringstream errors;
    const std::optional<int> status = Launcher::answerOptions(arguments, TOOL, out, errors);
    return {status, out.str(), errors.str()};
}

TEST(LauncherTest, AnswersHelpAndVersionAndRefusesUnknownOptions)
{
    const Answer help = answer({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: pavito")) << help.out;
    EXPECT_NE(help.out.find("--openFilePath="), std::string::npos);

    // A file name in front does not keep a later option from being answered.
    const Answer version = answer({"lesson.pavito", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Pavito 2.1.0\n");

    // The last one is a known option without its "=value" part, and it is refused just like an
    // unknown one.
    for (const char* wrong : {"--frobnicate", "-x", "--openFilePath"}) {
        const Answer refused = answer({wrong});
        // A missing status counts as 0 here, so a launcher that simply went on would fail this
        // check too.
        EXPECT_NE(refused.status.value_or(0), 0) << wrong;
        EXPECT_TRUE(refused.out.empty()) << wrong;
        EXPECT_NE(refused.errors.find(wrong), std::string::npos) << refused.errors;
        EXPECT_NE(refused.errors.find("Usage: pavito"), std::string::npos) << wrong;
    }
}

TEST(LauncherTest, StartsWithTheStartParametersAndTheFirstFileNamed)
{
    EXPECT_EQ(answer({"--openFilePath=http://127.0.0.1/a.xml", "--languageFromSWFPlayer=fr"}).status, std::nullopt);
    EXPECT_EQ(answer({"one.pavito", "two.pavito"}).status, std::nullopt);

    const std::vector<const char*> options{"--openFilePath=http://127.0.0.1/a.xml", "--languageFromSWFPlayer=fr"};
    const Record parameters = Launcher::startParameters(options, "en");
    EXPECT_EQ(parameters["openFilePath"].text(), "http://127.0.0.1/a.xml");
    EXPECT_EQ(parameters["languageFromSWFPlayer"].text(), "fr");

    const std::vector<const char*> files{"one.pavito", "two.pavito"};
    const std::string named = Launcher::startParameters(files, "en")["openFilePath"].text();
    EXPECT_TRUE(named.starts_with('/') && named.ends_with("/one.pavito")) << named << ": made absolute";
    // Without a file the parameter is absent, which is not the same as an empty text.
    EXPECT_TRUE(Launcher::startParameters(std::vector<const char*>{}, "en")["openFilePath"].isAbsent());
}

TEST(LauncherTest, SpeaksTheDesktopsLanguageUnlessTheOptionGivesOne)
{
    struct Start {
        std::vector<const char*> arguments;
        const char* desktopLanguage;
        const char* language;
    };
    // An option wins even when its value is empty: "--languageFromSWFPlayer=" on a desktop in "fr"
    // gives "" and not "fr".
    const Start starts[] = {
        {{}, "fr", "fr"},
        {{"one.pavito"}, "fr", "fr"},
        {{}, "en", "en"},
        {{"--languageFromSWFPlayer=en"}, "fr", "en"},
        {{"--languageFromSWFPlayer="}, "fr", ""},
        {{"--languageFromSWFPlayer=fr"}, "en", "fr"},
    };
    for (const Start& start : starts)
        EXPECT_EQ(Launcher::startParameters(start.arguments, start.desktopLanguage)["languageFromSWFPlayer"].text(),
                  start.language)
            << (start.arguments.empty() ? "no option" : start.arguments.front()) << " on a desktop in "
            << start.desktopLanguage;
}

} // namespace
} // namespace velmora
