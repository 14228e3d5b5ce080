/*
 * Runs one short session on a tablet and on a phone screen: two tiles come out, one goes back
 * through undo, and the settings are opened. SetUp starts the application from the parameter's
 * options, so the test body is the same for both devices.
 */
#include "tests/apps/tools/pavito/PavitoFixture.h"

#include "apps/appKit/buttons/App_Button1.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/pavito/dialogs/Pavito_SettingsTabbedDialog.h"
#include "apps/tools/pavito/dialogs/Pavito_ShapeButtonArray1.h"

namespace velmora {
namespace {

struct Device {
    const char* name;
    TestStageOptions options;
};

const Device DEVICES[] = {
    {"tablet", {.width = 1280, .height = 800, .screen = Screen::androidTablet()}},
    {"phone", {.width = 800, .height = 400, .screen = {160, 800, 400, 1, DeviceKind::android, "en", "Android"}}},
};

class PavitoDevicesTest : public PavitoTest, public testing::WithParamInterface<Device> {
protected:
    void SetUp() override { startPavito(GetParam().options); }
};

TEST_P(PavitoDevicesTest, TilesComeOutAndGoBackAndTheSettingsBuildOnceReady)
{
    choose(0);
    ASSERT_TRUE(app->selectionPanel()->isOpen());
    dragOut(0, 1, 1);
    dragOut(2, 3, 2);
    ASSERT_EQ(tiles().size(), 2u);
    // The device's name is part of the file name, so the two runs do not overwrite each other's
    // picture.
    savePng(::testing::TempDir() + "/pavito-" + GetParam().name + ".png");
    undo();
    EXPECT_EQ(tiles().size(), 1u);

    click(app->halvexButtonBarPanel()->settingsButton());
    advance(500ms);
    // The pointer is asserted before use, so a dialog of another kind ends the test here.
    const auto dialog = as<Pavito_SettingsTabbedDialog>(app->settingsDialog());
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->shapePicker());
    EXPECT_EQ(dialog->shapePicker()->currentSelectionColumn(), 0);
    EXPECT_TRUE(dialog->displayFolder());
    savePng(::testing::TempDir() + "/pavito-" + GetParam().name + "-settings.png");
}

// GoogleTest builds the test names from these strings, so a device's name must be unique and hold
// no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Devices, PavitoDevicesTest, testing::ValuesIn(DEVICES),
                         [](const testing::TestParamInfo<Device>& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmora
