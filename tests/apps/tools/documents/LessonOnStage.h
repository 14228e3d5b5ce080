#pragma once

#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/tools/corvano/drawer/Corvano_CashDrawer.h"
#include "apps/tools/corvano/drawer/Corvano_Display.h"
#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/halvex/drawer/Halvex_Display.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_ButtonTitleAndIcon1.h"
#include "apps/tools/pavito/dialogs/Pavito_OpeningDialog.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/files/File.h"
#include "tests/support/StageTest.h"

namespace velmora {

/// Either program on the test stage, with the marks a teacher adds to a lesson: a picture and a stroke.
class LessonOnStage : public StageTest {
protected:
    static Ref<App> app() { return App::appTarget(); }

    /// Loading, or still laying the workspace out: the shields stay up while the drawer slides open.
    bool busy() const
    {
        return app()->loadInProgress() || isShown(app()->statusArea()) ||
               ImageCatalog::instance().currentlyReverting() || app()->areShieldsUp();
    }

    /// Starts a program in a window of that size as a user does, the tile tool's first colours chosen, and lets the
    /// start end.
    void startTool(void (*start)(), const TestStageOptions& window = {})
    {
        restart(window);
        start();
        ASSERT_TRUE(advanceUntil([] { return app() && !app()->buildingForFirstTime(); }, 20s));
        advance(2s);
        if (const auto tiles = as<Pavito>(app()); tiles && tiles->isOpeningDialogVisible()) {
            click(tiles->pavitoOpeningDialog()->choiceButtons().at(0));
            advance(1500ms);
        }
    }

    /// Places a picture of 120 by 80 pixels, half of it translucent, through the picture button and the photo chooser.
    void placePicture()
    {
        const File folder = File::documentsDirectory().resolvePath("../Pictures");
        ASSERT_TRUE(folder.createDirectory());
        const auto pixels = make<BitmapData>(120, 80, true, 0xFFFF8000);
        pixels->fillRect({0, 0, 60, 80}, 0xC00080FF);
        const File picture = folder.resolvePath("halves.png");
        ASSERT_TRUE(picture.writeBytes(PictureCodec::encodePng(*pixels)));
        click(app()->annotationButtonPanel()->imageButton());
        advance(300ms);
        ASSERT_TRUE(services().pictureChooser->isOpen());
        services().pictureChooser->choose({picture});
        ASSERT_TRUE(advanceUntil([this] { return !busy() && !ImageCatalog::instance().catalog().empty(); }, 20s));
        advance(1s);
    }

    /// The tiles, or the coins and notes, that the drawer holds to be dragged out.
    static std::vector<Ref<DisplayObject>> clonersOfTheDrawer()
    {
        std::vector<Ref<DisplayObject>> cloners;
        if (const auto money = as<Corvano>(app())) {
            for (const auto& currency :
                 money->cashDrawerPanel()->currencyDisplay()->cashDrawer()->currencyReferenceArray())
                if (currency)
                    cloners.push_back(currency);
            return cloners;
        }
        for (const Ref<Halvex_Element>& tile :
             as<Halvex>(app())->selectionPanel()->halvexDisplay()->cloneElementArray())
            cloners.push_back(tile);
        return cloners;
    }

    /// Draws one stroke with the pencil across the middle of the window.
    void drawAStroke()
    {
        click(app()->annotationButtonPanel()->drawButton());
        advance(500ms);
        const double width = stage()->stageWidth();
        const double height = stage()->stageHeight();
        drag(Point{0.45 * width, 0.4 * height}, Point{0.6 * width, 0.55 * height}, {}, 10);
        advance(500ms);
        click(app()->annotationButtonPanel()->drawButton());
        advance(500ms);
        ASSERT_FALSE(app()->annotationLayer()->isAnnotationEmpty()) << "the stroke was not drawn";
    }
};

} // namespace velmora
