#pragma once

#include "annotation/ui/brushes/kyCanvas_Brush.h"
#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/panel/ToolControls.h"
#include "annotation/ui/panel/ToolPanel.h"
#include "annotation/ui/panel/kyCanvas_AlertBox.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/settings/App_Settings.h"
#include "apps/appKit/settings/Localized.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "tests/annotation/ui/ChoosingTools.h"
#include "tests/apps/tools/DocumentRoad.h"

namespace velmora {

/// The annotation of a whole tool, as a teacher works it: through the tool's pencil button, the tool panel's
/// buttons, rows, pickers, mini tab and trash, the tool's own size step and the in-app file dialogs.
template <class ToolTest>
class AnnotationRoad : public DocumentRoad<ToolTest> {
protected:
    using DrawingType = older::DrawingType;

    Ref<older::kyCanvas_panel> layer() const { return this->root()->annotationLayer(); }
    Ref<older::kyCanvas> canvas() const { return layer()->canvas(); }
    older::ToolControls& controls() const { return *layer()->controls(); }

    /// What is drawn, from the bottom up.
    std::vector<DrawingType> drawnTypes() const
    {
        std::vector<DrawingType> types;
        for (const Ref<older::kyCanvas_Layer>& object : canvas()->allValidLayers())
            types.push_back(object->drawType());
        return types;
    }

    /// The drawings alone, without the frame that a selected mark keeps hidden.
    /// The segments of each freehand drawing, from the bottom up.
    std::vector<std::size_t> freehandSegments() const
    {
        std::vector<std::size_t> counts;
        for (const Ref<older::kyCanvas_Layer>& object : canvas()->allValidLayers()) {
            if (object->drawType() == DrawingType::FreeDraw)
                counts.push_back(object->drawingLayer()->pathPointsArray().size());
        }
        return counts;
    }

    std::vector<Rectangle> drawnBoxes() const
    {
        std::vector<Rectangle> boxes;
        for (const Ref<older::kyCanvas_Layer>& object : canvas()->allValidLayers())
            boxes.push_back(object->drawingLayer()->getRect(this->stage()));
        return boxes;
    }

    /// Whether the button lies on the stage and a press in its middle reaches it.
    bool isReachable(const Ref<older::kyButtonSimple>& button) const
    {
        const Rectangle box = button->backgroundShape()->getRect(this->stage());
        const bool inside = box.x >= -0.5 && box.y >= -0.5 && box.right() <= this->stage()->stageWidth() + 0.5 &&
                            box.bottom() <= this->stage()->stageHeight() + 0.5;
        return inside && this->stage()->pointerTargetAt(button->localToGlobal({25, 25})) == button;
    }

    void sheet(const std::string& name)
    {
        if (const char* folder = std::getenv("VELMORA_SHEETS")) {
            this->paint();
            this->savePng(std::string(folder) + "/" + name + ".png");
        }
    }

    void pressPencilButton()
    {
        this->click(this->root()->annotationButtonPanel()->drawButton());
        this->advance(700ms);
    }

    /// By pointer, as the panel offers the tool: `FreeDraw` is the pencil and `NoCursor` the select tool.
    void chooseTool(DrawingType type)
    {
        older::pressToolOnPanel(*this, controls(), type, 100ms);
        this->advance(700ms);
    }

    /// Room for one drawing in each cell of a five by four table in the middle of the window.
    Point spot(std::size_t index) const
    {
        constexpr double COLUMNS = 5;
        const double column = static_cast<double>(index % static_cast<std::size_t>(COLUMNS));
        const double row = static_cast<double>(index / static_cast<std::size_t>(COLUMNS));
        const double left = this->stage()->stageWidth() / 2 - 2.5 * 150;
        return {left + 150 * column + 20, 120 + 130 * row};
    }

    /// One drawing of every kind in its own spot, each with the tool chosen on the panel; the freehand one is a
    /// level stroke along the top of its spot.
    void drawWithEveryTool()
    {
        for (std::size_t index = 0; index < older::ALL_DRAWING_TYPES.size(); ++index) {
            const DrawingType type = older::ALL_DRAWING_TYPES[index];
            SCOPED_TRACE(Value(type).text());
            chooseTool(type);
            EXPECT_EQ(canvas()->drawMode(), type);
            const Point from = spot(index);
            if (type == DrawingType::Textfield) {
                this->click(from);
                this->advance(700ms);
                this->type("Abc");
            } else {
                this->drag(from, Point{from.x + 100, from.y + (type == DrawingType::FreeDraw ? 0 : 70)}, {}, 8);
            }
            this->advance(700ms);
            EXPECT_EQ(canvas()->allValidLayers().size(), index + 1);
        }
        chooseTool(DrawingType::NoCursor);
    }

