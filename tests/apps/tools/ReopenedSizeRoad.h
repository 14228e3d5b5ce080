#pragma once

#include "annotation/ui/canvas/kyCanvas.h"
#include "annotation/ui/drawings/kyCanvas_Layer.h"
#include "annotation/ui/panel/ToolControls.h"
#include "annotation/ui/panel/kyCanvas_panel.h"
#include "apps/tools/halvex/settings/Halvex_ZoomFactorValue.h"
#include "core/utils/XMLMapping.h"
#include "platform/xml/XML.h"
#include "tests/apps/tools/PictureRoad.h"

namespace velmora {

/// The size of a tool's objects through a save in one window and an open in another, as a teacher carries a lesson
/// from a laptop to a projector and back: what showed when the lesson was saved comes back wherever the window has
/// room for it, and an undo and a redo after the open bring back exactly what the open showed.
template <class ToolTest>
class ReopenedSizeRoad : public PictureRoad<ToolTest> {
protected:
    using PictureRoad<ToolTest>::root;

    /// The tool's own size steps.
    virtual void growOnce() = 0;
    virtual void shrinkOnce() = 0;
    /// One of the tool's objects dragged out of its drawer to that place.
    virtual void placeToolObjectAt(int index, Point spot) = 0;

    struct Window {
        int width;
        int height;
        friend std::ostream& operator<<(std::ostream& out, const Window& window)
        {
            return out << window.width << " x " << window.height;
        }
    };
    static constexpr Window LAPTOP{1024, 600};
    static constexpr Window WIDE_LAPTOP{1366, 768};
    static constexpr Window PROJECTOR{1920, 1080};
    static constexpr Window NARROWED{760, 560};
    static constexpr Window WIDE_SCREEN{1600, 900};
    /// Where every lesson is laid out before its window changes to the one it is saved in.
    static constexpr Window LARGEST = PROJECTOR;

    Ref<Halvex_Settings> sizes() const { return as<Halvex_Settings>(root()->appSettings()); }
    double sizeStep() const { return sizes()->objectZoomFactor(); }

    /// What an open, an undo or a redo leaves to be compared.
    struct Shown {
        double step = NaN;
        typename PictureRoad<ToolTest>::Cells cells;
        friend bool operator==(const Shown&, const Shown&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Shown& shown)
        {
            out << "step " << shown.step << ", cells";
            for (const auto& [x, y] : shown.cells)
                out << " (" << x << ", " << y << ")";
            return out;
        }
    };
    Shown shown() const { return {sizeStep(), this->toolObjectCells()}; }

    /// A freehand stroke across the middle of the window, through the pencil button, which is closed again after.
    void drawAStroke()
    {
        this->click(root()->annotationButtonPanel()->drawButton());
        this->advance(700ms);
        const Point from{this->stage()->stageWidth() * 0.45, this->stage()->stageHeight() * 0.3};
        this->drag(from, from + Point{120, 40}, {}, 8);
        this->advance(700ms);
        this->click(root()->annotationButtonPanel()->drawButton());
        this->advance(700ms);
        ASSERT_FALSE(root()->annotationLayer()->isAnnotationEmpty());
    }

    /// With the select tool, the stroke taken down by its middle until most of it hangs below the window.
    void hangTheStrokeBelow()
    {
        this->click(root()->annotationButtonPanel()->drawButton());
        this->advance(700ms);
        this->click(root()->annotationLayer()->controls()->cursorButtonPanel);
        this->advance(700ms);
        const auto strokes = root()->annotationLayer()->canvas()->allValidLayers();
        ASSERT_EQ(strokes.size(), 1u);
        const Point middle = strokes.front()->getBounds(this->stage().get()).centre();
        this->click(middle);
        this->advance(700ms);
        this->drag(middle, Point{middle.x, this->stage()->stageHeight() + 30.0}, {}, 8);
        this->advance(700ms);
        this->key(KeyCode::ESCAPE);
        this->advance(700ms);
        this->click(root()->annotationButtonPanel()->drawButton());
        this->advance(700ms);
        ASSERT_GT(root()->annotationLayer()->bottomMost(), this->stage()->stageHeight()) << "the stroke hangs below";
    }

