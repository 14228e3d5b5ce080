#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/appKit/App.h"
#include "apps/appKit/buttons/App_Button1.h"
#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/dialogs/SizeOnLoadDialogBox1.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/panels/App_AnnotationButtonPanel.h"
#include "apps/appKit/panels/App_StatusArea.h"
#include "apps/appKit/panels/App_UndoRedoPanel.h"
#include "apps/tools/corvano/drawer/Corvano_CashDrawer.h"
#include "apps/tools/corvano/drawer/Corvano_Display.h"
#include "apps/tools/corvano/drawer/Corvano_SelectionPanel.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/halvex/dialogs/Halvex_SettingsDialog.h"
#include "apps/tools/halvex/drawer/Halvex_Display.h"
#include "apps/tools/halvex/drawer/Halvex_SelectionPanel.h"
#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "apps/tools/halvex/workspace/Halvex_Element.h"
#include "apps/tools/halvex/workspace/Halvex_Grid.h"
#include "apps/tools/halvex/workspace/Halvex_Workspace.h"
#include "apps/tools/pavito/Pavito.h"
#include "apps/tools/pavito/dialogs/Pavito_ButtonTitleAndIcon1.h"
#include "apps/tools/pavito/dialogs/Pavito_OpeningDialog.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/pictures/ImageCatalog.h"
#include "platform/codec/PictureCodec.h"
#include "platform/display/BitmapData.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "platform/testing/AsyncWork.h"
#include "platform/xml/XML.h"
#include "tests/apps/tools/documents/LessonOnStage.h"
#include "tests/support/StageTest.h"

#include <regex>
#include <sstream>

// A lesson opened and saved, then opened and saved again, gives the same bytes, and lies on the same pixels: nothing
// that the program works out afresh at an open (the layout of its panels, the numbers of its elements, the values of
// its settings) may depend on what came before the open, nor on when the reading of the lesson ended.

namespace velmora {
namespace {

/// A program, how it starts, and the examples it ships.
struct Program {
    const char* name;
    const char* extension;
    std::vector<const char*> examples;
    void (*start)();
};

const std::vector<Program>& programs()
{
    static const std::vector<Program> table{
        {"pavito",
         "pavito",
         {"includedFiles/Pavito/Bar Graph.pavito", "includedFiles/Pavito/Growing Pattern.pavito",
          "includedFiles/Pavito/Multiplication Array.pavito"},
         [] { make<Pavito>(); }},
        {"corvano",
         "corvano",
         {"includedFiles/corvano/MakingChange.corvano", "includedFiles/corvano/EqualAmounts.corvano",
          "includedFiles/corvano/ShoppingTotal.corvano"},
         [] { make<Corvano>(); }},
    };
    return table;
}

std::string firstDifference(const std::string& was, const std::string& is)
{
    std::istringstream first(was);
    std::istringstream second(is);
    std::string a;
    std::string b;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(first, a));
        const bool moreB = static_cast<bool>(std::getline(second, b));
        if (!moreA && !moreB)
            return "no difference";
        if (a != b || moreA != moreB)
            return "line " + std::to_string(line) + ":\n  was " + a + "\n  is  " + b;
    }
}

class StableSaves : public LessonOnStage, public testing::WithParamInterface<std::size_t> {
protected:
    const Program& program() const { return programs()[GetParam()]; }

    void startProgram(const TestStageOptions& window = {}) { startTool(program().start, window); }

    /// Lets whatever runs end: a load, the decoding of pictures beside the event loop, the drawer's late redraw.
    void settle()
    {
        for (int turn = 0; turn < 4; ++turn) {
            advance(500ms);
            waitForAsyncWork();
        }
        ASSERT_TRUE(advanceUntil([this] { return !busy(); }, 60s));
        waitForAsyncWork();
        advance(3s);
    }

    void answerWarnings()
    {
        const Ref<App_WarningDialog> warning = findShown<App_WarningDialog>();
        if (warning && !warning->buttonArray().empty()) {
            click(warning->buttonArray().at(0));
            advance(800ms);
        }
    }

