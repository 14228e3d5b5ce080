#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "platform/testing/AsyncWork.h"
#include "platform/xml/XmlCharacters.h"
#include "tests/apps/tools/documents/DocumentsFixture.h"

// A document written by another program may hold what is no UTF-8; what this program saves of it is well-formed.

namespace velmora {
namespace {

constexpr std::string_view MARK = "TEXT-OF-ANOTHER-PROGRAM";

class WellFormedSaves : public DocumentsTest {
protected:
    static File documents() { return XMLUtilMobile::documentsDir(); }

    /// Drops the text on the window, as the file manager hands a document over, and lets the load end.
    void drop(const std::string& text)
    {
        const File file = documents().resolvePath("from elsewhere.pavito");
        ASSERT_TRUE(documents().createDirectory() && file.writeText(text));
        ASSERT_TRUE(dropFiles({600, 400}, {file.nativePath()}));
        // The work on the workspace would be lost, so the program asks first.
        ASSERT_TRUE(goOnPastTheQuestion(10s));
        ASSERT_FALSE(letTheLoadEnd(30s)) << "the document was refused";
    }
};

TEST_F(WellFormedSaves, WhatIsNoCharacterOfXmlIsSavedAsTheReplacementCharacter)
{
    choose(0);
    placePicture();
    XML document = app->appHistory()->buildDocument();
    const auto files = std::ranges::find(document.children, "imageFileCatalog", &XML::name);
    ASSERT_TRUE(files != document.children.end() && files->hasComplexContent());
    std::vector<XML>& fileRecord = files->children.at(0).children;
    const auto name = std::ranges::find(fileRecord, "filename", &XML::name);
    ASSERT_TRUE(name != fileRecord.end());
    name->text = "___CDATA" + std::string(MARK);
    std::string text = document.toXMLString();
    text.replace(text.find(MARK), MARK.size(), "caf\xE9 &#x110000; \xED\xA0\x80 &#1; ok");

    drop(text);
    const std::string saved = save("again.pavito");
    ASSERT_FALSE(saved.empty()) << "nothing was saved";
    EXPECT_TRUE(XmlCharacters::areAllowed(saved)) << "the save is not well-formed UTF-8";
    const std::string R(XmlCharacters::REPLACEMENT);
    EXPECT_NE(saved.find("caf" + R + " " + R + " " + R + R + R + " " + R + " ok"), std::string::npos);
}

} // namespace
} // namespace velmora
