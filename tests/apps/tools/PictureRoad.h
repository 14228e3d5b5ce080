#pragma once

#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/HistoryEntry.h"
#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_ButtonBarPanel.h"
#include "apps/appKit/panels/App_LanguageButtonPanel.h"
#include "apps/appKit/panels/App_RecycleArea.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/appKit/pictures/App_ImageControlContainer.h"
#include "apps/appKit/pictures/App_ImageLayer.h"
#include "apps/appKit/pictures/App_ImageResizingControl1.h"
#include "apps/appKit/selection/App_MultiSelect.h"
#include "apps/appKit/selection/App_MultiSelectObjectsArray.h"
#include "apps/appKit/settings/App_Settings.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/drawer/Halvex_Display.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "core/display/icons/RecycleBin1.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/events/ButtonEvent.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/dialogs/InputDialogBox1.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "core/ui/pictures/ImageContainer1.h"
#include "core/ui/pictures/ImageFileCatalog.h"
#include "core/ui/pictures/catalog/PictureCoding.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbResizing1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "core/utils/SystemUtil.h"
#include "platform/codec/Deflate.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "platform/system/BackgroundWorker.h"
#include "platform/testing/AsyncWork.h"
#include "platform/testing/TestStage.h"
#include "platform/testing/TestWindow.h"
#include "platform/text/TextField.h"
#include "tests/apps/appKit/pictures/WheelTurn.h"
#include "tests/apps/tools/ControlsInView.h"
#include "tests/apps/tools/DocumentRoad.h"
#include "tests/apps/tools/MultiplierOnResize.h"
#include "tests/support/HistoryDescriptions.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/PhotoLike.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gmock/gmock.h>
#include <map>
#include <regex>

namespace velmora {

/// What a user sees of one placed picture: its place, size, turn, pixels and place in the stack.
struct PictureLook {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotationAngle = 0;
    int fileID = -1;

    friend bool operator==(const PictureLook&, const PictureLook&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PictureLook& look)
    {
        return out << "{" << look.x << ", " << look.y << ", " << look.width << " x " << look.height << ", turned "
                   << look.rotationAngle << ", file " << look.fileID << "}";
    }
};

/// The pictures of a whole tool, as the user handles them: through the picture button and the chooser, the
/// overlay's frame, its copy button, the recycle bin, the undo and redo buttons and the in-app file dialogs.
/// `ToolTest` starts the tool; the tool's test says how its root is reached and how it adds one of its own objects.
template <class ToolTest>
class PictureRoad : public DocumentRoad<ToolTest> {
protected:
    using DocumentRoad<ToolTest>::root;
    using DocumentRoad<ToolTest>::startAgain;
    using DocumentRoad<ToolTest>::shownFileDialog;
    using DocumentRoad<ToolTest>::saveAs;
    using DocumentRoad<ToolTest>::openOrImport;

    using DocumentRoad<ToolTest>::addToolObject;
    using DocumentRoad<ToolTest>::toolObjectCount;
    /// Answers what the tool asks after a reset.
    virtual void afterReset() {}

    Ref<App_ImageLayer> layer() const { return root()->imageLayer(); }
    Ref<App_ImageControlContainer> overlay() const
    {
        return as<App_ImageControlContainer>(layer()->imageControlContainer());
    }
    Ref<App_ImageResizingControl1> frame() const { return as<App_ImageResizingControl1>(overlay()->frame()); }
    Ref<ImageContainer1> selected() const { return layer()->currentlySelectedImage(); }

    /// The pictures on the layer from the bottom up.
    std::vector<PictureLook> looks() const
    {
        std::vector<PictureLook> found;
        for (int index = 0; index < layer()->numChildren(); ++index) {
            const auto picture = as<ImageContainer1>(layer()->getChildAt(index));
            if (!picture || !picture->visible() || picture->ID() < 0)
                continue;
            found.push_back({round(picture->x() * 10) / 10, round(picture->y() * 10) / 10,
                             round(picture->drawWidth() * 10) / 10, round(picture->drawHeight() * 10) / 10,
                             picture->rotationAngle(), picture->imageFileID()});
        }
        return found;
    }

    /// The pictures and the tool's objects together, as the user sees them.
    struct Scene {
        std::vector<PictureLook> pictures;
        int toolObjects = 0;
        friend bool operator==(const Scene&, const Scene&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Scene& scene)
        {
            out << scene.toolObjects << " objects, pictures";
            for (const PictureLook& look : scene.pictures)
                out << " " << look;
            return out;
        }
    };
    Scene scene() const { return {looks(), toolObjectCount()}; }

    /// Grid values are kept to a thousandth of a cell, so a picture comes back within a few hundredths of a pixel.
    static bool near(const PictureLook& seen, const PictureLook& expected)
    {
        constexpr double TOLERANCE = 0.25;
        return std::abs(seen.x - expected.x) <= TOLERANCE && std::abs(seen.y - expected.y) <= TOLERANCE &&
               std::abs(seen.width - expected.width) <= TOLERANCE &&
               std::abs(seen.height - expected.height) <= TOLERANCE && seen.rotationAngle == expected.rotationAngle &&
               seen.fileID == expected.fileID;
    }

    static bool near(const Scene& seen, const Scene& expected)
    {
        if (seen.toolObjects != expected.toolObjects || seen.pictures.size() != expected.pictures.size())
            return false;
        for (std::size_t index = 0; index < seen.pictures.size(); ++index) {
            if (!near(seen.pictures[index], expected.pictures[index]))
                return false;
        }
        return true;
    }

    void expectScene(const Scene& expected, const std::string& when) const
    {
        const Scene seen = scene();
        EXPECT_TRUE(near(seen, expected)) << when << "\n   seen: " << seen << "\n wanted: " << expected;
    }

    File writeFile(const std::string& name, const Bytes& bytes)
    {
        const File folder = File::documentsDirectory();
        EXPECT_TRUE(folder.createDirectory());
        const File file = folder.resolvePath(name);
        EXPECT_TRUE(file.writeBytes(bytes));
        return file;
    }

    /// Red and blue halves, the lower quarter half-transparent green.
    static Ref<BitmapData> halves(int width, int height, bool transparent)
    {
        const auto pixels = make<BitmapData>(width, height, transparent, 0xFFFF0000);
        pixels->fillRect({width / 2.0, 0, width / 2.0, static_cast<double>(height)}, 0xFF0000FF);
        if (transparent)
            pixels->fillRect({0, height * 0.75, static_cast<double>(width), height * 0.25}, 0x8000FF00);
        return pixels;
    }

    File transparentPng() { return writeFile("drawing.png", PictureCodec::encodePng(*halves(300, 200, true))); }
    /// Twelve megapixels, as a phone takes them.
    File phoneJpeg() { return writeFile("phone.jpg", PictureCodec::encodeJpeg(*halves(4000, 3000, false))); }
    /// 24 by 16, blue and yellow halves.
    File smallGif()
    {
        static const Bytes gif{0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x18, 0x00, 0x10, 0x00, 0xf1, 0x00, 0x00, 0xf0, 0xc0,
                               0x20, 0x20, 0x60, 0xe0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00,
                               0x00, 0x02, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x18, 0x00, 0x10, 0x00, 0x00, 0x02, 0x26,
                               0x54, 0x8e, 0x19, 0xc0, 0xed, 0xac, 0xe2, 0x7a, 0x54, 0x2a, 0x5a, 0x2d, 0xc2, 0x4f, 0x6f,
                               0xde, 0x78, 0x07, 0x18, 0x8a, 0x24, 0x64, 0x9e, 0xe2, 0x44, 0xae, 0x27, 0xe0, 0xaa, 0x69,
                               0x3b, 0x83, 0x31, 0xed, 0xbd, 0x37, 0x58, 0x00, 0x00, 0x3b};
        return writeFile("small.gif", gif);
    }

    /// Through the picture button and the chooser; answers the picture now selected.
    Ref<ImageContainer1> insert(const File& file)
    {
        this->click(root()->annotationButtonPanel()->imageButton());
        this->advance(300ms);
        EXPECT_TRUE(this->services().pictureChooser->isOpen());
        if (!this->services().pictureChooser->isOpen())
            return nullptr;
        this->services().pictureChooser->choose({file});
        EXPECT_TRUE(this->advanceUntil([this] { return !root()->loadInProgress() && selected(); }, 20s));
        this->advance(500ms);
        return selected();
    }

    /// A point on the frame's body, away from its thumbs and its wheel and from the panels' buttons beneath it: the
    /// middle of its top edge, or the first place in the window from the top left where a press reaches the body.
    Point onFrameBody() const
    {
        const Rectangle box = frame()->getBounds(this->stage());
        const Point topMiddle{box.x + 0.5 * box.width,
                              box.y + SystemUtil::imageOffset() + 0.5 * SystemUtil::actualVisibleThumbRadius()};
        const auto onTheBody = [this](Point place) {
            return window().containsPoint(place) &&
                   Ref<DisplayObject>(this->stage()->pointerTargetAt(place)) == Ref<DisplayObject>(frame());
        };
        if (onTheBody(topMiddle))
            return topMiddle;
        constexpr double STEP = 5;
        const Rectangle seen = box.intersection({0, 0, this->stage()->stageWidth(), this->stage()->stageHeight()});
        for (double y = seen.top() + STEP; y < seen.bottom(); y += STEP) {
            for (double x = seen.left() + STEP; x < seen.right(); x += STEP) {
                if (onTheBody({x, y}))
                    return {x, y};
            }
        }
        ADD_FAILURE() << "no press reaches the frame's body";
        return topMiddle;
    }

    Ref<Halvex_SelectionPanel> toolDrawer() const { return as<Halvex>(root())->selectionPanel(); }
    /// The drawer's tile, coin or note at that place, counted from 0.
    Ref<Halvex_Element> cloner(std::size_t index) const
    {
        return toolDrawer()->halvexDisplay()->cloneElementArray().at(index);
    }
    Ref<DisplayObject> multiplierButton() const { return toolDrawer()->multiplierDropDown()->dropDownButton(); }

    /// A part of the drawer that a selected picture comes to lie over, what a press there does, and whether it did.
    struct DrawerPartUnderAPicture {
        std::string name;
        std::function<Ref<DisplayObject>()> part;
        std::function<void(Point)> press;
        std::function<bool()> tookThePress;
    };