    enum class Extras { None, PictureAndDrawing, DrawingHangingBelow };

    /// Two objects grown as large as the largest window lets them, and, if asked, a picture and a stroke; then the
    /// window changes to `saved`, which cuts the size where it is smaller, the stroke is taken below its bottom edge
    /// if asked, and the lesson is saved there. Answers the step that showed.
    double saveALesson(Window saved, Extras extras, const std::string& name)
    {
        this->startAgain({.width = LARGEST.width, .height = LARGEST.height});
        this->addToolObject(0);
        this->addToolObject(1);
        if (extras != Extras::None) {
            EXPECT_TRUE(this->insert(this->transparentPng()));
            this->key(KeyCode::ESCAPE);
            this->advance(500ms);
            drawAStroke();
        }
        constexpr int MOST_STEPS = 40;
        for (int step = 0; step < MOST_STEPS && sizeStep() < sizes()->sizeStepperMax(); ++step)
            growOnce();
        resizeAndSettle(saved);
        if (extras == Extras::DrawingHangingBelow)
            hangTheStrokeBelow();
        const double step = sizeStep();
        this->saveAs(name);
        return step;
    }

    /// Through the open dialog, loading where the tool asks about the window's size.
    void openIn(Window window, const std::string& name)
    {
        this->startAgain({.width = window.width, .height = window.height});
        this->key(KeyCode::O, {.ctrl = true});
        this->advance(500ms);
        ASSERT_TRUE(this->shownFileDialog()) << "no open dialog";
        this->click(this->template findNamed(name, this->shownFileDialog()));
        this->advance(1s);
        if (this->template findShown<SizeOnLoadDialogBox1>())
            this->key(KeyCode::NUMBER_1);
        ASSERT_TRUE(this->advanceUntil(
            [this] {
                return !root()->loadInProgress() && !ImageCatalog::instance().currentlyReverting() &&
                       !this->isShown(root()->statusArea());
            },
            30s));
        this->advance(1s);
    }

    /// The room a saved lesson asks for.
    static Record savedRoom(const std::string& name)
    {
        return DocumentRoad<ToolTest>::savedDocument(name)["workspaceLoadSettings"].record();
    }

    /// An undo, and the size step it leaves.
    double undoStep()
    {
        this->pressUndo();
        this->advance(500ms);
        return sizeStep();
    }

    /// A redo, and the size step it leaves.
    double redoStep()
    {
        this->pressRedo();
        this->advance(500ms);
        return sizeStep();
    }

    void undoThenRedo()
    {
        undoStep();
        redoStep();
    }

    /// Two objects on a wide laptop, grown as far as they go, one step down and one up again: the size chosen
    /// before the last step up.
    double chooseASizeBelowTheLargest()
    {
        this->startAgain({.width = WIDE_LAPTOP.width, .height = WIDE_LAPTOP.height});
        this->addToolObject(0);
        this->addToolObject(1);
        growAsFarAsItGoes();
        shrinkOnce();
        const double chosen = sizeStep();
        growOnce();
        return chosen;
    }

    void resizeAndSettle(Window window)
    {
        this->resize(window.width, window.height);
        this->advance(3s);
    }

    /// Two objects, and if asked a picture and a drawing, made in `made` and grown as large as it lets them; the
    /// window then changes to `saved`, where the lesson is saved. Answers the step that showed.
    double saveALessonMadeIn(Window made, Window saved, Extras extras, const std::string& name)
    {
        this->startAgain({.width = made.width, .height = made.height});
        this->addToolObject(0);
        this->addToolObject(1);
        if (extras != Extras::None) {
            EXPECT_TRUE(this->insert(this->transparentPng()));
            this->key(KeyCode::ESCAPE);
            this->advance(500ms);
            drawAStroke();
        }
        growAsFarAsItGoes();
        if (made.width != saved.width || made.height != saved.height) {
            resizeAndSettle(saved);
        }
        const double step = sizeStep();
        this->saveAs(name);
        return step;
    }

    void growAsFarAsItGoes()
    {
        constexpr int MOST_STEPS = 40;
        for (int step = 0; step < MOST_STEPS && sizeStep() < sizes()->sizeStepperMax(); ++step)
            growOnce();
    }

