#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/text/TextField.h"
#include "tests/support/KitTest.h"

namespace velmora {
namespace {

/// Notes which handler each key reaches, in place of what the handler would do.
class NotingKeyboard : public App_Keyboard {
public:
    std::vector<std::string> reached;

protected:
    void note(std::string name) { reached.push_back(std::move(name)); }
    static std::string withShift(const char* name, bool shift) { return std::string(name) + (shift ? "+shift" : ""); }

    void deleteHandler() override { note("delete"); }
    void selectAllHandler() override { note("selectAll"); }
    void selectOmittedHandler() override { note("selectOmitted"); }
    void deselectAllHandler() override { note("deselectAll"); }
    void copyHandler() override { note("copy"); }
    void undoHandler() override { note("undo"); }
    void redoHandler() override { note("redo"); }
    void rotateHandler() override { note("rotate"); }
    void reflectVerticalHandler(bool shift) override { note(withShift("reflectVertical", shift)); }
    void reflectHorizontalHandler(bool shift) override { note(withShift("reflectHorizontal", shift)); }
    void saveHandler() override { note("save"); }
    void openHandler(bool doImport) override { note(doImport ? "import" : "open"); }
    void openFileFromWWW(bool doImport) override { note(doImport ? "importFromWeb" : "openFromWeb"); }
    void moveLeftHandler() override { note("moveLeft"); }
    void moveDownHandler() override { note("moveDown"); }
    void moveRightHandler() override { note("moveRight"); }
    void moveUpHandler() override { note("moveUp"); }
    void fitAllHandler() override { note("fitAll"); }
    void zoomInHandler() override { note("zoomIn"); }
    void zoomOutHandler() override { note("zoomOut"); }
    void oneHandler() override { note("one"); }
    void twoHandler() override { note("two"); }
    void fiveHandler() override { note("five"); }
    void zeroHandler(bool shift) override { note(withShift("zero", shift)); }
    void C_Handler() override { note("C"); }
    void ENTER_Handler(bool shift) override { note(withShift("enter", shift)); }
    void CTRL_E_Handler() override { note("chordE"); }
    void CTRL_N_Handler() override { note("chordN"); }
    void CTRL_0_Handler(KeyboardEvent&) override { note("chord0"); }
    void CTRL_1_Handler(KeyboardEvent&) override { note("chord1"); }
    void CTRL_5_Handler(KeyboardEvent&) override { note("chord5"); }
    void CTRL_6_Handler(KeyboardEvent&) override { note("chord6"); }
    void handleCustomKeyPress(int keyCode, bool) override { note("custom " + std::to_string(keyCode)); }
    void handleCustomCtrlKeyPress(int keyCode, bool) override { note("customChord " + std::to_string(keyCode)); }
};

class NotingKeysApp : public KitTestApp {
protected:
    Ref<App_Keyboard> makeKeyboard() override { return make<NotingKeyboard>(); }
};

class KeyboardTest : public KitTestOf<NotingKeysApp> {
public:
    /// A key pressed while the space bar is held.
    void withSpace(int keyCode, Modifiers held = {})
    {
        keyDown(KeyCode::SPACE);
        key(keyCode, held);
        keyUp(KeyCode::SPACE);
    }

protected:
    NotingKeyboard& keyboard() const { return *as<NotingKeyboard>(app->appKeyboard()); }