    /// A drag from the drawer onto the middle of the workspace.
    void dragOntoTheWorkspace(Point from)
    {
        this->drag(from, Point{this->stage()->stageWidth() * 0.6, this->stage()->stageHeight() * 0.5}, {}, 8);
        this->advance(1500ms);
    }

    /// The selected picture dragged so that that point lies inside its left edge, halfway down.
    void coverWithThePicture(Point spot)
    {
        constexpr double INSIDE = 0.15;
        const Rectangle box = frame()->getBounds(this->stage());
        moveBy(spot - Point{box.left() + INSIDE * box.width, box.centre().y});
        this->advance(300ms);
    }

    /// For each case, in a window of the size, in a fresh run: the selected picture dragged over the part of the
    /// drawer is still dragged by a part of it that lies beside the drawer, and that drag let go over the part
    /// leaves the part alone; a press on the part then does what it does with no picture there, and the picture
    /// stays where it was.
    void pressTheDrawerUnderAPicture(int width, int height, const std::vector<DrawerPartUnderAPicture>& cases)
    {
        constexpr double GROWTH = 200;
        for (const DrawerPartUnderAPicture& under : cases) {
            SCOPED_TRACE(under.name + " at " + std::to_string(width) + " x " + std::to_string(height));
            startAgain();
            this->resize(width, height);
            this->advance(1500ms);
            ASSERT_TRUE(insert(transparentPng()));
            // Large enough to lie over the drawer and still show beside it.
            growBy(GROWTH);
            const Point spot = under.part()->getBounds(this->stage()).centre();
            coverWithThePicture(spot);
            ASSERT_TRUE(frame()->getBounds(this->stage()).containsPoint(spot)) << "the picture is not over the part";
            expectDraggedByItsOtherParts(spot);
            EXPECT_FALSE(under.tookThePress()) << "a drag of the picture let go over the part pressed it";

            coverWithThePicture(spot);
            ASSERT_TRUE(frame()->getBounds(this->stage()).containsPoint(spot)) << "the picture is not over the part";
            EXPECT_TRUE(isWithin(this->stage()->pointerTargetAt(spot), under.part())) << "the picture takes the press";
            sheet(*this, "picture-over-" + under.name + "-" + std::to_string(width));
            const std::vector<PictureLook> before = looks();
            under.press(spot);
            EXPECT_TRUE(under.tookThePress()) << "the press went to the picture";
            EXPECT_EQ(looks(), before) << "the press moved the picture";
        }
    }

    /// The window as a rectangle on the stage.
    Rectangle window() const { return {0, 0, this->stage()->stageWidth(), this->stage()->stageHeight()}; }

    /// The place on the frame's body nearest to `target`, off the panels' buttons, where a press reaches the body.
    Point onFrameBodyNear(Point target) const
    {
        constexpr double STEP = 5;
        const Rectangle seen = frame()->getBounds(this->stage()).intersection(window());
        const std::vector<Rectangle> buttons = buttonsOnScreen(*this, *root());
        std::optional<Point> nearest;
        for (double y = seen.top() + STEP; y < seen.bottom(); y += STEP) {
            for (double x = seen.left() + STEP; x < seen.right(); x += STEP) {
                const Point place{x, y};
                if (Ref<DisplayObject>(this->stage()->pointerTargetAt(place)) != Ref<DisplayObject>(frame()) ||
                    std::ranges::any_of(buttons, [place](const Rectangle& box) { return box.containsPoint(place); }))
                    continue;
                if (!nearest || Point::distance(place, target) < Point::distance(*nearest, target))
                    nearest = place;
            }
        }
        if (!nearest)
            ADD_FAILURE() << "no press reaches the frame's body";
        return nearest.value_or(target);
    }

    void moveBy(Point shift)
    {
        const Point from = onFrameBody();
        this->drag(from, Point{from.x + shift.x, from.y + shift.y}, {}, 6);
        this->advance(200ms);
    }

    void growBy(double shift)
    {
        const Rectangle box = frame()->getBounds(this->stage());
        this->drag(frame()->RB_Thumb(), Point{box.right() + shift, box.bottom() + shift}, {}, 6);
        this->advance(200ms);
    }

    /// A quarter turn clockwise on the wheel.
    void turnOnTheWheel()
    {
        ASSERT_TRUE(velmora::turnOnTheWheel(*this, overlay(), frame(), 80));
        this->advance(200ms);
    }

    void dropOnTheBin()
    {
        const Point from = onFrameBody();
        this->press(from);
        this->move(Point{from.x + 30, from.y});
        this->move(Spot(root()->recycleArea()->recycle_btn()));
        this->release(Spot(root()->recycleArea()->recycle_btn()));
        this->advance(300ms);
        this->move(Point{40, 400});
    }

    void pressUndo()
    {
        this->click(root()->undoRedoPanel()->undoButton());
        this->advance(800ms);
    }

    void pressRedo()
    {
        this->click(root()->undoRedoPanel()->redoButton());
        this->advance(800ms);
    }

    /// Waits for a picture to arrive by a road other than the picture button.
    Ref<ImageContainer1> arrived(std::size_t before)
    {
        EXPECT_TRUE(this->advanceUntil(
            [&] { return ImageCatalog::instance().catalog().size() > before && !root()->loadInProgress(); }, 20s));
        this->advance(1s);
        return selected();
    }

    /// The open dialog lists a picture in the documents folder, and choosing it brings it in.
    void openThroughTheDialog(Ref<ImageContainer1>& opened)
    {
        const File folder = XMLUtilMobile::documentsDir();
        ASSERT_TRUE(folder.createDirectory());
        ASSERT_TRUE(folder.resolvePath("drawing.png").writeBytes(PictureCodec::encodePng(*halves(300, 200, true))));
        this->key(KeyCode::O, {.ctrl = true});
        this->advance(500ms);
        const Ref<FileDialogBox1> dialog = shownFileDialog();
        ASSERT_TRUE(dialog) << "no open dialog";
        ASSERT_TRUE(this->template findNamed("drawing.png", dialog)) << "the open dialog lists no pictures";
        this->click(this->template findNamed("drawing.png", dialog));
        opened = arrived(0);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->bitmap()->width(), 300);
    }

    /// A web address typed into the address dialog brings the picture served there.
    void openFromTheWeb(Ref<ImageContainer1>& fromTheWeb)
    {
        HttpTestServer server;
        const Bytes png = PictureCodec::encodePng(*halves(64, 48, true));
        const std::string address =
            server.serve("/from-the-web.png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        this->key(KeyCode::O, {.shift = true, .ctrl = true});
        this->advance(500ms);
        const auto addressDialog = this->template findShown<InputDialogBox1>();
        ASSERT_TRUE(addressDialog) << "no address dialog";
        this->advance(1s);
        addressDialog->setInputText(address);
        this->key(KeyCode::ENTER);
        this->advance(500ms);
        waitForAsyncWork();
        fromTheWeb = arrived(1);
        ASSERT_TRUE(fromTheWeb);
        EXPECT_EQ(fromTheWeb->bitmap()->width(), 64);
    }

    /// A file that is no picture, dropped on the window, gives the warning and changes nothing; the warning closes.
    void dropAFileThatIsNoPicture()
    {
        const std::size_t pictures = ImageCatalog::instance().catalog().size();
        const Scene before = scene();
        const std::vector<std::string> recorded = entries();
        const std::string text = "no picture at all";
        const File notes = writeFile("notes.png", Bytes(text.begin(), text.end()));
        ASSERT_TRUE(this->dropFiles({700, 400}, {notes.nativePath()}));
        this->advance(3s);
        const auto warning = this->template findShown<App_WarningDialog>();
        ASSERT_TRUE(warning) << "no warning";
        EXPECT_THAT(warning->labelArray(), testing::ElementsAre("Got it!"));
        EXPECT_EQ(ImageCatalog::instance().catalog().size(), pictures);
        expectScene(before, "after a file that is no picture");
        EXPECT_FALSE(this->isShown(root()->statusArea()));
        EXPECT_FALSE(root()->loadInProgress());
        // At most the deselection of the picture that was selected is recorded.
        EXPECT_LE(entries().size(), recorded.size() + 1);
        this->click(warning->buttonArray().at(0));
        this->advance(500ms);
        EXPECT_FALSE(this->isShown(warning));
        EXPECT_TRUE(root()->allowInteraction());
    }

    /// The open dialog, a typed web address and a drop on the window each bring a picture; a file that is no
    /// picture gives the warning and changes nothing.
    void comeInEveryOtherWay()
    {
        Ref<ImageContainer1> opened;
        ASSERT_NO_FATAL_FAILURE(openThroughTheDialog(opened));
        Ref<ImageContainer1> fromTheWeb;
        ASSERT_NO_FATAL_FAILURE(openFromTheWeb(fromTheWeb));
        EXPECT_NE(fromTheWeb, opened);

        ASSERT_TRUE(this->dropFiles({700, 400}, {smallGif().nativePath()}));
        const Ref<ImageContainer1> dropped = arrived(2);
        ASSERT_TRUE(dropped);
        EXPECT_EQ(dropped->bitmap()->width(), 24);
        EXPECT_EQ(ImageCatalog::instance().catalog().size(), 3u);

        dropAFileThatIsNoPicture();
    }

    /// The picture chooser speaks the program's language, also after the language button switches it.
    void chooseInTheProgramsLanguage(const Ref<App_Button1>& languageButton)
    {
        const auto chooserLanguage = [this]() -> std::string {
            this->click(root()->annotationButtonPanel()->imageButton());
            this->advance(300ms);
            const auto& chooser = this->services().pictureChooser;
            EXPECT_TRUE(chooser->isOpen());
            if (!chooser->isOpen())
                return "";
            const std::string language = chooser->request->language;
            chooser->cancel();
            this->advance(1s);
            return language;
        };
        EXPECT_EQ(chooserLanguage(), "en");
        for (const std::string switched : {"fr", "en"}) {
            this->click(languageButton);
            this->advance(1s);
            EXPECT_EQ(chooserLanguage(), switched);
        }
    }

    /// Presses the picture button and chooses one file in the chooser it opens.
    void chooseThroughThePictureButton(const File& file)
    {
        this->click(root()->annotationButtonPanel()->imageButton());
        this->advance(300ms);
        ASSERT_TRUE(this->services().pictureChooser->isOpen());
        this->services().pictureChooser->choose({file});
    }

    /// A photo chosen through the picture button is read and decoded on the real worker's threads while the window
    /// paints from the toolkit's event loop, as in the program, and shows in halves, red then blue. Under the thread
    /// checks this is the program's own background work and painting at once.
    void decodeOnTheRealWorkerInAWindow()
    {
        BackgroundWorker::replace(BackgroundWorker::standard());
        const TestWindow window(this->stage());
        chooseThroughThePictureButton(writeFile("photo.jpg", PictureCodec::encodeJpeg(*halves(2400, 1800, false))));
        // The load waits on the worker in real time and goes on on the virtual clock, a frame a look.
        waitUntil([this] {
            this->advanceFrames();
            return !root()->loadInProgress() && selected();
        });
        const Ref<ImageContainer1> picture = selected();
        ASSERT_TRUE(picture && picture->bitmap());
        EXPECT_EQ(picture->bitmap()->width(), 2400);
        const Rectangle box = picture->getBounds(this->stage());
        // Near the lower corners, away from the wheel and the working sign.
        const auto shown = [&](double across) {
            return this->pixel(Point{box.x + across * box.width, box.y + 0.85 * box.height});
        };
        const auto red = [](Colour colour) { return colour >> 16 & 0xFF; };
        const auto blue = [](Colour colour) { return colour & 0xFF; };
        const Colour left = shown(0.1);
        const Colour right = shown(0.9);
        EXPECT_TRUE(red(left) > 200 && blue(left) < 60) << std::hex << left;
        EXPECT_TRUE(blue(right) > 200 && red(right) < 60) << std::hex << right;
    }

    /// Whether a picture on the layer has its pixels, decoded from its file.
    bool aPictureIsDecoded() const
    {
        for (const Ref<ImageContainer1>& picture : this->template findAll<ImageContainer1>(layer())) {
            if (picture->bitmap())
                return true;
        }
        return false;
    }

    /// Presses Escape and the workspace in the moment between the decoding of a chosen picture and its selecting
    /// itself, while the input shields are up: the picture is still recorded, and undone and redone.
    void actAtOnceAfterALoad()
    {
        ASSERT_NO_FATAL_FAILURE(chooseThroughThePictureButton(transparentPng()));
        ASSERT_TRUE(this->advanceUntil([this] { return aPictureIsDecoded(); }, 10s));
        this->key(KeyCode::ESCAPE);
        this->click(Point{40, this->stage()->stageHeight() - 120.0});
        this->advance(1s);
        ASSERT_EQ(ImageCatalog::instance().catalog().size(), 1u);
        const Ref<ImageContainer1> picture = ImageCatalog::instance().pictureOf(0);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->parent(), layer());
        EXPECT_TRUE(picture->visible());
        EXPECT_FALSE(root()->loadInProgress());
        EXPECT_FALSE(this->isShown(root()->statusArea()));
        EXPECT_THAT(entries(), testing::Contains(testing::EndsWith(" add")));

        const Scene placed = scene();
        while (root()->appHistory()->currentHistoryIndex() > 0)
            pressUndo();
        EXPECT_TRUE(looks().empty());
        while (root()->undoRedoPanel()->redoButton()->buttonEnabled())
            pressRedo();
        expectScene(placed, "redone");
    }