    /// The lessons the size was seen to change on: one grown at a wide laptop and narrowed before it was saved, and
    /// one with a picture and a drawing saved as large as a wide laptop lets it and opened in a small laptop's
    /// window, after the question about the window's size. Each opened where it is named, then undone and redone.
    void carryTheLessonsSeenToChange()
    {
        struct Lesson {
            const char* told;
            Window saved;
            Extras extras;
            std::vector<Window> openedIn;
        };
        const std::vector<Lesson> lessons{
            {"narrowed", NARROWED, Extras::None, {NARROWED, WIDE_SCREEN, WIDE_LAPTOP, PROJECTOR}},
            {"with a picture and a drawing", WIDE_LAPTOP, Extras::PictureAndDrawing, {LAPTOP, WIDE_SCREEN}},
        };
        for (const Lesson& lesson : lessons) {
            const std::string name = std::string("lesson ") + lesson.told + ".xml";
            const double savedStep = saveALessonMadeIn(WIDE_LAPTOP, lesson.saved, lesson.extras, name);
            for (const Window opened : lesson.openedIn) {
                std::ostringstream when;
                when << "lesson " << lesson.told << " at step " << savedStep << ", opened at " << opened;
                SCOPED_TRACE(when.str());
                ASSERT_NO_FATAL_FAILURE(openIn(opened, name));
                const Shown open = shown();
                if (opened.width >= lesson.saved.width && opened.height >= lesson.saved.height) {
                    EXPECT_EQ(open.step, savedStep) << "the window has room for what showed";
                    EXPECT_FALSE(this->sizeQuestionWasAsked());
                } else if (lesson.extras != Extras::None) {
                    EXPECT_TRUE(this->sizeQuestionWasAsked()) << "a picture and a drawing ask for a larger window";
                }
                undoThenRedo();
                EXPECT_EQ(shown(), open) << "after an undo and a redo";
            }
        }
    }

    /// Sizes chosen with the size buttons before a narrowing and after it come back exactly on undo and redo, in
    /// the narrowed window and once it is wide again.
    void undoTheSizesChosenAroundANarrowing()
    {
        const double chosenWide = chooseASizeBelowTheLargest();
        ASSERT_LT(chosenWide, sizeStep());
        resizeAndSettle(NARROWED);
        const double cut = sizeStep();
        ASSERT_LT(cut, chosenWide) << "the narrowing cuts the size";
        shrinkOnce();
        const double chosenNarrow = sizeStep();
        ASSERT_LT(chosenNarrow, cut);

        EXPECT_EQ(undoStep(), cut) << "the undo of a step down in the narrowed window";
        EXPECT_EQ(redoStep(), chosenNarrow) << "its redo";
        undoStep();

        resizeAndSettle(WIDE_LAPTOP);
        EXPECT_EQ(sizeStep(), cut) << "a window that grows leaves the size";
        EXPECT_EQ(undoStep(), chosenWide) << "the undo of the step up chosen before the narrowing";
        EXPECT_EQ(redoStep(), cut) << "its redo, to the size the narrowing left";
    }

    /// A lesson saved before a narrowing's cut was held in the state that showed: its settings hold the cut step,
    /// its current state the larger one the cut came from. It opens at the cut step, and an undo brings back the
    /// size chosen with the size buttons before the last step up, as the states before the current one hold it.
    void openALessonSavedBeforeTheCutWasHeld()
    {
        const double chosen = chooseASizeBelowTheLargest();
        const double cut = chosen - 2 * sizes()->objectZoomFactorValue()->stepSize();
        const std::string name = "lesson saved before the cut was held.xml";
        this->saveAs(name);
        const File file = XMLUtilMobile::documentsDir().resolvePath(name);
        std::string text = file.readText().value_or("");
        const std::size_t settings = text.find("<workspaceLoadSettings>");
        const std::size_t from = text.find("<objectZoomFactor>", settings);
        const std::size_t to = text.find("</objectZoomFactor>", from);
        ASSERT_TRUE(settings != std::string::npos && from != std::string::npos && to != std::string::npos);
        const std::size_t value = from + std::string_view("<objectZoomFactor>").size();
        text.replace(value, to - value, std::to_string(static_cast<int>(cut)));
        ASSERT_TRUE(file.writeText(text));

        ASSERT_NO_FATAL_FAILURE(openIn(WIDE_LAPTOP, name));
        const double opened = sizeStep();
        EXPECT_LT(opened, chosen) << "the step that showed";
        EXPECT_EQ(undoStep(), chosen) << "the undo of the last step up";
        EXPECT_EQ(redoStep(), opened) << "its redo, to the step that showed";
    }