    /// Through the keyboard and the open dialog, answering the questions on the way.
    void open(const std::string& name)
    {
        key(KeyCode::O, {.ctrl = true});
        advance(800ms);
        answerWarnings();
        const Ref<FileDialogBox1> dialog = findShown<FileDialogBox1>();
        ASSERT_TRUE(dialog) << "no open dialog";
        const Ref<DisplayObject> entry = findNamed(name, dialog);
        ASSERT_TRUE(entry) << "the open dialog does not offer " << name;
        click(entry);
        advance(1s);
        for (int questions = 0; questions < 3; ++questions) {
            if (findShown<SizeOnLoadDialogBox1>())
                key(KeyCode::ENTER);
            else if (findShown<App_WarningDialog>())
                answerWarnings();
            advance(500ms);
        }
        settle();
    }

    /// Through the keyboard and the save dialog; what was written.
    std::string save(const std::string& name)
    {
        key(KeyCode::S, {.ctrl = true});
        advance(500ms);
        const Ref<FileDialogBox1> dialog = findShown<FileDialogBox1>();
        EXPECT_TRUE(dialog) << "no save dialog";
        if (!dialog)
            return {};
        dialog->setInputText(name);
        click(find<SaveFileIcon1>(dialog));
        advance(1s);
        answerWarnings();
        return XMLUtilMobile::documentsDir().resolvePath(name).readText().value_or("");
    }

    std::string named(const std::string& stem) const { return stem + "." + program().extension; }

    /// Opens, saves, opens what was saved and saves again: both saves give the same bytes.
    void expectStable(const std::string& name)
    {
        open(name);
        const std::string first = save(named("first"));
        ASSERT_FALSE(first.empty());
        open(named("first"));
        const std::string second = save(named("second"));
        EXPECT_TRUE(first == second) << name << " saved again differs from its first save at "
                                     << firstDifference(first, second);
    }

    /// Where the work lies on the screen: the grid's corner, which drawings follow, the drawer's size, whose width
    /// the grid keeps clear of, and every element's place on the stage.
    struct Layout {
        double gridX = 0;
        double gridY = 0;
        double drawerWidth = 0;
        double drawerHeight = 0;
        std::vector<std::pair<double, double>> elements;
    };

    static std::vector<Ref<Halvex_Element>> elementsOnTheWorkspace()
    {
        std::vector<Ref<Halvex_Element>> elements;
        const Ref<Sprite>& layer = as<Halvex>(app())->workspace()->objectLayer();
        for (int index = 0; index < layer->numChildren(); ++index) {
            if (const auto element = as<Halvex_Element>(layer->getChildAt(index)))
                elements.push_back(element);
        }
        return elements;
    }

    static Layout layout()
    {
        const Ref<Halvex> root = as<Halvex>(app());
        Layout seen{root->annotationLayer()->annotationGlobalX(),
                    root->annotationLayer()->annotationGlobalY(),
                    root->selectionPanel()->drawWidth(),
                    root->selectionPanel()->drawHeight(),
                    {}};
        for (const Ref<Halvex_Element>& element : elementsOnTheWorkspace()) {
            const Point onStage = element->localToGlobal({0, 0});
            seen.elements.emplace_back(onStage.x, onStage.y);
        }
        return seen;
    }

    static std::string describe(const Layout& seen)
    {
        std::ostringstream text;
        text << "grid at (" << seen.gridX << ", " << seen.gridY << "), drawer " << seen.drawerWidth << " by "
             << seen.drawerHeight << ",";
        for (const auto& [x, y] : seen.elements)
            text << " (" << x << ", " << y << ")";
        return text.str();
    }

    /// The elements that do not stand on their own cell of the grid that shows.
    static std::string elementsOffTheGrid()
    {
        const Ref<Halvex_Grid>& grid = as<Halvex>(app())->workspace()->ssGrid();
        std::ostringstream off;
        for (const Ref<Halvex_Element>& element : elementsOnTheWorkspace()) {
            const double dx = element->x() - grid->getClosestX(element->gridX());
            const double dy = element->y() - grid->getClosestY(element->gridY());
            if (dx != 0 || dy != 0)
                off << " element " << element->ID() << " by (" << dx << ", " << dy << ")";
        }
        return off.str();
    }