    /// An eraser stroke across the middle of the freehand drawing takes what lies under it.
    void eraseAcrossTheStroke()
    {
        const auto freehand = std::ranges::find(older::ALL_DRAWING_TYPES, DrawingType::FreeDraw);
        const Point start = spot(static_cast<std::size_t>(freehand - older::ALL_DRAWING_TYPES.begin()));
        const Point middle{start.x + 50, start.y};
        this->paint();
        EXPECT_EQ(this->pixel(middle), 0xFFA500u);
        const std::vector<std::size_t> drawn = freehandSegments();
        this->click(controls().eraserButton);
        this->advance(700ms);
        EXPECT_TRUE(canvas()->brush()->eraserActive());
        this->drag(Point{middle.x, middle.y - 30}, Point{middle.x, middle.y + 30}, {}, 8);
        this->advance(700ms);
        this->paint();
        EXPECT_NE(this->pixel(middle), 0xFFA500u);
        ASSERT_EQ(freehandSegments().size(), drawn.size());
        EXPECT_LT(freehandSegments().front(), drawn.front());
        chooseTool(DrawingType::NoCursor);
    }

    /// The mini tab folds the tools away and brings them back.
    void foldAndUnfold()
    {
        const Ref<Sprite> tab = layer()->panel()->miniPanel();
        this->click(tab);
        this->advance(700ms);
        EXPECT_FALSE(layer()->panelOpen());
        EXPECT_FALSE(controls().pencilButton->visible());
        sheet("annotation-folded");
        this->click(tab);
        this->advance(700ms);
        EXPECT_TRUE(layer()->panelOpen());
        EXPECT_TRUE(isReachable(controls().pencilButton));
        EXPECT_TRUE(isReachable(controls().trashButton));
    }

    /// The trash with nothing selected asks in the present language; "No" keeps everything, "Yes" takes it all.
    void askBeforeDeletingAll(const std::string& question, const std::vector<std::string>& labels)
    {
        const Ref<older::kyCanvas_AlertBox> box = layer()->alertBox();
        const auto ask = [&] {
            // With the pencil the trash takes what the pencil has just drawn; the question comes with nothing selected.
            chooseTool(DrawingType::NoCursor);
            this->click(spot(older::ALL_DRAWING_TYPES.size() + 1));
            this->advance(700ms);
            this->click(controls().trashButton);
            this->advance(700ms);
            EXPECT_TRUE(box->isShowing());
            EXPECT_EQ(box->theQuestionText()->text(), question);
            ASSERT_EQ(box->buttonsArray().size(), labels.size());
            for (std::size_t index = 0; index < labels.size(); ++index)
                EXPECT_EQ(box->buttonsArray()[index]->label()->text(), labels[index]);
        };
        const std::size_t before = canvas()->allValidLayers().size();
        ask();
        this->click(box->buttonsArray().at(1));
        this->advance(700ms);
        EXPECT_FALSE(box->isShowing());
        EXPECT_EQ(canvas()->allValidLayers().size(), before);
        ask();
        sheet("annotation-delete-all-" + labels.front());
        this->click(box->buttonsArray().at(0));
        this->advance(700ms);
        EXPECT_TRUE(layer()->isAnnotationEmpty());
    }

    /// The pencil button opens the panel with freehand drawing chosen, closes what it opened, and opens it again.
    void openCloseAndReopenThePanel()
    {
        pressPencilButton();
        ASSERT_TRUE(layer()->isAnnotationOn());
        EXPECT_EQ(canvas()->drawMode(), DrawingType::FreeDraw);
        EXPECT_TRUE(isReachable(controls().pencilButton));
        EXPECT_TRUE(this->root()->annotationButtonPanel()->drawButton()->showHighlight());
        sheet("annotation-panel");
        pressPencilButton();
        EXPECT_FALSE(layer()->isAnnotationOn());
        EXPECT_FALSE(this->root()->annotationButtonPanel()->drawButton()->showHighlight());
        pressPencilButton();
        ASSERT_TRUE(layer()->isAnnotationOn());
        EXPECT_TRUE(this->root()->annotationButtonPanel()->drawButton()->showHighlight());
    }

    /// Each group's last button opens a row in which every tool of the group can be reached.
    void openEveryGroup()
    {
        for (const older::ToolGroup* group : controls().groups()) {
            this->click(group->lastButton);
            this->advance(700ms);
            for (const older::GroupTool& tool : group->tools)
                EXPECT_TRUE(isReachable(tool.rowVersion));
            sheet(group == &controls().lines ? "annotation-lines" : "annotation-shapes");
            chooseTool(DrawingType::NoCursor);
        }
    }