    /// The copy button and the knobs of the frame's handles, as they show and take presses.
    std::vector<Ref<DisplayObject>> pictureControls() const
    {
        std::vector<Ref<DisplayObject>> controls{layer()->copyButton()};
        for (const Ref<ThumbResizing1>& thumb : frame()->thumbArray())
            controls.push_back(thumb->outerSmallCircle());
        return controls;
    }

    /// Dragged into the window's top-left corner, a picture keeps its copy button and its handles inside the window
    /// and off the panels' buttons; a shifted handle still resizes from under the pointer, and the handles go back
    /// to their corners when the picture comes away from the edge.
    void keepTheControlsInView()
    {
        ASSERT_TRUE(insert(transparentPng()));
        const auto cornerOnStage = [this] { return frame()->localToGlobal({0, 0}); };
        const Point start = cornerOnStage();
        moveBy({-start.x - 10, -start.y - 10});
        ASSERT_NEAR(cornerOnStage().x, -10, 1) << "the picture did not reach the corner";
        ASSERT_TRUE(this->isShown(layer()->copyButton()));
        expectInViewAndClear(*this, pictureControls(), buttonsOnScreen(*this, *root()), "at the top-left corner");

        // Shrinking by the shifted top-left handle changes the size as much as the same drag of a handle on its
        // corner does.
        const auto shrinkBy = [this](const Ref<ThumbResizing1>& thumb, Point drag) {
            const double before = frame()->drawWidth();
            const Point knob = thumb->outerSmallCircle()->getBounds(this->stage()).centre();
            this->drag(knob, knob + drag, {}, 6);
            this->advance(200ms);
            return before - frame()->drawWidth();
        };
        const double byShiftedHandle = shrinkBy(frame()->LT_Thumb(), {30, 30});
        expectInViewAndClear(*this, pictureControls(), buttonsOnScreen(*this, *root()), "after a resize there");

        const Point middle{this->stage()->stageWidth() / 2, this->stage()->stageHeight() / 2};
        moveBy(middle - cornerOnStage());
        for (const Ref<ThumbResizing1>& thumb : frame()->thumbArray()) {
            const Rectangle knob = thumb->outerSmallCircle()->getBounds(frame().get());
            const Point corner{thumb->align() == Align::Left ? 0 : frame()->drawWidth(),
                               thumb->vAlign() == VAlign::Top ? 0 : frame()->drawHeight()};
            EXPECT_NEAR(thumb->align() == Align::Left ? knob.left() : knob.right(), corner.x, 1)
                << "a handle stayed off its corner";
            EXPECT_NEAR(thumb->vAlign() == VAlign::Top ? knob.top() : knob.bottom(), corner.y, 1)
                << "a handle stayed off its corner";
        }
        EXPECT_NEAR(byShiftedHandle, shrinkBy(frame()->RB_Thumb(), {-30, -30}), 2);

        moveBy({-cornerOnStage().x - 10, -cornerOnStage().y - 10});
        this->resize(1024, 600);
        this->advance(1500ms);
        expectInViewAndClear(*this, pictureControls(), buttonsOnScreen(*this, *root()), "after the window shrank");
    }

    /// Dragged into the window's top-left corner, a picture's copy button comes into the window beside the picture,
    /// not onto it, where the picture's half-transparent copy would take its press; a press there copies the picture.
    void copyAtTheCorner()
    {
        ASSERT_TRUE(insert(transparentPng()));
        const Point corner = frame()->localToGlobal({0, 0});
        moveBy({-corner.x - 10, -corner.y - 10});
        const Ref<Button1> copyButton = layer()->copyButton();
        ASSERT_TRUE(this->isShown(copyButton));
        const Rectangle onPicture =
            selected()->getBounds(this->stage()).intersection(copyButton->getBounds(this->stage()));
        EXPECT_TRUE(onPicture.width <= 1 || onPicture.height <= 1) << "the copy button lies on the picture";
        this->click(copyButton);
        this->advance(1s);
        EXPECT_EQ(looks().size(), 2u) << "the press did not reach the copy button";
    }

    /// A drag of the picture whose release the window never sees, ended by `lose`, leaves the picture where the
    /// pointer last held it and is recorded as a drag that the window saw end; the pointer then moves with nothing
    /// in tow.
    void loseTheReleaseOfADrag(const std::function<void()>& lose)
    {
        const Ref<ImageContainer1> picture = insert(transparentPng());
        ASSERT_TRUE(picture);
        const auto recorded = [this] { return historyDescriptions(*root()->appHistory()); };
        const std::size_t beforeADrag = recorded().size();
        moveBy({-60, 40});
        const std::vector<std::string> afterADrag = recorded();
        ASSERT_EQ(afterADrag.size(), beforeADrag + 1) << "a drag is not recorded as one step";
        // The step's number follows on; its kind is that of the finished drag.
        const auto kindOf = [](const std::string& step) { return step.substr(step.rfind(' ') + 1); };

        const PictureBox before = picture->box();
        const Point from = onFrameBody();
        const Point shift{90, 50};
        this->press(from);
        for (int step = 1; step <= 6; ++step) {
            this->move(from + shift * step / 6);
            this->advanceFrames();
        }
        lose();
        this->advance(300ms);
        for (const Point wander : {Point{40, 400}, Point{300, 150}, from}) {
            this->move(wander);
            this->advanceFrames();
        }
        this->advance(500ms);
        EXPECT_NEAR(picture->x(), before.x + shift.x, 0.01) << "the picture followed the pointer";
        EXPECT_NEAR(picture->y(), before.y + shift.y, 0.01) << "the picture followed the pointer";
        const std::vector<std::string> afterTheLostRelease = recorded();
        ASSERT_EQ(afterTheLostRelease.size(), afterADrag.size() + 1) << testing::PrintToString(afterTheLostRelease);
        EXPECT_EQ(kindOf(afterTheLostRelease.back()), kindOf(afterADrag.back()));
        EXPECT_EQ(selected(), picture);
    }

    /// A selected picture dragged so that its frame's corner lies just outside the window's corner.
    void dragIntoTheCorner(bool right, bool bottom)
    {
        const Rectangle box = frame()->getBounds(this->stage());
        const Point corner{right ? box.right() : box.left(), bottom ? box.bottom() : box.top()};
        const Point target{right ? this->stage()->stageWidth() + 10 : -10.0,
                           bottom ? this->stage()->stageHeight() + 10 : -10.0};
        moveBy(target - corner);
    }

    /// A panel button that a selected picture comes to lie over in a corner of a window of some size.
    struct ButtonUnderAPicture {
        std::string name;
        bool right;
        bool bottom;
        std::function<Ref<Button1>()> button;
    };

