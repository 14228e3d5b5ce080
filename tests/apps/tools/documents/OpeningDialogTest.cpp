/*
 * Drops a file on the window while the opening dialog is up, once a readable lesson and once a
 * malformed one, and compares the history with what it should then hold. Both tests wait in
 * letItLoad before they check anything, since loading runs on as stage time advances.
 */
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "platform/files/File.h"
#include "platform/testing/AsyncWork.h"
#include "platform/xml/XML.h"
#include "tests/apps/tools/documents/DocumentsFixture.h"

namespace velmora {
namespace {

/// Documents that arrive while the tile tool still shows its opening dialog.
class DocumentAtTheOpeningDialog : public DocumentsTest {
protected:
    static std::string example()
    {
        return std::string(VELMORA_SOURCE_DIR) + "/includedFiles/Pavito/Growing Pattern.pavito";
    }

    // The alert that letTheLoadEnd returns is discarded, so each test searches the stage for one
    // itself.
    void letItLoad()
    {
        letTheLoadEnd(30s);
        // The drawer's first slide ends after the load.
        advance(5s);
    }
};

TEST_F(DocumentAtTheOpeningDialog, ADroppedDocumentKeepsItsHistory)
{
    const std::optional<XML> file = XML::parse(File(example()).readText().value_or(""));
    ASSERT_TRUE(file && file->child("stateArray"));
    const std::size_t states = file->child("stateArray")->children.size();
    // With three or more states, one undo still lands on a step after the first.
    ASSERT_GT(states, 2u);

    ASSERT_TRUE(dropFiles({600, 400}, {example()}));
    letItLoad();
    EXPECT_FALSE(findShown<AlertDialog>());
    EXPECT_FALSE(app->isOpeningDialogVisible());
    EXPECT_EQ(descriptions().size(), states);
    const std::size_t shown = tiles().size();
    ASSERT_GT(shown, 0u);
    undo();
    // Indices count from 0: five states open at index 4, and one undo leaves 3.
    EXPECT_EQ(app->appHistory()->currentHistoryIndex(), static_cast<int>(states) - 2);
    redo();
    EXPECT_EQ(tiles().size(), shown);
}

TEST_F(DocumentAtTheOpeningDialog, ARefusedDocumentLeavesTheHistoryAsItWas)
{
    const std::vector<std::string> before = descriptions();
    const File broken = File::documentsDirectory().resolvePath("broken.pavito");
    ASSERT_TRUE(File::documentsDirectory().createDirectory());
    // Neither element is closed, so the text is not well-formed XML.
    ASSERT_TRUE(broken.writeText("<Pavito><elementsArray>"));
    ASSERT_TRUE(dropFiles({600, 400}, {broken.nativePath()}));
    letItLoad();
    const Ref<AlertDialog> alert = findShown<AlertDialog>();
    ASSERT_TRUE(alert);
    click(find<Button1>(alert));
    advance(2s);
    EXPECT_EQ(descriptions(), before);
    EXPECT_TRUE(app->allowInteraction());
}

} // namespace
} // namespace velmora