    /// The check box on the row of a label of the dialog, where the dialog shows both.
    Ref<CheckBox1> checkBoxBeside(std::string_view label, const Ref<DisplayObject>& dialog) const
    {
        const auto text = findIf<TextField1>(
            [&](const Ref<TextField1>& field) { return isShown(field) && field->text() == label; }, dialog);
        if (!text)
            return nullptr;
        const double row = text->localToGlobal({0, text->height() / 2}).y;
        return findIf<CheckBox1>(
            [&](const Ref<CheckBox1>& box) {
                const Rectangle bounds = box->getBounds(stage());
                return isShown(box) && bounds.y <= row && row <= bounds.y + bounds.height;
            },
            dialog);
    }

    /// Copies an example into the documents folder, where the open dialog offers it; its name there.
    std::string offer(const char* example) const
    {
        const File source(std::string(VELMORA_SOURCE_DIR) + "/" + example);
        EXPECT_TRUE(XMLUtilMobile::documentsDir().createDirectory());
        EXPECT_TRUE(XMLUtilMobile::documentsDir().resolvePath(source.name()).writeText(source.readText().value_or("")));
        return source.name();
    }
};

TEST_P(StableSaves, EveryExampleSavedAgainAfterAnOpenGivesTheSameBytes)
{
    for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1366, 768}, std::pair{1024, 600}})
        for (const char* example : program().examples) {
            ASSERT_NO_FATAL_FAILURE(startProgram({.width = width, .height = height}));
            expectStable(offer(example));
        }
}

TEST_P(StableSaves, ALessonWithAPictureAndADrawingSavedAgainAfterAnOpenGivesTheSameBytes)
{
    ASSERT_NO_FATAL_FAILURE(startProgram());
    open(offer(program().examples.front()));
    ASSERT_NO_FATAL_FAILURE(placePicture());
    ASSERT_NO_FATAL_FAILURE(drawAStroke());
    const std::string lesson = save(named("lesson"));
    ASSERT_FALSE(lesson.empty());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    open(named("lesson"));
    const std::string again = save(named("again"));
    EXPECT_TRUE(lesson == again) << "the lesson saved again after an open differs from its save at "
                                 << firstDifference(lesson, again);
    expectStable(named("lesson"));
}

TEST_P(StableSaves, ALessonBegunAfterTheStartIsNumberedAfterTheClonersAndReopensNumberedFromZero)
{
    // Every element takes a number when it is made, the drawer's cloners too, though they are never saved: the first
    // element dragged out comes after them. An open numbers the lesson's elements from 0, however often the reset and
    // the lesson's settings drew the drawer again before them.
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const std::vector<Ref<DisplayObject>> cloners = clonersOfTheDrawer();
    ASSERT_FALSE(cloners.empty());
    const Rectangle cloner = cloners.front()->getBounds(stage());
    const Point from = cloner.centre();
    drag(from, Point{stage()->stageWidth() * 0.6, stage()->stageHeight() * 0.5}, {}, 8);
    advance(1500ms);
    ASSERT_EQ(elementsOnTheWorkspace().size(), 1U) << "nothing was dragged out of the drawer";

    const auto numbers = [](const std::string& lesson) {
        const std::string table = lesson.substr(lesson.find("<elementsArray>"));
        std::vector<unsigned> found;
        const std::regex id("<ID>([0-9]+)</ID>");
        for (auto match = std::sregex_iterator(table.begin(), table.end(), id); match != std::sregex_iterator();
             ++match)
            found.push_back(static_cast<unsigned>(std::stoul((*match)[1])));
        return found;
    };
    const std::vector<unsigned> begun = numbers(save(named("begun")));
    ASSERT_EQ(begun.size(), 1U);
    EXPECT_GE(begun.front(), cloners.size()) << "the dragged element took a number that a cloner of the drawer holds";

    open(named("begun"));
    EXPECT_EQ(numbers(save(named("reopened"))), std::vector<unsigned>{0});
    expectStable(named("reopened"));
}