    /// What an undo or a redo leaves, with where in the history it stands.
    struct Reached {
        Shown shown;
        int entry = -1;
        bool redoLit = false;
        friend bool operator==(const Reached&, const Reached&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Reached& reached)
        {
            return out << reached.shown << ", entry " << reached.entry << (reached.redoLit ? ", redo lit" : "");
        }
    };
    Reached reached() const
    {
        const Ref<App_History> history = root()->appHistory();
        return {shown(), history->currentHistoryIndex(), history->redoEnabled()};
    }

    /// Ctrl+Z and Ctrl+Y, wherever the undo and redo buttons lie beneath a notice.
    void undoByKey()
    {
        this->key(KeyCode::Z, {.ctrl = true});
        this->advance(800ms);
    }
    void redoByKey()
    {
        this->key(KeyCode::Y, {.ctrl = true});
        this->advance(800ms);
    }

    struct Narrowing {
        Window made;
        Window narrowed;
        friend std::ostream& operator<<(std::ostream& out, const Narrowing& narrowing)
        {
            return out << narrowing.made << " narrowed to " << narrowing.narrowed;
        }
    };

    /// Two objects at the size they start with, far enough to the right that a narrowing leaves them past the grid,
    /// so that the tool shrinks them step by step until they fit; the lesson is saved there. In the same run one
    /// undo takes away the last object, the shrink steps showing nothing of their own, and so it does once the lesson
    /// is reopened in that window.
    void undoAShrinkOfANarrowingAfterAReopen(const std::vector<Narrowing>& narrowings)
    {
        for (const Narrowing& narrowing : narrowings) {
            std::ostringstream told;
            told << narrowing;
            SCOPED_TRACE(told.str());
            this->startAgain({.width = narrowing.made.width, .height = narrowing.made.height});
            // The second one just past the narrowed window's edge, where a few steps down bring it back in.
            constexpr double PAST_THE_EDGE = 20;
            constexpr double APART = 80;
            const double height = narrowing.made.height * 0.3;
            placeToolObjectAt(0, {narrowing.narrowed.width + PAST_THE_EDGE - APART, height});
            placeToolObjectAt(1, {narrowing.narrowed.width + PAST_THE_EDGE, height});
            ASSERT_EQ(this->toolObjectCount(), 2);
            const double started = sizeStep();
            resizeAndSettle(narrowing.narrowed);
            ASSERT_LT(sizeStep(), started) << "the narrowing shrinks the objects";
            const std::string name = "shrunk by a narrowing from " + told.str() + ".xml";
            this->saveAs(name);

            undoByKey();
            EXPECT_EQ(this->toolObjectCount(), 1) << "one undo in the same run";
            ASSERT_NO_FATAL_FAILURE(openIn(narrowing.narrowed, name));
            undoByKey();
            EXPECT_EQ(this->toolObjectCount(), 1) << "one undo after a reopen";
        }
    }

    /// Two objects grown six steps in a wide laptop's window, which then narrows and cuts their size: one undo and
    /// one redo come back to where they started, with nothing left to redo, in that run and once the lesson is
    /// reopened in the narrowed window; and the next step cuts nothing off.
    void undoAndRedoACutSize()
    {
        constexpr int GROWN_STEPS = 6;
        this->startAgain({.width = WIDE_LAPTOP.width, .height = WIDE_LAPTOP.height});
        this->addToolObject(0);
        this->addToolObject(1);
        for (int step = 0; step < GROWN_STEPS; ++step)
            growOnce();
        const double grown = sizeStep();
        resizeAndSettle(NARROWED);
        ASSERT_LT(sizeStep(), grown) << "the narrowing cuts the size";
        const std::string name = "cut by a narrowing.xml";
        this->saveAs(name);
        for (const bool reopened : {false, true}) {
            SCOPED_TRACE(reopened ? "reopened in the narrowed window" : "in the same run");
            if (reopened) {
                ASSERT_NO_FATAL_FAILURE(openIn(NARROWED, name));
            }
            const Reached started = reached();
            undoByKey();
            EXPECT_NE(reached().entry, started.entry) << "the undo goes back";
            redoByKey();
            EXPECT_EQ(reached(), started) << "after an undo and a redo";
        }
        const std::size_t entries = root()->appHistory()->historyArray().size();
        undoByKey();
        redoByKey();
        placeToolObjectAt(0, {NARROWED.width * 0.4, NARROWED.height * 0.6});
        EXPECT_THAT(historyDescriptions(*root()->appHistory()), testing::Not(testing::Contains("-")))
            << "the next step cuts nothing off";
        EXPECT_EQ(root()->appHistory()->historyArray().size(), entries + 1);
    }