    /// For each case, in a window of the size, in a fresh run: the selected picture dragged into the corner is still
    /// dragged by a part of it that lies over no button; back in the corner it lies over the button, and a click
    /// there reaches the button, not the picture.
    void pressTheButtonsUnderAPicture(int width, int height, const std::vector<ButtonUnderAPicture>& cases)
    {
        for (const ButtonUnderAPicture& under : cases) {
            SCOPED_TRACE(under.name);
            startAgain();
            this->resize(width, height);
            this->advance(1500ms);
            ASSERT_TRUE(insert(transparentPng()));
            dragIntoTheCorner(under.right, under.bottom);
            const Ref<Button1> button = under.button();
            bool clicked = false;
            button->addEventListener(ButtonEvent::CLICK_END, this->stage(), [&clicked] { clicked = true; });
            const Point centre = button->getBounds(this->stage().get()).centre();
            expectDraggedByItsOtherParts(centre);
            EXPECT_FALSE(clicked) << "a drag of the picture let go over the button clicked it";

            dragIntoTheCorner(under.right, under.bottom);
            ASSERT_TRUE(frame()->getBounds(this->stage().get()).containsPoint(centre)) << "not under the picture";
            ASSERT_TRUE(button->buttonEnabled());
            this->click(centre);
            this->advance(500ms);
            button->removeEventListeners(this->stage(), ButtonEvent::CLICK_END);
            EXPECT_TRUE(clicked) << "the press went to the picture";
        }
    }

    /// The selected picture is dragged from a place on it where no button lies beneath, and keeps its selection
    /// when let go with the pointer at `to`, even over a button.
    void expectDraggedByItsOtherParts(Point to)
    {
        const Ref<ImageContainer1> picture = selected();
        ASSERT_TRUE(picture);
        // From near the button, so that the picture is let go where it still shows.
        const Point from = onFrameBodyNear(to);
        for (const Rectangle& button : buttonsOnScreen(*this, *root()))
            ASSERT_FALSE(button.containsPoint(from)) << "no part of the picture lies away from the panels";
        const PictureBox before = picture->box();
        this->drag(from, to, {}, 6);
        this->advance(300ms);
        EXPECT_NEAR(picture->x(), before.x + to.x - from.x, 0.5) << "the picture was not dragged";
        EXPECT_NEAR(picture->y(), before.y + to.y - from.y, 0.5) << "the picture was not dragged";
        EXPECT_EQ(selected(), picture) << "the picture lost its selection at the end of its drag";
    }

    /// A strip of what shows of the picture lies in the window, as wide and as tall as the rule asks.
    void expectInReach(const Ref<ImageContainer1>& picture, const std::string& when) const
    {
        ASSERT_TRUE(picture && picture->imageContent()) << when;
        const Rectangle all = picture->imageContent()->getBounds(this->stage());
        const Rectangle seen = all.intersection(window());
        const double wanted = ImageLayer1::REACH_STRIP - 0.5;
        EXPECT_GE(seen.width, std::min(wanted, all.width - 0.5))
            << when << ": the picture lies from x " << all.left() << " to " << all.right();
        EXPECT_GE(seen.height, std::min(wanted, all.height - 0.5))
            << when << ": the picture lies from y " << all.top() << " to " << all.bottom();
        if (!toolDrawer()->isOpen())
            return;
        // The open drawer hides what lies under it: a strip shows beside it, above it or below it.
        const Rectangle drawn = toolDrawer()->backgroundLayer()->getBounds(this->stage());
        const bool shows = seen.right() - std::max(seen.left(), drawn.right()) >= std::min(wanted, all.width - 0.5) ||
                           std::min(seen.bottom(), drawn.top()) - seen.top() >= std::min(wanted, all.height - 0.5) ||
                           seen.bottom() - std::max(seen.top(), drawn.bottom()) >= std::min(wanted, all.height - 0.5);
        EXPECT_TRUE(shows) << when << ": the drawer hides the picture";
    }

    void expectAllInReach(const std::string& when) const
    {
        for (const Ref<ImageContainer1>& picture : this->template findAll<ImageContainer1>(layer())) {
            if (picture->visible() && picture->ID() >= 0)
                expectInReach(picture, when);
        }
    }

    /// The size step of the tiles or the money.
    double sizeStep() const { return as<Halvex_Settings>(root()->appSettings())->objectZoomFactor(); }

    /// Lets go of the selected picture with the pointer at that place.
    void letGoAt(Point place)
    {
        this->drag(onFrameBody(), place, {}, 8);
        this->advance(300ms);
    }

    /// Takes the selected picture to the window's right edge, so that little of it shows.
    void toTheRightEdge() { letGoAt({this->stage()->stageWidth() + 700.0, this->stage()->stageHeight() / 2.0}); }

    /// One of the ways by which a picture could be pushed out of the window.
    struct RoadOut {
        std::string name;
        std::function<void()> act;
    };

    /// For each road in turn, in a window of that size: the selected picture keeps a strip in the window, and what
    /// was recorded on the way is what undo and redo give back, with the size of the tiles or money unchanged.
    void keepWithinReach(int width, int height)
    {
        this->resize(width, height);
        this->advance(1500ms);
        ASSERT_TRUE(insert(transparentPng()));
        const double size = sizeStep();
        const auto middle = [this] { return Point{this->stage()->stageWidth() / 2, this->stage()->stageHeight() / 2}; };
        const std::vector<RoadOut> roads{
            {"let go far right", [this] { toTheRightEdge(); }},
            {"let go far left and up",
             [this] {
                 letGoAt({-900, -700});
             }},
            {"let go far below",
             [&] {
                 letGoAt({middle().x, this->stage()->stageHeight() + 900.0});
             }},
            {"a handle drawn in at the edge",
             [this] {
                 toTheRightEdge();
                 const Point knob = frame()->LT_Thumb()->outerSmallCircle()->getBounds(this->stage()).centre();
                 this->drag(knob, knob + Point{120, 120}, {}, 6);
                 this->advance(300ms);
             }},
            {"a quarter turn at the edge",
             [this] {
                 toTheRightEdge();
                 this->key(KeyCode::R);
                 this->advance(500ms);
             }},
            {"a copy at the edge",
             [this] {
                 toTheRightEdge();
                 this->click(layer()->copyButton());
                 this->advance(1s);
             }},
            {"arrow keys", [this] {
                 for (int press = 0; press < 60; ++press) {
                     this->key(KeyCode::RIGHT);
                     this->advance(30ms);
                 }
                 this->advance(1500ms);
             }}};
        for (const RoadOut& road : roads) {
            SCOPED_TRACE(road.name);
            letGoAt(middle());
            road.act();
            sheet(*this, "picture-after-" + road.name);
            expectInReach(selected(), road.name);
            expectAllInReach(road.name);
            EXPECT_EQ(sizeStep(), size);
        }
        const Scene end = scene();
        while (root()->appHistory()->currentHistoryIndex() > 0)
            pressUndo();
        expectAllInReach("undone");
        while (root()->undoRedoPanel()->redoButton()->buttonEnabled())
            pressRedo();
        expectScene(end, "redone");
        EXPECT_EQ(sizeStep(), size) << "undo and redo changed the size";
    }

    /// A tap on the workspace beside the selected picture lets it go; the phone then turns wider, and the frames'
    /// inset grows with it.
    void letGoAndWidenThePhone(double narrowInset)
    {
        const Rectangle chosen = frame()->getBounds(this->stage());
        this->click(Point{(chosen.right() + this->stage()->stageWidth()) / 2, chosen.centre().y});
        this->advance(500ms);
        ASSERT_FALSE(selected());
        this->resize(812, 375);
        this->advance(1500ms);
        ASSERT_GT(SystemUtil::imageOffset(), narrowInset) << "the inset did not grow with the window";
    }

    /// On a phone, where the frame's inset grows with the window: a picture chosen in a narrow window, let go, chosen
    /// again after the window widened and shrunk by a corner handle as far as it goes keeps at least its least size
    /// inside the wider inset, and is saved and reopened at that size.
    void shrinkToTheLeastAfterTheInsetGrew()
    {
        const Screen phone{326, 812, 375, 3, DeviceKind::ios, "en", "iOS"};
        startAgain({.width = 640, .height = 360, .screen = phone});
        this->advance(1500ms);
        const double narrowInset = SystemUtil::imageOffset();
        const Ref<ImageContainer1> picture = insert(transparentPng());
        ASSERT_TRUE(picture);
        ASSERT_NO_FATAL_FAILURE(letGoAndWidenThePhone(narrowInset));
        const double inset = SystemUtil::imageOffset();

        this->click(picture->imageContent()->getBounds(this->stage()).centre());
        this->advance(500ms);
        ASSERT_EQ(selected(), picture);
        const Rectangle box = frame()->getBounds(this->stage());
        this->drag(frame()->RB_Thumb(), box.topLeft() - Point{40, 40}, {}, 8);
        this->advance(500ms);
        // The picture is wider than tall: its height is the one held at the least.
        constexpr double LEAST_PICTURE = 5;
        EXPECT_NEAR(picture->drawHeight() - 2 * inset, LEAST_PICTURE, 0.01) << "not at its least size";
        EXPECT_GT(picture->drawWidth() - 2 * inset, LEAST_PICTURE);

        // The phone has no keys to save with: the document is handed back to the program as the system hands one.
        const Scene least = scene();
        root()->appHistory()->setDoImport(false);
        root()->loadHandler(root()->appHistory()->buildDocument());
        ASSERT_TRUE(this->advanceUntil(
            [this] { return !root()->loadInProgress() && !ImageCatalog::instance().currentlyReverting(); }, 30s));
        this->advance(1s);
        expectScene(least, "reopened");
    }

    /// On a phone, with or without scaling with the grid: a picture shrunk by a corner handle as far as it goes in a
    /// narrow window and let go keeps at least its least size inside the wider inset once the window widens, and no
    /// negative size is kept for it in cells or saved.
    void keepTheLeastWhenTheInsetGrowsUnderIt()
    {
        constexpr double LEAST_PICTURE = 5;
        for (const bool scaling : {true, false}) {
            SCOPED_TRACE(scaling ? "scaling with the grid" : "scaling off");
            const Screen phone{326, 812, 375, 3, DeviceKind::ios, "en", "iOS"};
            startAgain({.width = 640, .height = 360, .screen = phone});
            root()->appSettings()->setScaleAnnotation(scaling);
            this->advance(1500ms);
            const double narrowInset = SystemUtil::imageOffset();
            const Ref<ImageContainer1> picture = insert(transparentPng());
            ASSERT_TRUE(picture);
            const Rectangle box = frame()->getBounds(this->stage());
            this->drag(frame()->RB_Thumb(), box.topLeft() - Point{40, 40}, {}, 8);
            this->advance(500ms);
            ASSERT_NEAR(picture->drawHeight() - 2 * narrowInset, LEAST_PICTURE, 0.01) << "not at its least size";
            ASSERT_NO_FATAL_FAILURE(letGoAndWidenThePhone(narrowInset));
            const double inset = SystemUtil::imageOffset();
            EXPECT_GE(picture->drawHeight() - 2 * inset, LEAST_PICTURE - 0.01) << "below its least size";
            const PictureRecord& record = ImageCatalog::instance().catalog().at(picture->ID());
            EXPECT_GT(record.cells.drawHeight, 0) << "a negative size in cells";
            EXPECT_GT(record.cells.drawWidth, 0) << "a negative size in cells";
        }
    }

