/*
 * Tests the overlap warning dialog by itself, in a small test application instead of the whole
 * tool. One dialog is shown several times without being closed, so each call has to clear away
 * what the one before put up.
 */
#include "apps/tools/corvano/selection/Corvano_OverlapWarningDialog.h"
#include "core/display/icons/CurrencyOverlapIcon.h"
#include "core/text/TextField1.h"
#include "tests/support/KitTestApp.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

class OverlapWarning : public StageTest {
protected:
    void SetUp() override
    {
        app_ = make<KitTestApp>();
        app_->start(*this);
        dialog_ = DisplayObject1::create<Corvano_OverlapWarningDialog>(nullptr, {{"appTarget", app_}});
        app_->addToDialogArea(dialog_);
    }

    Ref<KitTestApp> app_;
    Ref<Corvano_OverlapWarningDialog> dialog_;
};

TEST_F(OverlapWarning, ARelaxShowsOnlyTheLatestRulesAndARefusalClosesOnAClickOutside)
{
    dialog_->showOverlapWarning(false, OverlapRule::None);
    // Called again while the first warning still shows. Two icons must be left in all; four would
    // mean that the old pair had stayed.
    dialog_->showOverlapWarning(false, OverlapRule::Some);
    ASSERT_TRUE(dialog_->firstIcon());
    EXPECT_EQ(dialog_->firstIcon()->overlapAllowed(), "some");
    EXPECT_EQ(dialog_->secondIcon()->overlapAllowed(), "all");
    EXPECT_EQ(findAll<CurrencyOverlapIcon>().size(), 2U);
    EXPECT_EQ(dialog_->messageTextField()->text(), "");
    EXPECT_FALSE(dialog_->closeOnClickOutside());
    EXPECT_LT(dialog_->topText()->y() + dialog_->topText()->height(), dialog_->firstIcon()->y());
    EXPECT_LT(dialog_->secondIcon()->y(), dialog_->bottomText()->y());
    // A picture is saved only when this variable names a folder, so an ordinary run writes none.
    if (const char* folder = std::getenv("VELMORA_SHEETS"))
        savePng(std::string(folder) + "/overlap-warning.png");

    dialog_->showOverlapWarning(true);
    EXPECT_FALSE(dialog_->firstIcon());
    EXPECT_TRUE(findAll<CurrencyOverlapIcon>().empty());
    EXPECT_NE(dialog_->messageTextField()->text().find("cannot be changed"), std::string::npos);
    EXPECT_TRUE(dialog_->closeOnClickOutside());
    EXPECT_TRUE(dialog_->visible());
}

} // namespace
} // namespace velmora
