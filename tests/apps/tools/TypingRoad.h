#pragma once

#include "annotation/ui/canvas/kyCanvas_textField.h"
#include "apps/appKit/App_Element.h"
#include "apps/appKit/history/App_History.h"
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/tools/halvex/Halvex.h"
#include "apps/tools/halvex/settings/Halvex_Settings.h"
#include "core/text/TextField1.h"
#include "core/text/TextFieldFitted1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/ui/dialogs/InputDialogBox1.h"
#include "core/ui/dialogs/TitleBar1.h"
#include "core/ui/scrolling/ScrollPane1.h"
#include "platform/input/Modifiers.h"
#include "tests/apps/tools/EditorRoad.h"

#include <functional>

namespace velmora {

/// Typing into every text field of a whole tool while work lies behind it, as a user types on the desktop: each key
/// that would act on the work is the field's while the field has the focus.
template <class ToolTest>
class TypingRoad : public EditorRoad<ToolTest> {
protected:
    using DrawingType = older::DrawingType;

    /// What a key acting on the work would change: the tool's objects, their selection and size, the multiplier,
    /// the history, and the drawings with the one the editor holds.
    struct Work {
        std::vector<Point> places;
        std::vector<bool> selected;
        double objectSize = 0;
        double multiplier = 0;
        std::size_t steps = 0;
        std::vector<Rectangle> drawings;
        bool editorShown = false;

        bool operator==(const Work&) const = default;

        friend void PrintTo(const Work& work, std::ostream* out)
        {
            *out << "objects";
            for (std::size_t index = 0; index < work.places.size(); ++index)
                *out << " (" << work.places[index].x << ", " << work.places[index].y
                     << (work.selected[index] ? ", selected)" : ")");
            *out << ", size " << work.objectSize << ", multiplier " << work.multiplier << ", " << work.steps
                 << " steps, drawings";
            for (const Rectangle& box : work.drawings)
                *out << " (" << box.x << ", " << box.y << ", " << box.width << " x " << box.height << ")";
            *out << (work.editorShown ? ", editor shown" : "");
        }
    };

    struct Field {
        std::string name;
        /// Opens the field's dialog or tool and answers the field, with the focus in it.
        std::function<Ref<TextField>()> open;
        /// The characters the field takes, beside letters.
        std::string takes;
        bool takesLetters = true;
        /// The field is a drawing of its own, which grows as it takes the keys.
        bool isDrawing = false;
    };

    /// One key, or with `afterSpace` a chord of a held space bar and the key; `types` is what it types into a field
    /// that takes it.
    struct Stroke {
        std::string name;
        int keyCode;
        char types = 0;
        Modifiers held = {};
        bool afterSpace = false;
    };

    Ref<Halvex> framework() const { return as<Halvex>(this->root()); }

    Work work() const
    {
        Work now;
        for (const Ref<DisplayObject>& object : this->root()->getAllHalvexObjectsOnStage()) {
            now.places.push_back({object->x(), object->y()});
            const auto element = as<App_Element>(object);
            now.selected.push_back(element && element->multiSelected());
        }
        now.objectSize = framework()->toolSettings()->objectZoomFactor();
        now.multiplier = framework()->toolSettings()->multiplier();
        now.steps = this->root()->appHistory()->historyArray().size();
        now.drawings = this->drawnBoxes();
        now.editorShown = this->isShown(this->editor());
        return now;
    }

    /// Two tool objects and a number line, and either the second object selected or the line held in the editor:
    /// the tool's keys act on the one, the canvas's keys on the other.
    void layOutTheWork(bool holdTheLine)
    {
        this->pressPencilButton();
        this->drawAt(DrawingType::NumberLine, 6);
        this->chooseTool(DrawingType::NoCursor);
        this->addToolObject(0);
        this->addToolObject(1);
        if (holdTheLine)
            setThePartitions();
        const Work laidOut = work();
        ASSERT_EQ(laidOut.editorShown, holdTheLine);
        ASSERT_EQ(std::ranges::count(laidOut.selected, true), holdTheLine ? 0 : 1);
    }