    /// A picture left hanging past the right edge, with only its strip in view, changes the size of the tiles or
    /// money neither when the window narrows (beyond what the narrower window itself allows) nor when it widens
    /// again; it stays within reach throughout.
    void keepTheSizeWithAPictureHangingPastTheEdge()
    {
        this->resize(1366, 768);
        this->advance(1500ms);
        ASSERT_TRUE(insert(transparentPng()));
        toTheRightEdge();
        const double size = sizeStep();
        const auto settings = as<Halvex_Settings>(root()->appSettings());
        for (const Point window : {Point{1024, 768}, Point{1366, 768}}) {
            const std::string when = "in a window " + std::to_string(static_cast<int>(window.x)) + " wide";
            this->resize(static_cast<int>(window.x), static_cast<int>(window.y));
            this->advance(1500ms);
            expectAllInReach(when);
            EXPECT_EQ(sizeStep(), std::min(size, settings->sizeStepperMax())) << when;
        }
    }

    /// A picture near the right edge of a wide window comes back into
    /// reach when the window narrows, when its steps are undone and redone in the narrow window, and when a document
    /// saved in the wide one is opened in the narrow one; none of that changes their size or adds a step.
    void keepWithinReachOfANarrowerWindow()
    {
        this->resize(1366, 768);
        this->advance(1500ms);
        ASSERT_TRUE(insert(transparentPng()));
        letGoAt({this->stage()->stageWidth() + 700.0, 600});
        expectAllInReach("in the wide window");
        saveAs("wide");
        const double wide = sizeStep();
        this->resize(1024, 600);
        this->advance(1500ms);
        expectAllInReach("after the window narrowed");
        // As large as before, unless the narrower window itself allows no more.
        const double size = sizeStep();
        EXPECT_EQ(size, std::min(wide, as<Halvex_Settings>(root()->appSettings())->sizeStepperMax()));
        const std::size_t steps = entries().size();

        this->key(KeyCode::ESCAPE);
        this->advance(500ms);
        const std::size_t afterEscape = entries().size();
        EXPECT_LE(afterEscape, steps + 1);
        pressUndo();
        pressUndo();
        expectAllInReach("undone");
        for (int redo = 0; redo < 2; ++redo) {
            pressRedo();
            expectAllInReach("redone in the narrower window");
            EXPECT_EQ(sizeStep(), size) << "a redo changed the size with no step of its own";
        }
        EXPECT_EQ(entries().size(), afterEscape);

        this->key(KeyCode::O, {.ctrl = true});
        this->advance(500ms);
        if (const auto warning = this->template findShown<App_WarningDialog>())
            this->click(warning->buttonArray().at(0));
        this->advance(500ms);
        ASSERT_TRUE(shownFileDialog()) << "no open dialog";
        this->click(this->template findNamed("wide", shownFileDialog()));
        this->advance(1s);
        // The window is smaller than the one the document was saved in: the first answer is taken.
        if (this->template findShown<SizeOnLoadDialogBox1>())
            this->key(KeyCode::NUMBER_1);
        ASSERT_TRUE(this->advanceUntil([this] { return !this->isShown(root()->statusArea()); }, 30s));
        this->advance(1s);
        ASSERT_EQ(looks().size(), 1u);
        expectAllInReach("opened in the narrower window");
    }