    std::vector<std::string> reachedBy(const std::function<void()>& keys)
    {
        keyboard().reached.clear();
        keys();
        return keyboard().reached;
    }
};

using Reached = std::vector<std::string>;

TEST_F(KeyboardTest, EachKeyReachesOneHandlerWithOrWithoutTheChord)
{
    const std::string space = "custom " + std::to_string(KeyCode::SPACE);
    const struct {
        const char* what;
        std::function<void(KeyboardTest&)> keys;
        Reached reached;
    } cases[] = {
        {"A", [](KeyboardTest& t) { t.key(KeyCode::A); }, {"moveLeft"}},
        {"Space+A", [](KeyboardTest& t) { t.withSpace(KeyCode::A); }, {space, "selectAll"}},
        {"Space+Shift+A", [](KeyboardTest& t) { t.withSpace(KeyCode::A, {.shift = true}); }, {space, "selectOmitted"}},
        {"Ctrl+A", [](KeyboardTest& t) { t.key(KeyCode::A, {.ctrl = true}); }, {"selectAll"}},
        {"Space+Left moves nothing",
         [](KeyboardTest& t) { t.withSpace(KeyCode::LEFT); },
         {space, "customChord " + std::to_string(KeyCode::LEFT)}},
        {"J, K, L, I",
         [](KeyboardTest& t) {
             for (int k : {KeyCode::J, KeyCode::K, KeyCode::L, KeyCode::I})
                 t.key(k);
         },
         {"moveLeft", "moveDown", "moveRight", "moveUp"}},
        {"X alone", [](KeyboardTest& t) { t.key(KeyCode::X); }, {"custom " + std::to_string(KeyCode::X)}},
        {"Ctrl+X", [](KeyboardTest& t) { t.key(KeyCode::X, {.ctrl = true}); }, {"delete"}},
        {"Space+X", [](KeyboardTest& t) { t.withSpace(KeyCode::X); }, {space, "delete"}},
        {"Backspace, Delete with the chord",
         [](KeyboardTest& t) {
             t.key(KeyCode::BACKSPACE);
             t.key(KeyCode::DELETE, {.ctrl = true});
         },
         {"delete", "delete"}},
        {"Space+keypad 5, Space+keypad 6",
         [](KeyboardTest& t) {
             t.withSpace(KeyCode::NUMPAD_5);
             t.withSpace(KeyCode::NUMPAD_6);
         },
         {space, "chord5", space, "chord6"}},
        {"keypad 1, Shift+keypad 0",
         [](KeyboardTest& t) {
             t.key(KeyCode::NUMPAD_1);
             t.key(KeyCode::NUMPAD_0, {.shift = true});
         },
         {"one", "zero+shift"}},
        {"F alone and with the chord",
         [](KeyboardTest& t) {
             t.key(KeyCode::F);
             t.key(KeyCode::F, {.ctrl = true});
         },
         {"fitAll", "fitAll"}},
        {"=, Ctrl+keypad +, -",
         [](KeyboardTest& t) {
             t.key(KeyCode::EQUAL);
             t.key(KeyCode::NUMPAD_ADD, {.ctrl = true});
             t.key(KeyCode::MINUS);
         },
         {"zoomIn", "zoomIn", "zoomOut"}},
        {"V, Shift+V, H",
         [](KeyboardTest& t) {
             t.key(KeyCode::V);
             t.key(KeyCode::V, {.shift = true});
             t.key(KeyCode::H);
         },
         {"reflectVertical", "reflectVertical+shift", "reflectHorizontal"}},
        {"C, Ctrl+C",
         [](KeyboardTest& t) {
             t.key(KeyCode::C);
             t.key(KeyCode::C, {.ctrl = true});
         },
         {"C", "copy"}},
        {"Ctrl+Z, Ctrl+Y, Ctrl+R, Ctrl+S",
         [](KeyboardTest& t) {
             for (int k : {KeyCode::Z, KeyCode::Y, KeyCode::R, KeyCode::S})
                 t.key(k, {.ctrl = true});
         },
         {"undo", "redo", "rotate", "save"}},
        {"Ctrl+O, Ctrl+Shift+O, Ctrl+I, Ctrl+Shift+I",
         [](KeyboardTest& t) {
             t.key(KeyCode::O, {.ctrl = true});
             t.key(KeyCode::O, {.shift = true, .ctrl = true});
             t.key(KeyCode::I, {.ctrl = true});
             t.key(KeyCode::I, {.shift = true, .ctrl = true});
         },
         {"open", "openFromWeb", "import", "importFromWeb"}},
        {"Escape, Enter",
         [](KeyboardTest& t) {
             t.key(KeyCode::ESCAPE);
             t.key(KeyCode::ENTER);
         },
         {"deselectAll", "enter"}},
    };
    for (const auto& one : cases)
        EXPECT_EQ(reachedBy([&] { one.keys(*this); }), one.reached) << one.what;
}

TEST_F(KeyboardTest, TheGatesStopKeysButReleasingTheSpaceBarAlwaysDisarmsIt)
{
    app->setKeyboardShortcutsEnabled(false);
    EXPECT_TRUE(reachedBy([&] { key(KeyCode::A); }).empty()) << "shortcuts off";
    app->setKeyboardShortcutsEnabled(true);

    keyDown(KeyCode::SPACE);
    ASSERT_TRUE(keyboard().spaceBarActive());
    app->setKeyboardShortcutsEnabled(false);
    keyUp(KeyCode::SPACE);
    EXPECT_FALSE(keyboard().spaceBarActive()) << "a release passes no gate";
    app->setKeyboardShortcutsEnabled(true);

    const auto field = make<TextField>();
    field->setType(TextFieldType::Input);
    stage()->addChild(field);
    stage()->setFocus(field);
    EXPECT_TRUE(reachedBy([&] { keyDown(KeyCode::SPACE); }).empty()) << "typing into a field";
    EXPECT_FALSE(keyboard().spaceBarActive()) << "a space typed into a field arms no chord";
    stage()->setFocus(nullptr);
    EXPECT_EQ(reachedBy([&] { key(KeyCode::A); }), Reached{"moveLeft"});
    keyUp(KeyCode::SPACE);
}

} // namespace
} // namespace velmora