    /// A value typed into the line's partitions and confirmed with Enter, which leaves the line in the editor.
    void setThePartitions()
    {
        const Ref<TextField> partitions = openPartitions();
        ASSERT_TRUE(partitions);
        partitions->setSelection(0, partitions->length());
        this->type("4\n");
        this->advance(700ms);
        EXPECT_EQ(this->firstOf(DrawingType::NumberLine)->numberLinePartitions(), 4);
        EXPECT_FALSE(partitions->isFocused());
    }

    /// Selects the line without letting go of anything first, as Escape would.
    void pressTheLine()
    {
        const auto line = this->firstOf(DrawingType::NumberLine);
        this->click(line->drawingLayer()->localToGlobal((line->head() + line->tail()) / 2));
        this->advance(700ms);
    }

    static std::vector<Stroke> keysOnTheWork()
    {
        using K = KeyCode;
        std::vector<Stroke> strokes{
            {"Left", K::LEFT},
            {"Right", K::RIGHT},
            {"Up", K::UP},
            {"Down", K::DOWN},
            {"A", K::A, 'a'},
            {"S", K::S, 's'},
            {"D", K::D, 'd'},
            {"W", K::W, 'w'},
            {"J", K::J, 'j'},
            {"K", K::K, 'k'},
            {"L", K::L, 'l'},
            {"I", K::I, 'i'},
            {"Delete", K::DELETE},
            {"Backspace", K::BACKSPACE},
            {"Escape", K::ESCAPE},
            {"0", K::NUMBER_0, '0'},
            {"1", K::NUMBER_1, '1'},
            {"2", K::NUMBER_2, '2'},
            {"5", K::NUMBER_5, '5'},
            {"keypad 5", K::NUMPAD_5, '5'},
            {"=", K::EQUAL, '='},
            {"-", K::MINUS, '-'},
            {"keypad +", K::NUMPAD_ADD, '+'},
            {"C", K::C, 'c'},
            {"V", K::V, 'v'},
            {"H", K::H, 'h'},
            {"X", K::X, 'x'},
            {"R", K::R, 'r'},
            {"Space", K::SPACE, ' '},
            {"Shift+V", K::V, 'V', {.shift = true}},
            {"Shift+0", K::NUMBER_0, ')', {.shift = true}},
            {"Ctrl+Shift+A", K::A, 0, {.shift = true, .ctrl = true}},
        };
        const std::pair<const char*, int> chords[]{{"A", K::A}, {"C", K::C}, {"X", K::X}, {"Z", K::Z},
                                                   {"Y", K::Y}, {"R", K::R}, {"E", K::E}, {"1", K::NUMBER_1}};
        for (const auto& [name, code] : chords) {
            strokes.push_back({std::string("Ctrl+") + name, code, 0, {.ctrl = true}});
            strokes.push_back({std::string("Space+") + name, code, static_cast<char>(std::tolower(*name)), {}, true});
        }
        return strokes;
    }

    /// The text a field holding `before`, with the caret at its end, holds after the stroke.
    static std::string typedInto(const Field& field, const std::string& before, const Stroke& stroke)
    {
        const auto takes = [&](char character) {
            return std::isalpha(static_cast<unsigned char>(character))
                       ? field.takesLetters
                       : field.takes.find(character) != std::string::npos;
        };
        std::string after = before;
        if (stroke.afterSpace && takes(' '))
            after += ' ';
        if (stroke.keyCode == KeyCode::BACKSPACE)
            after.pop_back();
        if (stroke.types && takes(stroke.types))
            after += stroke.types;
        return after;
    }

    void press(const Stroke& stroke)
    {
        if (stroke.afterSpace)
            this->keyDown(KeyCode::SPACE);
        this->key(stroke.keyCode, stroke.held);
        if (stroke.afterSpace)
            this->keyUp(KeyCode::SPACE);
        this->advance(100ms);
    }

    /// Every key that acts on the work, typed into the field: the work stays as it was and the field takes the key.
    void typeEveryKeyInto(const Field& field)
    {
        SCOPED_TRACE(field.name);
        Ref<TextField> input = field.open();
        ASSERT_TRUE(input);
        constexpr std::string_view START = "2";
        for (const Stroke& stroke : keysOnTheWork()) {
            SCOPED_TRACE(stroke.name);
            if (!this->isShown(input) || !input->isFocused())
                input = field.open();
            ASSERT_TRUE(input && input->isFocused());
            input->setText(std::string(START));
            input->setSelection(input->length(), input->length());
            Work before = work();
            press(stroke);
            Work after = work();
            if (field.isDrawing && !after.drawings.empty() && after.drawings.size() == before.drawings.size()) {
                before.drawings.pop_back();
                after.drawings.pop_back();
            }
            EXPECT_EQ(after, before);
            if (stroke.keyCode != KeyCode::ESCAPE) {
                EXPECT_EQ(input->text(), typedInto(field, std::string(START), stroke));
            }
        }
        closeTheDialogs();
    }