    /// The reset button, answered with OK, takes the pictures and their copy button away; pictures come in afresh.
    void resetWithAPictureSelected()
    {
        const Ref<ImageContainer1> first = insert(transparentPng());
        ASSERT_TRUE(first);
        const Ref<Button1> copyButton = layer()->copyButton();
        ASSERT_TRUE(copyButton && this->isShown(copyButton));
        const Point whereTheCopyButtonWas = Spot(copyButton).point;
        this->click(root()->buttonBarPanel()->resetButton());
        this->advance(300ms);
        const auto question = this->template findShown<App_WarningDialog>();
        ASSERT_TRUE(question);
        this->click(question->buttonArray().at(0));
        this->advance(1s);
        EXPECT_TRUE(looks().empty());
        EXPECT_TRUE(ImageCatalog::instance().catalog().empty());
        EXPECT_FALSE(selected());
        EXPECT_FALSE(this->isShown(layer()->copyButton()));

        this->click(whereTheCopyButtonWas);
        this->advance(500ms);
        EXPECT_TRUE(looks().empty());
        afterReset();
        const Ref<ImageContainer1> again = insert(smallGif());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->ID(), 0);
        EXPECT_EQ(looks().size(), 1u);
        pressUndo();
        EXPECT_TRUE(looks().empty());
    }

    /// After a reset that came during a load: no picture, record or load is left, nothing claims to be busy, and a
    /// picture comes in afresh.
    void expectTheResetLeftNothingBusy()
    {
        EXPECT_TRUE(looks().empty());
        EXPECT_TRUE(ImageCatalog::instance().catalog().empty());
        EXPECT_FALSE(root()->loadInProgress());
        EXPECT_FALSE(this->isShown(root()->statusArea()));
        EXPECT_FALSE(root()->areShieldsUp());

        afterReset();
        const Ref<ImageContainer1> again = insert(smallGif());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->ID(), 0);
        EXPECT_EQ(looks().size(), 1u);
    }

    /// A reset confirmed while the chooser is still open takes the picture being chosen away with the rest and ends
    /// its load: the chooser's later answer finds nothing waiting for it, and nothing is left busy.
    void resetWhileAPictureIsChosen()
    {
        this->click(root()->annotationButtonPanel()->imageButton());
        this->advance(300ms);
        ASSERT_TRUE(this->services().pictureChooser->isOpen());
        ASSERT_TRUE(root()->loadInProgress());
        this->click(root()->buttonBarPanel()->resetButton());
        this->advance(300ms);
        const auto question = this->template findShown<App_WarningDialog>();
        ASSERT_TRUE(question);
        this->key(KeyCode::ENTER);
        this->advance(300ms);
        ASSERT_FALSE(this->isShown(question));
        this->services().pictureChooser->cancel();
        this->advance(1s);
        expectTheResetLeftNothingBusy();
    }

    /// A reset confirmed in the moment between the decoding of a chosen picture and its selecting itself takes that
    /// picture away with the rest, and ends its load: nothing is left busy, and pictures come in afresh.
    void resetAtOnceAfterALoad()
    {
        ASSERT_NO_FATAL_FAILURE(chooseThroughThePictureButton(transparentPng()));
        this->click(root()->buttonBarPanel()->resetButton());
        const auto question = this->template findShown<App_WarningDialog>();
        ASSERT_TRUE(question);
        ASSERT_TRUE(this->advanceUntil([this] { return aPictureIsDecoded(); }, 10s));
        ASSERT_TRUE(root()->loadInProgress());
        this->key(KeyCode::ENTER);
        ASSERT_FALSE(this->isShown(question));
        this->advance(1s);
        expectTheResetLeftNothingBusy();
    }

    /// An undo back to the start while a picture is being chosen, its file not yet given or given but not yet decoded,
    /// takes that picture away with the rest and ends its load: nothing is left busy, and pictures come in afresh.
    void undoToTheStartWhileAPictureIsChosen(bool fileGivenFirst)
    {
        addToolObject(0);
        this->click(root()->annotationButtonPanel()->imageButton());
        this->advance(300ms);
        ASSERT_TRUE(this->services().pictureChooser->isOpen());
        if (fileGivenFirst)
            this->services().pictureChooser->choose({transparentPng()});
        this->click(root()->undoRedoPanel()->undoButton());
        this->advance(300ms);
        EXPECT_FALSE(aPictureIsDecoded());
        if (!fileGivenFirst)
            this->services().pictureChooser->choose({transparentPng()});
        this->advance(1s);
        EXPECT_EQ(toolObjectCount(), 0);
        expectTheResetLeftNothingBusy();
    }

    /// With scaling off a size step leaves the pictures where they are, and they reopen where they were saved.
    void sizeStepWithScalingOff(const std::function<void()>& scaleUp)
    {
        ASSERT_TRUE(insert(transparentPng()));
        moveBy({-60, 40});
        ASSERT_TRUE(insert(smallGif()));
        root()->appSettings()->setScaleAnnotation(false);
        this->advance(300ms);
        const std::vector<PictureLook> before = looks();
        scaleUp();
        this->advance(500ms);
        const Scene after = scene();
        for (std::size_t index = 0; index < before.size(); ++index)
            EXPECT_TRUE(near(after.pictures.at(index), before[index]))
                << after.pictures.at(index) << " " << before[index];
        saveAs("unscaled.xml");
        startAgain();
        openOrImport("unscaled.xml", false);
        expectScene(after, "reopened");
    }

    /// A document dropped on the window while the arrow keys move the selected objects opens as it was saved: the
    /// pictures keep their stacking and nothing is selected, since the move, which belongs to the work the document
    /// replaces, ends before the load and so does not select the first picture that the load places.
    void openWhileTheKeysMoveTheSelection()
    {
        ASSERT_TRUE(insert(transparentPng()));
        moveBy({-120, 60});
        ASSERT_TRUE(insert(smallGif()));
        addToolObject(0);
        // The document keeps the tool's object selected, and opening it selects it again.
        this->key(KeyCode::A, {.ctrl = true});
        this->advance(300ms);
        ASSERT_FALSE(selected());
        ASSERT_FALSE(root()->multiSelector()->multiSelectObjectsArray()->empty());
        const Scene saved = scene();
        ASSERT_EQ(saved.pictures.size(), 2u);
        ASSERT_EQ(saved.pictures.front().fileID, 0) << "the first picture is not the lower one";
        saveAs("stacked.xml");

        this->key(KeyCode::RIGHT);
        this->key(KeyCode::RIGHT);
        this->advance(300ms);
        const File document = XMLUtilMobile::documentsDir().resolvePath("stacked.xml");
        ASSERT_TRUE(document.exists());
        ASSERT_TRUE(this->dropFiles({700, 400}, {document.nativePath()}));
        // Enter answers the question whether to give up the present work.
        ASSERT_TRUE(
            this->advanceUntil([this] { return this->template findShown<App_WarningDialog>() != nullptr; }, 10s));
        this->key(KeyCode::ENTER);
        ASSERT_TRUE(this->advanceUntil(
            [this] {
                return !root()->loadInProgress() && !ImageCatalog::instance().currentlyReverting() &&
                       !this->isShown(root()->statusArea());
            },
            30s));
        this->advance(2s);
        expectScene(saved, "opened while the keys moved the selection");
        EXPECT_FALSE(selected());
    }

    /// Small drawings in a few flat colours, each of its own size, with the edges where colours meet.
    static std::vector<Ref<BitmapData>> paletteDrawings()
    {
        constexpr std::uint32_t PALETTE[] = {0xFFFF0000, 0xFF00A000, 0xFF0000FF, 0xFFFFFF00, 0xFFFFFFFF, 0xFF000000};
        std::vector<Ref<BitmapData>> drawings;
        for (int drawing = 0; drawing < 4; ++drawing) {
            const int width = 24 + 24 * drawing;
            const int height = 20 + 16 * drawing;
            const auto pixels = make<BitmapData>(width, height, false, PALETTE[drawing]);
            for (int shape = 0; shape < 6; ++shape) {
                const double x = (shape * 7 + drawing * 5) % width;
                const double y = (shape * 11 + drawing * 3) % height;
                pixels->fillRect({x, y, 4.0 + width / (shape + 2), 3.0 + height / (shape + 3)},
                                 PALETTE[(drawing + shape + 1) % std::size(PALETTE)]);
            }
            drawings.push_back(pixels);
        }
        return drawings;
    }

    /// How many of its pixels are darker than mid grey.
    static int darkPixels(const BitmapData& pixels)
    {
        constexpr std::uint32_t MID_GREY = 0x80;
        int dark = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x)
                dark += (pixels.getPixel32(x, y) & 0xFF) < MID_GREY ? 1 : 0;
        }
        return dark;
    }

    /// Black words on white, as a picture of a page or a label.
    static std::vector<Ref<BitmapData>> textOnWhite()
    {
        std::vector<Ref<BitmapData>> pages;
        for (const auto& [width, height, words] :
             {std::tuple{160, 60, "Count the tiles: 3 + 4 = 7."},
              std::tuple{200, 90, "Combien de pièces ? 25¢ and $5, then 10 more."}, std::tuple{120, 40, "x = 12"}}) {
            const auto field = make<TextField>();
            field->setMultiline(true);
            field->setWordWrap(true);
            field->setBoxSize(width, height);
            field->setText(words);
            const auto pixels = make<BitmapData>(width, height, false, 0xFFFFFFFF);
            pixels->draw(field);
            EXPECT_GT(darkPixels(*pixels), 20) << words;
            pages.push_back(pixels);
        }
        return pages;
    }

    /// How far apart two pixels are over their three colours, in levels of 255 added up.
    static int colourDifference(std::uint32_t before, std::uint32_t after)
    {
        int total = 0;
        for (const int shift : {0, 8, 16})
            total += std::abs(static_cast<int>((before >> shift) & 0xFF) - static_cast<int>((after >> shift) & 0xFF));
        return total;
    }

    /// The mean absolute difference of two pictures of one size over every pixel's three colours, in levels of 255.
    static double meanDifference(const BitmapData& shown, const BitmapData& reopened)
    {
        EXPECT_EQ(reopened.width(), shown.width());
        EXPECT_EQ(reopened.height(), shown.height());
        if (reopened.width() != shown.width() || reopened.height() != shown.height())
            return 255;
        double total = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                total += colourDifference(shown.getPixel32(x, y), reopened.getPixel32(x, y));
        }
        return total / (3.0 * shown.width() * shown.height());
    }

    /// Whether the document stores that file as JPEG.
    static bool storedAsJpeg(int imageFileID)
    {
        const PictureFile& file = ImageFileCatalog::instance().catalog().at(imageFileID);
        const std::optional<Bytes> compressed = PictureCoding::fromByteText(file.encodedByteArray.text());
        const std::optional<Bytes> bytes =
            compressed ? Deflate::inflate(*compressed, PictureCoding::MAX_FILE_BYTES) : std::nullopt;
        return bytes && bytes->size() > 2 && (*bytes)[0] == 0xFF && (*bytes)[1] == 0xD8;
    }

    /// Inserts each picture from a PNG file named after `stem`, expects it shown opaque, and saves the work and opens
    /// it again in a new start; `shown` gets what each showed before the save, in the order of their IDs.
    void insertOpaqueSaveAndReopen(const std::vector<Ref<BitmapData>>& made, const std::string& stem,
                                   std::vector<Ref<BitmapData>>& shown)
    {
        for (std::size_t index = 0; index < made.size(); ++index) {
            const std::string name = stem + std::to_string(index) + ".png";
            const Ref<ImageContainer1> picture = insert(writeFile(name, PictureCodec::encodePng(*made[index])));
            ASSERT_TRUE(picture && picture->bitmap()) << name;
            ASSERT_FALSE(picture->bitmap()->transparent()) << name;
            shown.push_back(picture->bitmap());
        }
        saveAs(stem + ".xml");
        startAgain();
        openOrImport(stem + ".xml", false);
    }

    /// Opaque drawings, text and a photo-like picture, inserted from PNG files, saved and opened again, still show
    /// what they showed: each a level or so off on average, and none by more than a few, though they are stored as
    /// JPEG.
    void opaquePicturesKeepTheirLooks()
    {
        std::vector<Ref<BitmapData>> made = paletteDrawings();
        for (const Ref<BitmapData>& page : textOnWhite())
            made.push_back(page);
        made.push_back(photoLikeGradient(120, 90));
        made.push_back(photoLikeGradient(300, 200));
        std::vector<Ref<BitmapData>> shown;
        ASSERT_NO_FATAL_FAILURE(insertOpaqueSaveAndReopen(made, "opaque", shown));

        std::vector<double> differences;
        for (std::size_t ID = 0; ID < shown.size(); ++ID) {
            const Ref<ImageContainer1> reopened = ImageCatalog::instance().pictureOf(static_cast<int>(ID));
            ASSERT_TRUE(reopened && reopened->bitmap()) << ID;
            EXPECT_TRUE(storedAsJpeg(reopened->imageFileID())) << ID;
            differences.push_back(meanDifference(*shown[ID], *reopened->bitmap()));
        }
        const std::vector<double> each = differences;
        std::ranges::sort(differences);
        const double median = (differences[(differences.size() - 1) / 2] + differences[differences.size() / 2]) / 2;
        EXPECT_LT(median, 1.5) << testing::PrintToString(each);
        EXPECT_LT(differences.back(), 8) << testing::PrintToString(each);
    }

    /// The mean difference over the pixels that are not the white page, where words and bars are.
    static double meanDifferenceOfInk(const BitmapData& shown, const BitmapData& reopened)
    {
        double total = 0;
        int inked = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const std::uint32_t before = shown.getPixel32(x, y);
                if ((before & 0xFFFFFF) == 0xFFFFFF)
                    continue;
                total += colourDifference(before, reopened.getPixel32(x, y));
                ++inked;
            }
        }
        return inked == 0 ? 255 : total / (3.0 * inked);
    }

    /// A screenshot of a large screen, saved and opened again, shows its words and bars as closely as a small
    /// picture does.
    void largeScreenshotsKeepTheirLooks()
    {
        const Ref<ImageContainer1> picture =
            insert(writeFile("screenshot.png", PictureCodec::encodePng(*screenshotLike(2560, 1440))));
        ASSERT_TRUE(picture && picture->bitmap());
        const Ref<BitmapData> shown = picture->bitmap();
        saveAs("screenshot.xml");
        startAgain();
        openOrImport("screenshot.xml", false);
        const Ref<ImageContainer1> reopened = ImageCatalog::instance().pictureOf(0);
        ASSERT_TRUE(reopened && reopened->bitmap());
        EXPECT_TRUE(storedAsJpeg(reopened->imageFileID()));
        ASSERT_EQ(reopened->bitmap()->width(), shown->width());
        ASSERT_EQ(reopened->bitmap()->height(), shown->height());
        EXPECT_LT(meanDifferenceOfInk(*shown, *reopened->bitmap()), 1.5);
    }

    /// Red and blue stripes `stripe` pixels wide, down the picture, with the grain of a photo: a striped shirt or
    /// flag, photographed.
    static Ref<BitmapData> photographedStripes(int width, int height, int stripe)
    {
        const auto pixels = make<BitmapData>(width, height, false);
        std::uint32_t grain = 4321;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                grain = grain * 1103515245 + 12345;
                const int jitter = static_cast<int>((grain >> 16) % 5);
                const bool red = (x / stripe) % 2 == 0;
                const auto level = [jitter](bool full) {
                    return static_cast<std::uint32_t>(full ? 255 - jitter : jitter);
                };
                pixels->setPixel32(x, y, 0xFF000000 | level(red) << 16 | level(false) << 8 | level(!red));
            }
        }
        return pixels;
    }

    /// How far each colour plane of a reopened picture lies from what was shown, in levels of 255.
    struct PlaneDifferences {
        double mean[3]{};
        int worst[3]{};
    };

    static PlaneDifferences planeDifferences(const BitmapData& shown, const BitmapData& reopened)
    {
        PlaneDifferences differences;
        double totals[3]{};
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const std::uint32_t before = shown.getPixel32(x, y);
                const std::uint32_t after = reopened.getPixel32(x, y);
                for (int plane = 0; plane < 3; ++plane) {
                    const int shift = 16 - 8 * plane;
                    const int difference = std::abs(static_cast<int>((before >> shift) & 0xFF) -
                                                    static_cast<int>((after >> shift) & 0xFF));
                    totals[plane] += difference;
                    differences.worst[plane] = std::max(differences.worst[plane], difference);
                }
            }
        }
        for (int plane = 0; plane < 3; ++plane)
            differences.mean[plane] = totals[plane] / (static_cast<double>(shown.width()) * shown.height());
        return differences;
    }

    /// Photographed stripes of one and four pixels, on pictures up to 2,000 a side and beyond it, saved and opened
    /// again, keep their red and blue rather than coming back as their purple blend: no colour plane is more than a
    /// few levels off on average, nor far off at any pixel.
    void stripesKeepTheirColours()
    {
        struct Case {
            int width;
            int height;
            int stripe;
        };
        constexpr Case CASES[] = {{1600, 1000, 4}, {2000, 2000, 1}, {2400, 1200, 1}, {2400, 1200, 4}, {1200, 2400, 1}};
        constexpr double MOST_MEAN_OFF = 3;
        constexpr int MOST_OFF = 16;
        std::vector<Ref<BitmapData>> made;
        for (const Case& striped : CASES)
            made.push_back(photographedStripes(striped.width, striped.height, striped.stripe));
        std::vector<Ref<BitmapData>> shown;
        ASSERT_NO_FATAL_FAILURE(insertOpaqueSaveAndReopen(made, "stripes", shown));

        for (std::size_t ID = 0; ID < shown.size(); ++ID) {
            const Case& striped = CASES[ID];
            const Ref<ImageContainer1> reopened = ImageCatalog::instance().pictureOf(static_cast<int>(ID));
            ASSERT_TRUE(reopened && reopened->bitmap()) << ID;
            ASSERT_EQ(reopened->bitmap()->width(), striped.width);
            ASSERT_EQ(reopened->bitmap()->height(), striped.height);
            const PlaneDifferences off = planeDifferences(*shown[ID], *reopened->bitmap());
            for (int plane = 0; plane < 3; ++plane) {
                const std::string where = std::to_string(striped.width) + " by " + std::to_string(striped.height) +
                                          ", stripes of " + std::to_string(striped.stripe) + ", plane " + "RGB"[plane];
                EXPECT_LT(off.mean[plane], MOST_MEAN_OFF) << where;
                EXPECT_LE(off.worst[plane], MOST_OFF) << where;
            }
        }
    }

    /// The numbers of the pictures in a saved document, each with the text it was written in: those of the records,
    /// the steps and the picture extents of the load settings.
    static std::vector<std::string> pictureNumbers(const std::string& document)
    {
        std::vector<std::string> numbers;
        const auto collect = [&](const std::string& part) {
            static const std::regex NUMBER(">(-?[0-9][0-9.e+-]*)<");
            for (auto found = std::sregex_iterator(part.begin(), part.end(), NUMBER); found != std::sregex_iterator();
                 ++found)
                numbers.push_back((*found)[1]);
        };
        for (const std::string key : {"imageCatalog", "imageStepArray"}) {
            const std::size_t begin = document.find("<" + key + ">");
            const std::size_t end = document.find("</" + key + ">");
            EXPECT_TRUE(begin != std::string::npos && end != std::string::npos) << "no " << key;
            if (begin != std::string::npos && end != std::string::npos)
                collect(document.substr(begin, end - begin));
        }
        static const std::regex EXTENT("<image[A-Za-z]*Most>[^<]*<");
        for (auto found = std::sregex_iterator(document.begin(), document.end(), EXTENT);
             found != std::sregex_iterator(); ++found)
            collect(found->str());
        return numbers;
    }

    /// Two pictures in a document made from one of the tool's examples, with numbers that carry the noise of
    /// arithmetic: one placed by its grid values and one by its pixels, moved, grown and turned by its last step.
    std::string examplePlusNoisyPictures(const std::string& examplePath) const
    {
        std::ifstream in(examplePath);
        std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_FALSE(document.empty()) << examplePath;
        const std::string file = PictureCoding::encodePicture(*halves(40, 30, true));
        const auto record = [](int ID, const std::string& grid) {
            const std::string tag = "_" + std::to_string(ID) + "imageCatalog";
            return "<" + tag + "><imageFileID>0</imageFileID><ID>" + std::to_string(ID) +
                   "</ID><x>482.20000000000005</x><y>160.39999999999998</y>"
                   "<rotationAngle>1.5710000000000002</rotationAngle><hasParent>true</hasParent>"
                   "<isSelected>false</isSelected><drawWidth>130.60000000000002</drawWidth>"
                   "<drawHeight>90.30000000000001</drawHeight><childIndex>" +
                   std::to_string(ID) + "</childIndex>" + grid + "</" + tag + ">";
        };
        const auto change = [](int at, const std::string& name, const std::string& before, const std::string& after) {
            const std::string tag = "_" + std::to_string(at) + "propertiesChanged";
            return "<" + tag + "><_0>___CDATA" + name + "</_0><_1>" + before + "</_1><_2>" + after + "</_2></" + tag +
                   ">";
        };
        const auto step = [](int at, int ID, const std::string& changes, const std::string& description) {
            const std::string tag = "_" + std::to_string(at) + "imageStepArray";
            return "<" + tag + "><objectsChanged><_0objectsChanged><objectChanged>" + std::to_string(ID) +
                   "</objectChanged><propertiesChanged>" + changes + "</propertiesChanged><childIndex>" +
                   std::to_string(ID) + "</childIndex></_0objectsChanged></objectsChanged><description>___CDATA" +
                   description + "</description><previousID>NaN</previousID></" + tag + ">";
        };
        const std::string added = change(0, "hasParent", "false", "true") + change(1, "isSelected", "false", "true");
        const std::string pictures =
            "<imageCatalog>" +
            record(0, "<gridX>3.917</gridX><gridY>2.343</gridY><gridDrawWidth>1.911</gridDrawWidth>"
                      "<gridDrawHeight>0.819</gridDrawHeight>") +
            record(1, "") +
            "</imageCatalog><imageFileCatalog><_0imageFileCatalog><imageFileID>0</imageFileID><width>40</width>"
            "<height>30</height><filename>___CDATAdrawing.png</filename><encodedByteArray>___CDATA" +
            file + "</encodedByteArray></_0imageFileCatalog></imageFileCatalog><imageStepArray>" +
            step(0, 0, added, "add") + step(1, 1, added, "add") +
            step(2, 1,
                 change(0, "x", "400.09999999999997", "482.20000000000005") +
                     change(1, "drawWidth", "120.30000000000001", "130.60000000000002") +
                     change(2, "rotationAngle", "0", "1.5710000000000002"),
                 "reposition") +
            "</imageStepArray>";
        const std::size_t settings = document.find("<workspaceLoadSettings>");
        EXPECT_NE(settings, std::string::npos);
        document.insert(settings, pictures);
        for (const auto& [from, to] : {std::pair{"<imageLeftMost>1000000<", "<imageLeftMost>400.09999999999997<"},
                                       std::pair{"<imageRightMost>-1000000<", "<imageRightMost>612.8000000000001<"},
                                       std::pair{"<imageTopMost>1000000<", "<imageTopMost>160.39999999999998<"},
                                       std::pair{"<imageBottomMost>-1000000<", "<imageBottomMost>250.70000000000002<"},
                                       std::pair{"<imageCurrentStepIndex>-1<", "<imageCurrentStepIndex>2<"}}) {
            const std::size_t at = document.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos)
                document.replace(at, std::string_view(from).size(), to);
        }
        return document;
    }

    /// A document with noisy picture numbers, opened over the tool's example and saved again, has each of them to a
    /// thousandth at most, and opens and saves again to the same numbers, showing the same.
    void savePictureNumbersToThousandths(const std::string& examplePath)
    {
        const File folder = XMLUtilMobile::documentsDir();
        ASSERT_TRUE(folder.createDirectory());
        ASSERT_TRUE(folder.resolvePath("noisy.xml").writeText(examplePlusNoisyPictures(examplePath)));
        openOrImport("noisy.xml", false);
        ASSERT_EQ(looks().size(), 2u);
        const Scene opened = scene();
        saveAs("again.xml");
        const std::vector<std::string> saved = pictureNumbers(folder.resolvePath("again.xml").readText().value_or(""));
        ASSERT_FALSE(saved.empty());
        for (const std::string& number : saved) {
            const std::size_t point = number.find('.');
            EXPECT_TRUE(number.find('e') == std::string::npos &&
                        (point == std::string::npos || number.size() - point - 1 <= 3))
                << number;
        }

        startAgain();
        openOrImport("again.xml", false);
        expectScene(opened, "opened as saved");
        saveAs("once more.xml");
        EXPECT_EQ(pictureNumbers(folder.resolvePath("once more.xml").readText().value_or("")), saved);
    }

    /// A picture inserted, resized and moved by its frame and saved opens on a fresh start and saves again with the
    /// same numbers: its place and size in pixels and in cells, its steps and its extents.
    void keepPictureNumbersThroughAReopen()
    {
        ASSERT_TRUE(insert(transparentPng()));
        growBy(37);
        moveBy({41, 23});
        const File folder = XMLUtilMobile::documentsDir();
        saveAs("kept.xml");
        const std::vector<std::string> saved = pictureNumbers(folder.resolvePath("kept.xml").readText().value_or(""));
        ASSERT_FALSE(saved.empty());

        startAgain();
        openOrImport("kept.xml", false);
        ASSERT_EQ(looks().size(), 1u);
        saveAs("kept again.xml");
        EXPECT_EQ(pictureNumbers(folder.resolvePath("kept again.xml").readText().value_or("")), saved);
    }

    /// A picture taken far right in a 1280 x 800 window comes into reach when the window narrows to 1024 x 768; the
    /// lesson saved there opens again in that window with no question about its size and with the picture and the
    /// tool's objects where they lay, while a window truly too small still asks first.
    void reopenWithAPictureAfterANarrowing()
    {
        addToolObject(0);
        ASSERT_TRUE(insert(transparentPng()));
        letGoAt({1150, 450});
        this->resize(1024, 768);
        this->advance(3s);
        expectAllInReach("after the window narrowed");
        const Scene saved = scene();
        const auto cells = this->toolObjectCells();
        saveAs("narrowed with a picture.xml");

        startAgain({.width = 1024, .height = 768});
        openOrImport("narrowed with a picture.xml", false);
        EXPECT_FALSE(this->sizeQuestionWasAsked()) << "opened in the window it was saved in";
        expectScene(saved, "opened in the window it was saved in");
        EXPECT_EQ(this->toolObjectCells(), cells);

        startAgain({.width = 900, .height = 700});
        this->key(KeyCode::O, {.ctrl = true});
        this->advance(500ms);
        this->click(this->template findNamed("narrowed with a picture.xml", shownFileDialog()));
        this->advance(1s);
        EXPECT_TRUE(this->template findShown<SizeOnLoadDialogBox1>()) << "a smaller window asks first";
    }

    /// Pictures lie where the user left them, also where no strip of them is in reach: one that a size step took past
    /// the window's edge, one that the drawer slid open over. Saved so, the lesson opens again in a window of the same
    /// size, in the same run and after a restart, with every picture where it lay and at the size it was saved with.
    /// The drawer goes over the workspace in one tool only; in the other the picture stays beside it.
    void reopenWithPicturesWhereTheyLay(const std::function<void()>& scaleUp, bool drawerOverTheWorkspace)
    {
        this->resize(1024, 768);
        this->advance(1500ms);
        ASSERT_TRUE(insert(transparentPng()));
        toTheRightEdge();
        scaleUp();
        const Rectangle past = selected()->imageContent()->getBounds(this->stage());
        ASSERT_LT(this->stage()->stageWidth() - past.left(), ImageLayer1::REACH_STRIP) << "the step left it in reach";

        ASSERT_TRUE(toolDrawer()->isOpen());
        const Rectangle drawer = toolDrawer()->backgroundLayer()->getBounds(this->stage());
        this->click(toolDrawer()->toggle());
        this->advance(1500ms);
        ASSERT_FALSE(toolDrawer()->isOpen());
        ASSERT_TRUE(insert(smallGif()));
        const Point body = onFrameBody();
        const Rectangle small = selected()->imageContent()->getBounds(this->stage());
        letGoAt(drawer.centre() + body - small.centre());
        this->click(toolDrawer()->toggle());
        this->advance(1500ms);
        ASSERT_TRUE(toolDrawer()->isOpen());
        const Rectangle under = selected()->imageContent()->getBounds(this->stage());
        ASSERT_EQ(drawer.containsRect(under), drawerOverTheWorkspace) << "the drawer hides the picture or not";

        const Scene saved = scene();
        const double size = sizeStep();
        saveAs("where they lay.xml");
        openOrImport("where they lay.xml", false);
        expectScene(saved, "opened in the same run");
        EXPECT_EQ(sizeStep(), size) << "opened in the same run";
        startAgain({.width = 1024, .height = 768});
        openOrImport("where they lay.xml", false);
        expectScene(saved, "opened after a restart");
        EXPECT_EQ(sizeStep(), size) << "opened after a restart";
    }

    std::vector<std::string> entries() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : root()->appHistory()->historyArray())
            texts.push_back(entry->description);
        return texts;
    }

    /// Expects the pictures of one file on the layer to share one set of pixels; answers how many files they show.
    std::size_t filesSharingPixels() const
    {
        std::map<int, std::shared_ptr<const Pixels>> pixelsOfFile;
        for (const Ref<ImageContainer1>& picture : this->template findAll<ImageContainer1>(layer())) {
            if (picture->parent() != layer() || picture->ID() < 0)
                continue;
            const auto [first, isNew] = pixelsOfFile.emplace(picture->imageFileID(), picture->bitmap()->pixels());
            EXPECT_TRUE(isNew || first->second == picture->bitmap()->pixels()) << "file " << picture->imageFileID();
        }
        return pixelsOfFile.size();
    }

    /// One halt of the road: the history entry it reached and what the user saw there.
    struct Stop {
        int index;
        Scene seen;
    };
    std::vector<Stop> stops_;

    /// Lets the last step settle and notes where the history stands and what is seen.
    void stop()
    {
        this->advance(300ms);
        stops_.push_back({root()->appHistory()->currentHistoryIndex(), scene()});
    }

    /// A transparent drawing, one of the tool's objects, a phone photo and a small gif, with a stop after each.
    void bringInEachKind(Ref<ImageContainer1>& photo, Ref<ImageContainer1>& gif)
    {
        const Ref<ImageContainer1> drawing = insert(transparentPng());
        ASSERT_TRUE(drawing);
        EXPECT_EQ(drawing->bitmap()->width(), 300);
        EXPECT_TRUE(drawing->bitmap()->transparent());
        stop();
        addToolObject(0);
        EXPECT_EQ(toolObjectCount(), 1);
        stop();
        photo = insert(phoneJpeg());
        ASSERT_TRUE(photo);
        ASSERT_NE(photo, drawing);
        // A phone photo is shown at a size that fits the window.
        EXPECT_LT(photo->drawWidth(), this->stage()->stageWidth());
        EXPECT_LT(photo->drawHeight(), this->stage()->stageHeight());
        stop();
        gif = insert(smallGif());
        ASSERT_TRUE(gif);
        EXPECT_EQ(gif->bitmap()->width(), 24);
        stop();
    }

    /// Moves, grows and turns the picture by its frame, then adds a second tool object, with a stop after each.
    void handleByTheFrame(const Ref<ImageContainer1>& picture)
    {
        const PictureBox before = picture->box();
        moveBy({-80, 50});
        EXPECT_NEAR(picture->x(), before.x - 80, 0.01);
        EXPECT_NEAR(picture->y(), before.y + 50, 0.01);
        stop();
        growBy(60);
        EXPECT_GT(picture->drawWidth(), before.drawWidth + 30);
        stop();
        turnOnTheWheel();
        EXPECT_EQ(picture->rotationAngle(), 1.571);
        stop();
        addToolObject(1);
        EXPECT_EQ(toolObjectCount(), 2);
        stop();
    }

    /// Chooses the picture and copies it with the copy button; answers the copy.
    void chooseAndCopy(const Ref<ImageContainer1>& picture, Ref<ImageContainer1>& copy)
    {
        this->click(picture);
        this->advance(300ms);
        ASSERT_EQ(selected(), picture);
        // Choosing it raised it over the others.
        EXPECT_EQ(layer()->getChildIndex(picture), layer()->numChildren() - 1);
        stop();
        this->click(layer()->copyButton());
        this->advance(300ms);
        copy = selected();
        ASSERT_TRUE(copy);
        ASSERT_NE(copy, picture);
        EXPECT_EQ(copy->bitmap()->pixels(), picture->bitmap()->pixels());
        stop();
    }

    /// One size step grows every picture; then the selected copy goes into the bin.
    void growAndThrowAway(const std::function<void()>& scaleUp, const Ref<ImageContainer1>& copy)
    {
        const std::vector<PictureLook> unscaled = looks();
        scaleUp();
        const std::vector<PictureLook> scaled = looks();
        ASSERT_EQ(scaled.size(), unscaled.size());
        for (std::size_t index = 0; index < scaled.size(); ++index)
            EXPECT_GT(scaled[index].width, unscaled[index].width) << index;
        stop();

        dropOnTheBin();
        EXPECT_EQ(copy->parent(), nullptr);
        EXPECT_FALSE(selected());
        EXPECT_THAT(ImageCatalog::instance().imageStepArray().back().description, "remove");
        stop();
    }

    /// The undo button goes back to every stop and the redo button forward to each again, as it was seen there,
    /// and the history is as before.
    void undoAndRedoThroughTheStops()
    {
        const std::vector<std::string> recorded = entries();
        for (auto back = stops_.rbegin() + 1; back != stops_.rend(); ++back) {
            while (root()->appHistory()->currentHistoryIndex() > back->index)
                pressUndo();
            expectScene(back->seen, "undone to " + std::to_string(back->index));
        }
        for (auto ahead = stops_.begin() + 1; ahead != stops_.end(); ++ahead) {
            while (root()->appHistory()->currentHistoryIndex() < ahead->index)
                pressRedo();
            expectScene(ahead->seen, "redone to " + std::to_string(ahead->index));
        }
        EXPECT_EQ(entries(), recorded);
    }

    /// Saves, opens the document on a fresh start, and takes its last step back and forward.
    void saveAndOpen(const Scene& end)
    {
        saveAs("pictures.xml");
        startAgain();
        EXPECT_TRUE(looks().empty());
        openOrImport("pictures.xml", false);
        expectScene(end, "opened");
        pressUndo();
        expectScene(stops_[stops_.size() - 2].seen, "undone after opening");
        // The copy is back, and shares its pixels with the picture it was copied from after opening too.
        EXPECT_EQ(looks().size(), 4u);
        EXPECT_EQ(filesSharingPixels(), 3u);
        pressRedo();
        expectScene(end, "redone after opening");
    }

    /// Imports the saved document over what is open, which the undo button takes away again.
    void importOverItself(const Scene& end)
    {
        openOrImport("pictures.xml", true);
        const std::vector<PictureLook> both = looks();
        ASSERT_EQ(both.size(), 2 * end.pictures.size());
        // The imported pictures lie over the present ones, in their own order.
        for (std::size_t index = 0; index < end.pictures.size(); ++index)
            EXPECT_TRUE(near(both[index], end.pictures[index])) << both[index] << " " << end.pictures[index];
        for (std::size_t index = 0; index < end.pictures.size(); ++index) {
            EXPECT_EQ(both[end.pictures.size() + index].rotationAngle, end.pictures[index].rotationAngle) << index;
            EXPECT_EQ(both[end.pictures.size() + index].width, end.pictures[index].width) << index;
        }
        EXPECT_THAT(entries().back(), testing::EndsWith(" import"));
        // An imported picture of a file already open shares its pixels.
        EXPECT_EQ(filesSharingPixels(), 3u);
        pressUndo();
        expectScene(end, "import undone");
    }

    /// The whole road; `scaleUp` takes one size step with the tool's size button.
    void runTheRoad(const std::function<void()>& scaleUp)
    {
        stops_.clear();
        stop();
        Ref<ImageContainer1> photo;
        Ref<ImageContainer1> gif;
        ASSERT_NO_FATAL_FAILURE(bringInEachKind(photo, gif));
        ASSERT_NO_FATAL_FAILURE(handleByTheFrame(gif));
        Ref<ImageContainer1> copy;
        ASSERT_NO_FATAL_FAILURE(chooseAndCopy(photo, copy));
        ASSERT_NO_FATAL_FAILURE(growAndThrowAway(scaleUp, copy));

        const Scene end = scene();
        undoAndRedoThroughTheStops();
        expectScene(end, "redone");
        saveAndOpen(end);
        importOverItself(end);
    }
};

} // namespace velmora