    /// Two objects grown six steps with the "=" key in the window `narrowing.made`, which then narrows and cuts their
    /// size: the first Ctrl+Z passes over the steps up whose size the window holds back and shows a change, with redo
    /// lit, and one Ctrl+Y comes back to where the undo began.
    void undoPastTheStepsANarrowingHolds(const std::vector<Narrowing>& narrowings)
    {
        constexpr int GROWN_STEPS = 6;
        for (const Narrowing& narrowing : narrowings) {
            std::ostringstream told;
            told << narrowing;
            SCOPED_TRACE(told.str());
            this->startAgain({.width = narrowing.made.width, .height = narrowing.made.height});
            this->addToolObject(0);
            this->addToolObject(1);
            for (int step = 0; step < GROWN_STEPS; ++step) {
                this->key(KeyCode::EQUAL);
                this->advance(1s);
            }
            const double grown = sizeStep();
            resizeAndSettle(narrowing.narrowed);
            ASSERT_LT(sizeStep(), grown) << "the narrowing cuts the size";

            const Reached started = reached();
            undoByKey();
            EXPECT_NE(shown(), started.shown) << "the first undo shows a change, at entry " << reached().entry;
            EXPECT_TRUE(root()->appHistory()->redoEnabled());
            redoByKey();
            EXPECT_EQ(reached(), started) << "after an undo and a redo";
        }
    }

    /// A wide laptop's window with two objects and a picture moved so that its lower right corner lies at that
    /// fraction of the window, deselected; empty if the picture did not come.
    Ref<ImageContainer1> lessonWithAPictureCornerAt(Point fraction)
    {
        this->startAgain({.width = WIDE_LAPTOP.width, .height = WIDE_LAPTOP.height});
        this->addToolObject(0);
        this->addToolObject(1);
        const Ref<ImageContainer1> picture = this->insert(this->transparentPng());
        if (!picture)
            return nullptr;
        const Point corner{picture->x() + picture->drawWidth(), picture->y() + picture->drawHeight()};
        this->moveBy(Point{WIDE_LAPTOP.width * fraction.x, WIDE_LAPTOP.height * fraction.y} - corner);
        this->key(KeyCode::ESCAPE);
        this->advance(500ms);
        return picture;
    }

    /// For each place, in a wide laptop's window: two objects and a picture taken so that its lower right corner lies
    /// there, saved. The room the lesson asks for holds the picture as far as it shows in that window; the lesson
    /// opened in a wider window and saved with no change asks for that room again, and it opens in a window of
    /// exactly that room without a question, every object in its cell and the picture within reach.
    void keepTheRoomOfALessonWithAPicture(const std::vector<std::pair<std::string, Point>>& places)
    {
        for (const auto& [told, fraction] : places) {
            SCOPED_TRACE("a picture " + told);
            ASSERT_TRUE(lessonWithAPictureCornerAt(fraction));
            const auto looks = this->looks();
            ASSERT_EQ(looks.size(), 1u);
            const PictureLook look = looks.front();
            const std::string name = "a picture " + told + ".xml";
            const auto cells = this->toolObjectCells();
            this->saveAs(name);

            // The looks are kept to a tenth of a pixel.
            const auto shownTo = [](double end, int stage) { return std::ceil(std::min(end, double(stage)) - 0.1); };
            const auto room = roomOf(savedRoom(name));
            EXPECT_GE(room.first, shownTo(look.x + look.width, WIDE_LAPTOP.width));
            EXPECT_GE(room.second, shownTo(look.y + look.height, WIDE_LAPTOP.height));
            EXPECT_LE(room.first, WIDE_LAPTOP.width);
            EXPECT_LE(room.second, WIDE_LAPTOP.height);

            expectTheRoomKeptAndTaken(name, room, cells);
        }
    }

    /// The lesson saved as `name`, which asked for `room`, opened in a wider window and saved with no change asks for
    /// that room again, and opens in a window of exactly that room without a question, every object in its cell, its
    /// picture and drawings there and all within reach.
    void expectTheRoomKeptAndTaken(const std::string& name, std::pair<double, double> room,
                                   const typename PictureRoad<ToolTest>::Cells& cells)
    {
        const bool drawn = !root()->annotationLayer()->isAnnotationEmpty();
        ASSERT_NO_FATAL_FAILURE(openIn(WIDE_SCREEN, name));
        this->saveAs("saved again " + name);
        EXPECT_EQ(roomOf(savedRoom("saved again " + name)), room) << "saved unchanged";

        const Window exactly{static_cast<int>(room.first), static_cast<int>(room.second)};
        ASSERT_NO_FATAL_FAILURE(openIn(exactly, name));
        EXPECT_FALSE(this->sizeQuestionWasAsked()) << "opened in a window of " << exactly;
        EXPECT_EQ(this->toolObjectCells(), cells) << "every object in its cell";
        EXPECT_EQ(this->looks().size(), 1u);
        EXPECT_EQ(!root()->annotationLayer()->isAnnotationEmpty(), drawn);
        this->expectAllInReach("opened in a window of exactly its room");
    }

    /// In a wide laptop's window: two objects, a picture dragged until it hangs past the bottom edge and a stroke drawn
    /// to the right of it, saved. The room holds the stroke across and the picture, as far as it shows, down; the
    /// lesson keeps that room and is taken by a window of it.
    void keepTheRoomOfALessonWithADrawingBeyondItsPicture()
    {
        const Ref<ImageContainer1> picture = lessonWithAPictureCornerAt({0.4, 1.1});
        ASSERT_TRUE(picture);
        ASSERT_EQ(this->looks().size(), 1u);
        const PictureLook look = this->looks().front();
        ASSERT_GT(look.y + look.height, WIDE_LAPTOP.height) << "the picture hangs below";

        this->click(root()->annotationButtonPanel()->drawButton());
        this->advance(700ms);
        const Point from{WIDE_LAPTOP.width * 0.55, WIDE_LAPTOP.height * 0.8};
        this->drag(from, from + Point{WIDE_LAPTOP.width * 0.2, WIDE_LAPTOP.height * 0.12}, {}, 8);
        this->advance(700ms);
        this->click(root()->annotationButtonPanel()->drawButton());
        this->advance(700ms);
        const double strokeRight = root()->annotationLayer()->rightMost();
        const double strokeBottom = root()->annotationLayer()->bottomMost();
        ASSERT_GT(strokeRight, look.x + look.width) << "the stroke reaches past the picture";
        ASSERT_LT(strokeBottom, WIDE_LAPTOP.height);
        const auto cells = this->toolObjectCells();
        this->saveAs("a drawing beyond its picture.xml");

        const auto room = roomOf(savedRoom("a drawing beyond its picture.xml"));
        EXPECT_GE(room.first, std::floor(strokeRight));
        EXPECT_EQ(room.second, WIDE_LAPTOP.height) << "the picture shows down to the bottom edge";
        EXPECT_LE(room.first, WIDE_LAPTOP.width);

        expectTheRoomKeptAndTaken("a drawing beyond its picture.xml", room, cells);
    }

    /// Where the lessons' pictures were seen to leave the room unrecorded, as fractions of the window.
    static inline const std::vector<std::pair<std::string, Point>> PICTURE_PLACES{
        {"at the lower right", {0.79, 0.755}}, {"past the right edge", {1.15, 0.5}}, {"near the bottom", {0.45, 0.97}}};
    static constexpr Narrowing WIDE_LAPTOP_TO_LAPTOP{WIDE_LAPTOP, LAPTOP};
    static constexpr Narrowing PROJECTOR_TO_WIDE_LAPTOP{PROJECTOR, WIDE_LAPTOP};