    void closeTheDialogs()
    {
        for (Ref<DialogBox1> shown; (shown = this->template findShown<DialogBox1>());) {
            this->click(shown->closeButton());
            this->advance(700ms);
        }
    }

    // The fields.

    Ref<TextField> openSaveName()
    {
        if (!this->shownFileDialog()) {
            this->key(KeyCode::S, {.ctrl = true});
            this->advance(700ms);
        }
        const Ref<FileDialogBox1> dialog = this->shownFileDialog();
        if (!dialog)
            return nullptr;
        this->click(dialog->nameField());
        this->advance(300ms);
        return dialog->nameField();
    }

    Ref<TextField> openNewFolderName()
    {
        if (const auto shown = this->template findShown<InputDialogBox1>())
            return shown->inputField();
        if (!openSaveName())
            return nullptr;
        const auto isPlus = [](const Ref<Button1>& button) { return button->labelText() == "+"; };
        this->click(this->template findIf<Button1>(isPlus, this->shownFileDialog()));
        this->advance(700ms);
        const auto dialog = this->template findShown<InputDialogBox1>();
        return dialog ? dialog->inputField() : nullptr;
    }

    Ref<TextField> openWebAddress()
    {
        if (!this->template findShown<InputDialogBox1>()) {
            this->key(KeyCode::O, {.shift = true, .ctrl = true});
            this->advance(700ms);
        }
        const auto dialog = this->template findShown<InputDialogBox1>();
        return dialog ? dialog->inputField() : nullptr;
    }

    Ref<TextField> openPartitions()
    {
        const Ref<NumberStepper1> stepper = this->handles().numberLineStepper();
        if (!this->isShown(stepper))
            pressTheLine();
        if (!this->isShown(stepper))
            return nullptr;
        this->click(stepper->textField());
        this->advance(300ms);
        return stepper->textField();
    }

    /// A new text of the text tool, on an empty spot.
    Ref<TextField> openText()
    {
        if (this->canvas()->drawMode() != DrawingType::Textfield)
            this->chooseTool(DrawingType::Textfield);
        this->click(this->spot(12));
        this->advance(700ms);
        return this->canvas()->canvasTextField()->currentTextField();
    }

    /// The fields of the dialogs, and with the line held in the editor its steppers too.
    std::vector<Field> fields(bool holdTheLine)
    {
        const std::string nameCharacters = "0125-_ ";
        std::vector<Field> all{{"save name", [this] { return openSaveName(); }, nameCharacters},
                               {"new folder", [this] { return openNewFolderName(); }, nameCharacters},
                               {"web address", [this] { return openWebAddress(); }, nameCharacters}};
        if (holdTheLine)
            all.push_back({"partitions", [this] { return openPartitions(); }, "0125", false});
        else
            all.push_back({"text", [this] { return openText(); }, "0125=-+ )", true, true});
        return all;
    }

    /// After the partitions, a name typed into the save dialog, which Enter saves under that name, with the line
    /// where it was.
    void setThePartitionsThenSaveByEnter(const std::string& extension)
    {
        layOutTheWork(true);
        if (this->HasFatalFailure())
            return;
        const Work before = work();
        ASSERT_TRUE(before.editorShown);

        const Ref<TextField> name = openSaveName();
        ASSERT_TRUE(name);
        name->setSelection(0, name->length());
        const std::string typed = "ddd." + extension;
        this->type(typed);
        this->advance(100ms);
        EXPECT_EQ(work(), before);
        EXPECT_EQ(name->text(), typed);
        this->sheet("typing-save-name");
        this->type("\n");
        this->advance(1s);
        this->sheet("typing-save-by-enter");
        EXPECT_FALSE(this->shownFileDialog()) << "Enter saves and closes the dialog";
        const File saved = XMLUtilMobile::documentsDir().resolvePath(typed);
        ASSERT_TRUE(saved.exists());
        EXPECT_EQ(work(), before);
    }

