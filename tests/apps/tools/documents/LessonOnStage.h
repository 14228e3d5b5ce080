#pragma once

#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_StatusArea.h"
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
