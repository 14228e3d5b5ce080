/*
 * Opens the real picture dialog in one language after another and compares the texts that it
 * shows. Each round opens a dialog, finds it among those shown, reads its labels and cancels it
 * before the next.
 */
#include "platform/files/PictureChooser.h"

#include "platform/testing/ShownFileDialog.h"
#include "platform/testing/TestServices.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

std::vector<std::string> textsOf(const ShownFileDialog& dialog)
{
    // The order matters: the expected lists below match it position by position.
    return {dialog.title, dialog.lookIn, dialog.fileName, dialog.fileType, dialog.accept, dialog.reject};
}

TEST(PictureChooserTest, TheRealChooserSpeaksTheLanguageItIsAskedForAlsoAfterASwitch)
{
    TestServices::instance();
    PictureChooser::replace(nullptr);
    const auto receiver = make<Object>();
    // French comes twice, so a text that sticks after the first switch shows up on the way back.
    for (const std::string language : {"fr", "en", "fr"}) {
        ASSERT_TRUE(PictureChooser::current().open(
            {.filter = {"Images", "*.png"}, .onAnswer = {receiver, [] {}}, .language = language}));
        const std::optional<ShownFileDialog> shown = ShownFileDialog::find();
        ASSERT_TRUE(shown) << language;
        if (language == "fr")
            EXPECT_THAT(textsOf(*shown), ElementsAre("Ouvrir", "Voir dans :", "&Nom de fichier :", "Fichiers de type :",
                                                     "&Ouvrir", "Annuler"));
        else
            EXPECT_THAT(textsOf(*shown),
                        ElementsAre("Open", "Look in:", "File &name:", "Files of type:", "&Open", "Cancel"));
        // A dialog left open would stand in the way of the next round's open.
        ShownFileDialog::cancel();
    }
}

} // namespace
} // namespace velmora