    /// Enter in the new folder's name makes the folder, and not the save behind it, which a second Enter makes.
    void makeAFolderByEnterThenSave(const std::string& extension)
    {
        const Ref<TextField> folderName = openNewFolderName();
        ASSERT_TRUE(folderName);
        folderName->setSelection(0, folderName->length());
        this->type("Unit 3\n");
        this->advance(700ms);
        const File folder = XMLUtilMobile::documentsDir().resolvePath("Unit 3");
        EXPECT_TRUE(folder.isDirectory());
        EXPECT_FALSE(this->template findShown<InputDialogBox1>());
        EXPECT_EQ(folderName->text(), "Unit 3") << "no line break goes into the name";
        const Ref<FileDialogBox1> dialog = this->shownFileDialog();
        ASSERT_TRUE(dialog) << "the save dialog waits for its own Enter";
        ASSERT_TRUE(this->findNamed("Unit 3", dialog));
        this->sheet("typing-new-folder-by-enter");
        this->doubleClick(this->findNamed("Unit 3", dialog));
        this->advance(700ms);
        const Ref<TextField> name = openSaveName();
        ASSERT_TRUE(name);
        name->setSelection(0, name->length());
        this->type("unit." + extension + "\n");
        this->advance(1s);
        EXPECT_FALSE(this->shownFileDialog());
        EXPECT_TRUE(folder.resolvePath("unit." + extension).exists());
    }

    /// Presses on the open save dialog, away from its buttons and its lines, and keys typed after them act on
    /// nothing behind it: the work and the drawing held in the editor stay as they were.
    void pressTheSaveDialogOverTheWork()
    {
        layOutTheWork(true);
        if (this->HasFatalFailure())
            return;
        const Work before = work();
        ASSERT_TRUE(openSaveName());
        const Ref<FileDialogBox1> dialog = this->shownFileDialog();
        const Rectangle title = dialog->titleBar()->getBounds(this->stage());
        const Rectangle list = this->template find<ScrollPane1>(dialog)->getBounds(this->stage());
        const std::pair<const char*, Point> presses[]{
            {"title bar", {title.x + title.width / 3, title.y + title.height / 2}},
            {"list", list.centre()},
            {"name field", Spot(dialog->nameField()).point},
        };
        for (const auto& [name, place] : presses) {
            SCOPED_TRACE(name);
            this->click(place);
            this->advance(300ms);
            EXPECT_EQ(work(), before);
            ASSERT_TRUE(this->isShown(dialog));
            for (const int code : {KeyCode::RIGHT, KeyCode::D, KeyCode::DELETE, KeyCode::NUMBER_5}) {
                this->key(code);
                this->advance(100ms);
            }
            EXPECT_EQ(work(), before);
        }
        closeTheDialogs();
        EXPECT_EQ(work(), before);
    }

    /// The name that the save dialog suggests, with `typed` in place of its date and time, the part it selects.
    static std::string suggestedWith(const std::string& suggested, const std::string& typed)
    {
        return suggested.substr(0, suggested.find('_') + 1) + typed + suggested.substr(suggested.rfind('.'));
    }

    /// Types the name a key at a time, `gap` apart, and Enter; answers the name that the dialog is to save under.
    std::string typeTheName(const Ref<FileDialogBox1>& dialog, const std::string& typed, Milliseconds gap = 0ms)
    {
        const std::string name = suggestedWith(dialog->nameField()->text(), typed);
        for (const char character : typed) {
            this->type(std::string(1, character));
            this->advance(gap);
        }
        this->type("\n");
        this->advance(1s);
        return name;
    }

    void expectSavedAs(const File& folder, const std::string& name)
    {
        EXPECT_FALSE(this->shownFileDialog()) << "Enter saves and closes the dialog";
        EXPECT_TRUE(folder.resolvePath(name).exists()) << "no " << name << " in " << folder.nativePath();
    }