    static std::pair<double, double> roomOf(const Record& room)
    {
        return {room["minimumStageWidth"].toNumber(), room["minimumStageHeight"].toNumber()};
    }

    /// Two objects grown six steps in a wide laptop's window near where a narrowed window ends, which the narrowing
    /// then brings to its edge, saved there as "made narrowed.xml". Answers the room it asks for.
    std::pair<double, double> saveALessonMadeNarrowed()
    {
        constexpr int GROWN_STEPS = 6;
        this->startAgain({.width = WIDE_LAPTOP.width, .height = WIDE_LAPTOP.height});
        placeToolObjectAt(0, {NARROWED.width * 0.8, NARROWED.height * 0.75});
        placeToolObjectAt(1, {NARROWED.width * 0.95, NARROWED.height * 0.75});
        for (int step = 0; step < GROWN_STEPS; ++step)
            growOnce();
        resizeAndSettle(NARROWED);
        this->saveAs("made narrowed.xml");
        const auto made = roomOf(savedRoom("made narrowed.xml"));
        EXPECT_LE(made.first, NARROWED.width);
        EXPECT_LE(made.second, NARROWED.height);
        return made;
    }

    /// The narrowed lesson opened in a wider window and saved with no change, before and after that window widens,
    /// asks for the room it asked for, and opens in the window it was made in without a question.
    void saveAnOpenedLessonUnchanged()
    {
        const auto made = saveALessonMadeNarrowed();
        ASSERT_NO_FATAL_FAILURE(openIn(WIDE_SCREEN, "made narrowed.xml"));
        this->saveAs("saved again.xml");
        EXPECT_EQ(roomOf(savedRoom("saved again.xml")), made) << "saved unchanged";
        resizeAndSettle(PROJECTOR);
        this->saveAs("saved again widened.xml");
        EXPECT_EQ(roomOf(savedRoom("saved again widened.xml")), made) << "saved unchanged in a wider window";
        for (const char* name : {"saved again.xml", "saved again widened.xml"}) {
            ASSERT_NO_FATAL_FAILURE(openIn(NARROWED, name));
            EXPECT_FALSE(this->sizeQuestionWasAsked()) << name << " in the window it was made in";
        }
    }

    /// Lessons saved in a laptop's, a wider laptop's and a projector's window, with and without a picture and a
    /// drawing, each opened in every one of them, then undone and redone once.
    void carryLessonsBetweenWindows()
    {
        const std::map<Extras, std::string> named{{Extras::None, ""},
                                                  {Extras::PictureAndDrawing, " with a picture and a drawing"},
                                                  {Extras::DrawingHangingBelow, " with a drawing hanging below"}};
        for (const auto& [extras, told] : named) {
            for (const Window saved : {LAPTOP, WIDE_LAPTOP, PROJECTOR}) {
                std::ostringstream lesson;
                lesson << "lesson saved at " << saved << told;
                const std::string name = lesson.str() + ".xml";
                const double savedStep = saveALesson(saved, extras, name);
                const Record room = savedRoom(name);
                EXPECT_LE(room["minimumStageWidth"].toNumber(), saved.width) << lesson.str();
                EXPECT_LE(room["minimumStageHeight"].toNumber(), saved.height) << lesson.str();
                for (const Window opened : {LAPTOP, WIDE_LAPTOP, PROJECTOR}) {
                    std::ostringstream when;
                    when << lesson.str() << ", opened at " << opened;
                    SCOPED_TRACE(when.str());
                    ASSERT_NO_FATAL_FAILURE(openIn(opened, name));
                    const Shown open = shown();
                    EXPECT_LE(open.step, savedStep);
                    if (opened.width >= saved.width && opened.height >= saved.height) {
                        EXPECT_EQ(open.step, savedStep) << "the window has room for what showed";
                        EXPECT_FALSE(this->sizeQuestionWasAsked());
                    }
                    undoThenRedo();
                    EXPECT_EQ(shown(), open) << "after an undo and a redo";
                }
            }
        }
    }
};

} // namespace velmora