    /// Annotation keeps its place on the grid as the tool's objects grow.
    void growWithTheTool(const std::function<void()>& scaleUp)
    {
        const double zoom = layer()->scaleMultiplier();
        const Rectangle last = drawnBoxes().back();
        scaleUp();
        const double grown = layer()->scaleMultiplier() / zoom;
        EXPECT_GT(grown, 1);
        EXPECT_NEAR(drawnBoxes().back().width, last.width * grown, 1);
    }

    /// A save and an open on a fresh start bring back every drawing in its place, and an import adds them again.
    void saveOpenAndImport()
    {
        const std::vector<DrawingType> types = drawnTypes();
        const std::vector<Rectangle> boxes = drawnBoxes();
        const std::vector<std::size_t> segments = freehandSegments();
        this->saveAs("annotated");
        this->startAgain();
        EXPECT_TRUE(layer()->isAnnotationEmpty());
        this->openOrImport("annotated", false);
        EXPECT_EQ(drawnTypes(), types);
        EXPECT_EQ(freehandSegments(), segments);
        const std::vector<Rectangle> opened = drawnBoxes();
        ASSERT_EQ(opened.size(), boxes.size());
        // A number line lays its labels out anew, which may move its box by a pixel.
        for (std::size_t index = 0; index < boxes.size(); ++index) {
            EXPECT_NEAR(opened[index].x, boxes[index].x, 1.5) << index;
            EXPECT_NEAR(opened[index].y, boxes[index].y, 1.5) << index;
            EXPECT_NEAR(opened[index].width, boxes[index].width, 1.5) << index;
        }
        this->openOrImport("annotated", true);
        EXPECT_EQ(drawnTypes().size(), 2 * types.size());
    }

    /// A number line that the tool's size steps took past the window's edge stays there through a save and an open
    /// in a window of the same size, in the same run and after a restart: the tool's size, the annotation's scale and
    /// the drawing, its ticks with it, come back as they were saved.
    void reopenWithADrawingPastTheEdge(const std::function<void()>& scaleUp)
    {
        this->resize(1024, 768);
        this->advance(1500ms);
        pressPencilButton();
        chooseTool(DrawingType::NumberLine);
        const double right = this->stage()->stageWidth();
        this->drag(Point{right - 400, 300}, Point{right - 80, 300}, {}, 8);
        this->advance(700ms);
        chooseTool(DrawingType::NoCursor);
        const auto past = [this] {
            return layer()->rightMost() > this->stage()->stageWidth() - this->root()->margin();
        };
        constexpr int MOST_STEPS = 6;
        for (int step = 0; step < MOST_STEPS && !past(); ++step)
            scaleUp();
        ASSERT_TRUE(past()) << "the size steps left the drawing within the window";

        const auto size = [this] { return as<Halvex_Settings>(this->root()->appSettings())->objectZoomFactor(); };
        const double savedSize = size();
        const double scale = layer()->scaleMultiplier();
        const std::vector<Rectangle> boxes = drawnBoxes();
        this->saveAs("past the edge");
        const auto expectAsSaved = [&](const std::string& when) {
            EXPECT_EQ(size(), savedSize) << when;
            EXPECT_NEAR(layer()->scaleMultiplier(), scale, 1e-9) << when;
            const std::vector<Rectangle> opened = drawnBoxes();
            ASSERT_EQ(opened.size(), boxes.size()) << when;
            EXPECT_NEAR(opened[0].width, boxes[0].width, 1.5) << when;
            EXPECT_NEAR(opened[0].height, boxes[0].height, 1.5) << when;
        };
        this->openOrImport("past the edge", false);
        expectAsSaved("opened in the same run");
        this->startAgain({.width = 1024, .height = 768});
        this->openOrImport("past the edge", false);
        expectAsSaved("opened after a restart");
    }

    /// From the tool's pencil button to a delete-all in French, through every tool, a size step, a save, an open
    /// and an import.
    void runTheAnnotationRoad(const std::function<void()>& scaleUp)
    {
        ASSERT_NO_FATAL_FAILURE(openCloseAndReopenThePanel());
        drawWithEveryTool();
        openEveryGroup();
        eraseAcrossTheStroke();
        foldAndUnfold();
        growWithTheTool(scaleUp);
        ASSERT_NO_FATAL_FAILURE(saveOpenAndImport());

        if (!layer()->isAnnotationOn())
            pressPencilButton();
        askBeforeDeletingAll("Are you sure you want to delete all annotation?", {"Yes", "No"});
        drawWithEveryTool();
        this->root()->appSettings()->setLocalizationIndex(FRENCH);
        this->advance(1s);
        askBeforeDeletingAll("Voulez-vous supprimer toute l'annotation?", {"Oui", "Non"});
    }
};

} // namespace velmora