    /// Keys typed at once after Ctrl+S, before the name field takes the focus, and at 60 ms a key, across the moment
    /// it takes it: each goes into the name in turn, in place of its date and time, and none reaches the work behind,
    /// whether the work holds a drawing in the editor or a selected object: not the letters, digits and signs that
    /// are shortcuts there, nor "=", which no name takes.
    void typeANameRightAfterCtrlS()
    {
        struct Typing {
            Milliseconds gap;
            std::string typed;
            std::string kept;
        };
        const Typing typings[]{
            {0ms, "quickname0", "quickname0"}, {60ms, "quickname60", "quickname60"}, {0ms, "vh=c-5x", "vhc-5x"}};
        for (const bool holdTheLine : {true, false}) {
            SCOPED_TRACE(holdTheLine ? "the line in the editor" : "an object selected");
            // Each round under names of its own, which no save asks to replace.
            const std::string round = holdTheLine ? "e" : "s";
            layOutTheWork(holdTheLine);
            if (this->HasFatalFailure())
                return;
            const Work before = work();
            for (const Typing& typing : typings) {
                SCOPED_TRACE(typing.typed);
                this->key(KeyCode::S, {.ctrl = true});
                const Ref<FileDialogBox1> dialog = this->shownFileDialog();
                ASSERT_TRUE(dialog);
                const std::string name = suggestedWith(dialog->nameField()->text(), typing.kept + round);
                typeTheName(dialog, typing.typed + round, typing.gap);
                expectSavedAs(XMLUtilMobile::documentsDir(), name);
                EXPECT_EQ(work(), before);
            }
            this->startAgain();
        }
    }

    /// However the new folder's question closes, by Escape or by the Enter that makes the folder, the keys go back
    /// to the name, whose date and time a name typed then replaces, and Enter saves under it in the folder shown.
    void typeTheNameAfterTheNewFolder()
    {
        const std::pair<const char*, std::function<void()>> answers[]{
            {"Escape", [this] { this->key(KeyCode::ESCAPE); }},
            {"Enter",
             [this] {
                 this->key(KeyCode::A, {.ctrl = true});
                 this->type("Unit 4\n");
             }},
        };
        for (const auto& [answer, close] : answers) {
            SCOPED_TRACE(answer);
            this->key(KeyCode::S, {.ctrl = true});
            this->advance(700ms);
            const Ref<FileDialogBox1> dialog = this->shownFileDialog();
            ASSERT_TRUE(dialog);
            const auto isPlus = [](const Ref<Button1>& button) { return button->labelText() == "+"; };
            this->click(this->template findIf<Button1>(isPlus, dialog));
            this->advance(700ms);
            ASSERT_TRUE(this->template findShown<InputDialogBox1>());
            close();
            this->advance(300ms);
            EXPECT_FALSE(this->template findShown<InputDialogBox1>());
            EXPECT_TRUE(dialog->nameField()->isFocused());
            expectSavedAs(XMLUtilMobile::documentsDir(), typeTheName(dialog, std::string("after") + answer));
        }
        EXPECT_TRUE(XMLUtilMobile::documentsDir().resolvePath("Unit 4").isDirectory());
    }

    /// A resize with the save dialog open, before the name field takes the focus and after, keeps the name, its
    /// selection and its focus: a name typed afterwards takes the place of the date and time.
    void resizeThenTypeTheName()
    {
        const std::tuple<Milliseconds, int, int> resizes[]{{100ms, 1366, 768}, {700ms, 1024, 768}};
        for (const auto& [shownFor, width, height] : resizes) {
            SCOPED_TRACE(shownFor.count());
            this->key(KeyCode::S, {.ctrl = true});
            this->advance(shownFor);
            const Ref<FileDialogBox1> dialog = this->shownFileDialog();
            ASSERT_TRUE(dialog);
            const double widthBefore = dialog->drawWidth();
            this->resize(width, height);
            this->advance(1500ms);
            ASSERT_TRUE(this->isShown(dialog));
            EXPECT_NE(dialog->drawWidth(), widthBefore) << "the dialog is drawn for the new window";
            EXPECT_TRUE(dialog->nameField()->isFocused());
            this->sheet("typing-save-name-after-resize");
            expectSavedAs(XMLUtilMobile::documentsDir(), typeTheName(dialog, "resized" + std::to_string(width)));
        }
    }

    void typeEveryKeyIntoEveryField(bool holdTheLine)
    {
        layOutTheWork(holdTheLine);
        if (this->HasFatalFailure())
            return;
        for (const Field& field : fields(holdTheLine))
            typeEveryKeyInto(field);
    }
};

} // namespace velmora