TEST_P(StableSaves, TheWorkReopensOnThePixelsItWasSavedOn)
{
    for (const char* example : program().examples) {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        open(offer(example));
        const Layout opened = layout();
        EXPECT_EQ(elementsOffTheGrid(), "") << example;
        save(named("saved"));

        // Over the same lesson, and after a start, whose drawer was drawn for the settings of a new lesson.
        open(named("saved"));
        EXPECT_EQ(describe(layout()), describe(opened)) << example << " opened over itself";
        ASSERT_NO_FATAL_FAILURE(startProgram());
        open(named("saved"));
        EXPECT_EQ(describe(layout()), describe(opened)) << example << " opened after a start";
        EXPECT_EQ(elementsOffTheGrid(), "") << example;
    }
}

TEST_P(StableSaves, ElementsStayOnTheGridThatShowsWhenItMoves)
{
    for (const char* example : program().examples) {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        open(offer(example));
        const Layout opened = layout();
        const Ref<Halvex> root = as<Halvex>(app());
        click(root->halvexButtonBarPanel()->settingsButton());
        advance(500ms);
        const auto dialog = as<Halvex_SettingsDialog>(root->settingsDialog());
        ASSERT_TRUE(dialog);
        // The outline is part of a cloner's width, and so of the drawer's, which the grid keeps clear of.
        if (const Ref<CheckBox1> outline = checkBoxBeside("Outline:", dialog)) {
            click(outline);
            advance(1s);
            ASSERT_NE(layout().gridX, opened.gridX) << example << ": the drawer kept its width, and the grid its place";
            EXPECT_EQ(elementsOffTheGrid(), "") << example << " with the outline changed";
            click(dialog->closeButton());
            advance(500ms);
            click(root->undoRedoPanel()->undoButton());
            advance(2s);
            EXPECT_EQ(elementsOffTheGrid(), "") << example << " with the outline changed back";
            EXPECT_EQ(describe(layout()), describe(opened)) << example << " with the outline changed back";
        } else {
            EXPECT_EQ(std::string(program().name), "corvano") << "no outline setting in the settings dialog";
            click(dialog->closeButton());
            advance(500ms);
        }
        resize(1024, 768);
        advance(3s);
        EXPECT_EQ(elementsOffTheGrid(), "") << example << " in a narrower window";
    }
}

TEST_P(StableSaves, ALessonOpenedAtOnceAfterTheStartIsLaidOutAsOneOpenedLater)
{
    // A lesson is read beside the event loop, and its settings come whenever the reading ends: before or after the
    // drawer draws its cloners again, which it does a moment after the start.
    for (const char* example : program().examples) {
        const File source(std::string(VELMORA_SOURCE_DIR) + "/" + example);
        const std::optional<XML> lesson = XML::parse(source.readText().value_or(""));
        ASSERT_TRUE(lesson) << example;
        for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1366, 768}}) {
            std::vector<std::string> layouts;
            for (const Milliseconds wait : {100ms, 600ms, 1200ms, 3000ms}) {
                restart({.width = width, .height = height});
                program().start();
                ASSERT_TRUE(advanceUntil([] { return app() && !app()->buildingForFirstTime(); }, 20s));
                if (const auto tiles = as<Pavito>(app()); tiles && tiles->isOpeningDialogVisible())
                    click(tiles->pavitoOpeningDialog()->choiceButtons().at(0));
                advance(wait);
                app()->appHistory()->setDoImport(false);
                app()->loadHandler(*lesson);
                settle();
                const std::string when = std::string(example) + " opened " + std::to_string(wait.count()) +
                                         " ms after the start at " + std::to_string(width) + " x " +
                                         std::to_string(height);
                layouts.push_back(describe(layout()));
                EXPECT_EQ(layouts.back(), layouts.front()) << when;
                EXPECT_EQ(elementsOffTheGrid(), "") << when;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, StableSaves, testing::Values(0, 1),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::string(programs()[info.param].name);
                         });

} // namespace
} // namespace velmora
