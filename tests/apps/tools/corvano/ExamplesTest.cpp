/*
 * Builds each example by dragging money out and then either writes it to its file or checks the
 * stored file against it. The place method notes the values on the workspace after each drag, and
 * keepOrCompare must come last, since it restarts the tool to load the file.
 */
#include "apps/appKit/panels/App_StatusArea.h"
#include "platform/xml/XML.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"

#include <fstream>
#include <sstream>

namespace velmora {
namespace {

/// The example documents that come with the tool. Each is made by the tool itself, as a user would make it, and
/// saved with the text that the tool's save writes. With VELMORA_WRITE_EXAMPLES set, the files are written anew.
class CorvanoExamples : public CorvanoTest {
protected:
    static std::string pathOf(const std::string& name)
    {
        return std::string(VELMORA_SOURCE_DIR) + "/includedFiles/corvano/" + name + ".corvano";
    }

    void keepOrCompare(const std::string& name)
    {
        const std::string text = tool()->appHistory()->buildDocument().toXMLString();
        // Being set is enough, whatever the value. The file is then written and nothing is
        // compared.
        if (std::getenv("VELMORA_WRITE_EXAMPLES")) {
            std::ofstream(pathOf(name)) << text;
            return;
        }
        std::ifstream file(pathOf(name));
        ASSERT_TRUE(file) << name << " is missing";
        std::stringstream stored;
        stored << file.rdbuf();
        const auto document = XML::parse(stored.str());
        ASSERT_TRUE(document) << name << " does not parse";
        // The restart empties the workspace, so the values read below come from the file alone.
        startTool();
        tool()->loadHandler(*document);
        advanceUntil([this] { return !tool()->loadInProgress() && !tool()->statusArea()->visible(); });
        advance(1s);
        std::vector<unsigned> loaded;
        for (const auto& currency : workspace()->currencies())
            loaded.push_back(currency->valueInCents());
        EXPECT_EQ(loaded, made_) << name;
        saveShot("example-" + name);
    }

    void place(unsigned value, Spot at)
    {
        dragOut(value, at);
        // The list is rebuilt from the whole workspace, so a drag that brings several copies is
        // counted in full and the order matches the one read after loading.
        made_.clear();
        for (const auto& currency : workspace()->currencies())
            made_.push_back(currency->valueInCents());
    }

    std::vector<unsigned> made_;
};

TEST_F(CorvanoExamples, MakingChange)
{
    settings()->setShowCurrencyLabels(true);
    place(500, {520, 180});
    place(100, {560, 420});
    place(25, {680, 420});
    place(10, {780, 420});
    keepOrCompare("MakingChange");
}

TEST_F(CorvanoExamples, EqualAmounts)
{
    settings()->setShowCurrencyLabels(true);
    settings()->changeValueDisplay(50);
    advance(1s);
    place(100, {480, 200});
    // Each row comes to a dollar: one coin of 100, two of 50 and ten of 10.
    settings()->setMultiplier(2);
    place(50, {480, 330});
    settings()->setMultiplier(10);
    place(10, {480, 460});
    // The multiplier goes back to one before the document is built.
    settings()->setMultiplier(1);
    keepOrCompare("EqualAmounts");
}

TEST_F(CorvanoExamples, ShoppingTotal)
{
    settings()->setShowCurrencyLabels(true);
    settings()->setCurrencyLabelType(CurrencyLabelType::Dollars);
    place(2000, {480, 180});
    place(500, {780, 180});
    place(200, {480, 420});
    place(25, {620, 420});
    place(10, {740, 420});
    // The pictures may overlap, the labels must stay readable.
    settings()->setOverlapAllowed(OverlapRule::Some);
    keepOrCompare("ShoppingTotal");
}

} // namespace
} // namespace velmora
