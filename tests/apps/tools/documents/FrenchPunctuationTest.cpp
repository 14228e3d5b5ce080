#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/InputDialogBox1.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "tests/apps/tools/documents/DocumentsFixture.h"

#include <gmock/gmock.h>

// French puts a space inside « » and before : ; ! ?, and a wrapped line keeps the mark with its word.

namespace velmora {
namespace {

constexpr int FRENCH = 1;

struct Screen {
    int width;
    int height;
    double pixelRatio;
};

class FrenchPunctuation : public DocumentsTest, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override
    {
        TestStageOptions options{.width = GetParam().width, .height = GetParam().height};
        options.screen.pixelRatio = GetParam().pixelRatio;
        startPavito(options);
        choose(0);
        app->appSettings()->setLocalizationIndex(FRENCH);
        advance(500ms);
    }

    /// Types the address of a file that is not there into the address dialog; the alert that says so.
    Ref<AlertDialog> openMissing(const std::string& name)
    {
        key(KeyCode::O, {.shift = true, .ctrl = true});
        advance(1s);
        EXPECT_TRUE(findShown<InputDialogBox1>()) << "no address dialog";
        key(KeyCode::A, {.ctrl = true});
        type("file://" + XMLUtilMobile::documentsDir().resolvePath(name).nativePath());
        key(KeyCode::ENTER);
        goOnPastTheQuestion(2s);
        return letTheLoadEnd(30s);
    }
};

/// A line of the field that ends with an opening mark or begins with a closing one or a mark that a space precedes.
std::string splitLine(const TextField1& field)
{
    for (int line = 0; line < field.numLines(); ++line) {
        std::string text = field.getLineText(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        const bool endsOpen = text.ends_with("«") || text.ends_with("«\u00A0");
        const bool beginsClosed = text.starts_with("»") || text.starts_with("\u00A0") || text.starts_with(":") ||
                                  text.starts_with(";") || text.starts_with("!") || text.starts_with("?");
        if (endsOpen || beginsClosed)
            return text;
    }
    return "";
}

TEST_P(FrenchPunctuation, TheNameOfAMissingFileWrapsWithItsQuotationMarks)
{
    // Names of every length that brings the wrap near the marks, one of them right at each.
    for (int length = 1; length <= 40; ++length) {
        const std::string name = std::string(static_cast<std::size_t>(length), 'w') + ".pavito";
        SCOPED_TRACE(name);
        const Ref<AlertDialog> alert = openMissing(name);
        ASSERT_TRUE(alert);
        const Ref<TextField1> message = find<TextField1>(alert);
        ASSERT_TRUE(message);
        ASSERT_THAT(message->text(), testing::HasSubstr(name));
        EXPECT_EQ(splitLine(*message), "") << message->text();
        click(find<Button1>(alert));
        advance(1s);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FrenchPunctuation,
                         testing::Values(Screen{1366, 768, 1}, Screen{1366, 768, 2}, Screen{1024, 600, 1}));

} // namespace
} // namespace velmora
