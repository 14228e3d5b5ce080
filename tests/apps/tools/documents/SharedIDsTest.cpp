/*
 * Builds a document of two elements, gives the second record the ID of the first in the saved XML,
 * and opens the result through the open dialog, once for each of the two tools. The helpers depend
 * on their order: elements are placed, the document is built from them and altered, and then it is
 * opened over whatever the workspace holds by then. With the history children dropped, the open
 * must succeed with distinct IDs. With the history kept, it must end in an alert and leave the
 * workspace as it was.
 */
#include "apps/appKit/App_Element.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/utils/FileUtil.h"
#include "platform/files/File.h"
#include "tests/apps/tools/corvano/CorvanoFixture.h"
#include "tests/apps/tools/documents/DocumentsFixture.h"

#include <gmock/gmock.h>
#include <set>

// Two element records of one ID: every element is built with an ID of its own, so only a history that names the
// shared ID cannot be read.

namespace velmora {
namespace {

template <class ToolTest>
class SharedIDs : public DocumentRoadTest<ToolTest> {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        if constexpr (std::is_same_v<ToolTest, PavitoTest>)
            this->choose(0);
    }

    /// Two elements on the workspace, each recorded.
    void placeTwo()
    {
        // The two fixtures take different arguments to dragOut, so the choice is made at compile
        // time and the branch that does not fit is never instantiated.
        if constexpr (std::is_same_v<ToolTest, PavitoTest>) {
            this->dragOut(0, 3, 3);
            this->dragOut(0, 6, 3);
        } else {
            this->dragOut(5, {500, 300});
            this->dragOut(100, {800, 450});
        }
        ASSERT_EQ(elementIDs().size(), 2u);
    }

    /// A third, so that an open is told from the work it replaces.
    void placeOneMore()
    {
        if constexpr (std::is_same_v<ToolTest, PavitoTest>)
            this->dragOut(0, 9, 3);
        else
            this->dragOut(25, {650, 600});
        ASSERT_EQ(elementIDs().size(), 3u);
    }

    // The order is that of the objects on the stage, so comparing two results also compares order.
    static std::vector<unsigned> elementIDs()
    {
        std::vector<unsigned> ids;
        for (const Ref<DisplayObject>& object : App::appTarget()->getAllHalvexObjectsOnStage())
            ids.push_back(as<App_Element>(object)->ID());
        return ids;
    }

    /// The present work as saved, with its second element record given the first one's ID.
    static XML savedWithOneIDTwice()
    {
        XML document = App::appTarget()->appHistory()->buildDocument();
        XML& table = childNamed(document, "elementsArray");
        EXPECT_GE(table.children.size(), 2u);
        // Only the record changes: IDs 7 and 8 become 7 and 7, while the history children stay as
        // they were built.
        childNamed(table.children.at(1), "ID").text = childNamed(table.children.at(0), "ID").text;
        return document;
    }

    // Looks at direct children only and gives the first match, by reference, so that an assignment
    // to it alters the document itself. The child must exist.
    static XML& childNamed(XML& element, std::string_view name)
    {
        const auto found = std::ranges::find(element.children, name, &XML::name);
        EXPECT_NE(found, element.children.end()) << name;
        return *found;
    }

    // Removes every direct child of that name; finding none is no error. References to children of
    // this element may dangle afterwards.
    static void dropChild(XML& element, std::string_view name)
    {
        std::erase_if(element.children, [&](const XML& child) { return child.name == name; });
    }

    /// Chooses the document in the open dialog, going on past the question; the alert, if it was refused.
    Ref<AlertDialog> open(const XML& document)
    {
        // The extension comes from the root element's name, so each tool is offered a file of its
        // own kind.
        const std::string name = "shared." + FileUtil::lowerCase(document.name);
        EXPECT_TRUE(XMLUtilMobile::documentsDir().createDirectory());
        EXPECT_TRUE(XMLUtilMobile::documentsDir().resolvePath(name).writeText(document.toXMLString()));
        const Ref<FileDialogBox1> dialog = this->showOpenDialog();
        if (!dialog)
            return nullptr;
        this->click(this->findNamed(name, dialog));
        return this->letTheLoadEnd(30s);
    }
};

using Tools = testing::Types<PavitoTest, CorvanoTest>;
TYPED_TEST_SUITE(SharedIDs, Tools);

TYPED_TEST(SharedIDs, ADocumentWhoseHistoryNamesNoSharedIDOpensWithAnIDForEachElement)
{
    this->placeTwo();
    XML document = this->savedWithOneIDTwice();
    this->dropChild(document, "stateArray");
    this->dropChild(document, "undoRedoStepNumber");
    // Placed after the document was built, so the file holds two records while the workspace holds
    // three.
    this->placeOneMore();

    EXPECT_FALSE(this->open(document)) << "refused";
    const std::vector<unsigned> ids = this->elementIDs();
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(std::set<unsigned>(ids.begin(), ids.end()).size(), ids.size()) << "two elements of one ID";
}

TYPED_TEST(SharedIDs, ADocumentWhoseHistoryNamesASharedIDIsRefusedWithItsCauseOnTheLastLine)
{
    this->placeTwo();
    XML document = this->savedWithOneIDTwice();
    const std::string shared = this->childNamed(this->childNamed(document, "elementsArray").children.at(0), "ID").text;
    const std::vector<unsigned> before = this->elementIDs();

    const Ref<AlertDialog> alert = this->open(document);
    ASSERT_TRUE(alert) << "opened";
    const std::string text = this->template find<TextField1>(alert)->text();
    EXPECT_THAT(text, testing::HasSubstr("XML Format is incorrect."));
    // With no line break in the text, rfind gives npos, and adding 1 wraps to 0, so the whole text
    // is compared.
    EXPECT_THAT(text.substr(text.rfind('\n') + 1),
                testing::StartsWith("Two elements of the document have the ID " + shared + ", and its history cannot"));
    this->click(this->template find<Button1>(alert));
    this->advance(1s);
    EXPECT_EQ(this->elementIDs(), before) << "the work was touched";
}

} // namespace
} // namespace velmora
