/*
 * Checks which handler the kit's keyboard picks for a key, depending on modifiers, a held space
 * bar, focus and the shortcuts switch. `NotingKeyboard` overrides the handlers to append a name to
 * a list, and `NotingKeysApp` puts it in place of the usual keyboard, so the key routing itself
 * runs unchanged. The fixture presses keys on the test stage and returns the names noted, in order
 * of arrival.
 */
#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/text/TextField.h"
#include "tests/support/KitTest.h"

namespace velmora {
namespace {

/// Notes which handler each key reaches, in place of what the handler would do.
class NotingKeyboard : public App_Keyboard {
public:
    // Grows with each handled key until `reachedBy` clears it, so order and repeats both count in
    // a comparison.
    std::vector<std::string> reached;

protected:
    void note(std::string name) { reached.push_back(std::move(name)); }
    // Makes shift visible in the noted name: keypad 0 with shift gives "zero+shift", without it
    // "zero".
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
    // Keys without a handler of their own end up here, or in the chord variant below. The code
    // goes into the name, so a test can tell which key fell through.
    void handleCustomKeyPress(int keyCode, bool) override { note("custom " + std::to_string(keyCode)); }
    void handleCustomCtrlKeyPress(int keyCode, bool) override { note("customChord " + std::to_string(keyCode)); }
};

/// The kit with the noting keyboard.
class NotingKeysApp : public KitTestApp {
protected:
    // `KeyboardTest::keyboard` casts the app's keyboard to this type, so the two must be changed
    // together.
    Ref<App_Keyboard> makeKeyboard() override { return make<NotingKeyboard>(); }
};

class KeyboardTest : public KitTestOf<NotingKeysApp> {
public:
    /// A key pressed while the space bar is held.
    void withSpace(int keyCode, Modifiers held = {})
    {
        // The space bar has to go down first, because the chord is armed by its press. Releasing
        // it at the end leaves the next press unarmed. The press itself is noted too, as a custom
        // key, before the name of the key that follows.
        keyDown(KeyCode::SPACE);
        key(keyCode, held);
        keyUp(KeyCode::SPACE);
    }

protected:
    NotingKeyboard& keyboard() const { return *as<NotingKeyboard>(app->appKeyboard()); }

    std::vector<std::string> reachedBy(const std::function<void()>& keys)
    {
        // Drops whatever earlier presses noted, so the result covers just the keys pressed by this
        // call. The list is returned as a copy and stays valid when the next call clears it.
        keyboard().reached.clear();
        keys();
        return keyboard().reached;
    }
};

using Reached = std::vector<std::string>;

/// One key pressed, with its modifiers, and with the space bar held when `space`.
struct Press {
    int code;
    Modifiers held{};
    // When true, `held` applies to the key alone; the space bar goes down before the modifiers do.
    bool space = false;
};

// Other modifiers keep their defaults, so the cases that need two at once spell them out.
constexpr Modifiers CTRL{.ctrl = true};
constexpr Modifiers SHIFT{.shift = true};

TEST_F(KeyboardTest, EachKeyReachesOneHandlerWithOrWithoutTheChord)
{
    using K = KeyCode;
    // The entry that each press of the space bar leaves, so it heads the expected list of a case
    // and recurs when a case holds the bar twice.
    const std::string space = "custom " + std::to_string(K::SPACE);
    // A held space bar acts as the chord, as Ctrl does: X alone is a custom key, while Ctrl+X and
    // Space+X both reach "delete". Space+Left notes the space press and then a custom chord, and
    // no "moveLeft". Some keys, such as F, reach the same handler either way.
    const struct {
        const char* what;
        std::vector<Press> presses;
        Reached reached;
    } cases[] = {
        {"Space+A", {{K::A, {}, true}}, {space, "selectAll"}},
        {"Space+Shift+A", {{K::A, SHIFT, true}}, {space, "selectOmitted"}},
        {"Space+Left moves nothing", {{K::LEFT, {}, true}}, {space, "customChord " + std::to_string(K::LEFT)}},
        {"J, K, L, I", {{K::J}, {K::K}, {K::L}, {K::I}}, {"moveLeft", "moveDown", "moveRight", "moveUp"}},
        {"X alone", {{K::X}}, {"custom " + std::to_string(K::X)}},
        {"Ctrl+X", {{K::X, CTRL}}, {"delete"}},
        {"Space+X", {{K::X, {}, true}}, {space, "delete"}},
        {"Backspace, Delete with the chord", {{K::BACKSPACE}, {K::DELETE, CTRL}}, {"delete", "delete"}},
        {"Space+keypad 5, Space+keypad 6",
         {{K::NUMPAD_5, {}, true}, {K::NUMPAD_6, {}, true}},
         {space, "chord5", space, "chord6"}},
        {"keypad 1, Shift+keypad 0", {{K::NUMPAD_1}, {K::NUMPAD_0, SHIFT}}, {"one", "zero+shift"}},
        {"F alone and with the chord", {{K::F}, {K::F, CTRL}}, {"fitAll", "fitAll"}},
        {"=, Ctrl+keypad +, -", {{K::EQUAL}, {K::NUMPAD_ADD, CTRL}, {K::MINUS}}, {"zoomIn", "zoomIn", "zoomOut"}},
        {"V, Shift+V, H",
         {{K::V}, {K::V, SHIFT}, {K::H}},
         {"reflectVertical", "reflectVertical+shift", "reflectHorizontal"}},
        {"C, Ctrl+C", {{K::C}, {K::C, CTRL}}, {"C", "copy"}},
        {"Ctrl+Z, Ctrl+Y, Ctrl+R, Ctrl+S",
         {{K::Z, CTRL}, {K::Y, CTRL}, {K::R, CTRL}, {K::S, CTRL}},
         {"undo", "redo", "rotate", "save"}},
        {"Ctrl+O, Ctrl+Shift+O, Ctrl+I, Ctrl+Shift+I",
         {{K::O, CTRL}, {K::O, {.shift = true, .ctrl = true}}, {K::I, CTRL}, {K::I, {.shift = true, .ctrl = true}}},
         {"open", "openFromWeb", "import", "importFromWeb"}},
        {"Escape, Enter", {{K::ESCAPE}, {K::ENTER}}, {"deselectAll", "enter"}},
    };
    for (const auto& one : cases) {
        const Reached reached = reachedBy([&] {
            for (const Press& press : one.presses) {
                if (press.space)
                    withSpace(press.code, press.held);
                else
                    key(press.code, press.held);
            }
        });
        EXPECT_EQ(reached, one.reached) << one.what;
    }
}

TEST_F(KeyboardTest, TheGatesStopKeysButReleasingTheSpaceBarAlwaysDisarmsIt)
{
    app->setKeyboardShortcutsEnabled(false);
    // A is a good probe, since it has a handler both ways: "moveLeft" alone and "selectAll" with
    // the chord. An empty list therefore means that the key was stopped.
    EXPECT_TRUE(reachedBy([&] { key(KeyCode::A); }).empty()) << "shortcuts off";
    app->setKeyboardShortcutsEnabled(true);

    keyDown(KeyCode::SPACE);
    ASSERT_TRUE(keyboard().spaceBarActive());
    // Switched off between press and release, so the release arrives while shortcuts are disabled.
    // If it were stopped as well, the bar would stay armed and a later plain A would select
    // everything instead of moving left.
    app->setKeyboardShortcutsEnabled(false);
    keyUp(KeyCode::SPACE);
    EXPECT_FALSE(keyboard().spaceBarActive()) << "a release passes no gate";
    app->setKeyboardShortcutsEnabled(true);

    const auto field = make<TextField>();
    // The field must take input and hold the focus for its keys to count as typing.
    field->setType(TextFieldType::Input);
    stage()->addChild(field);
    stage()->setFocus(field);
    // The bar is pressed and deliberately not released, so that it is still down when the focus
    // leaves the field.
    EXPECT_TRUE(reachedBy([&] { keyDown(KeyCode::SPACE); }).empty()) << "typing into a field";
    EXPECT_FALSE(keyboard().spaceBarActive()) << "a space typed into a field arms no chord";
    stage()->setFocus(nullptr);
    // Although the bar is still down, A gives "moveLeft" and not "selectAll": the chord depends on
    // the armed flag, which the press in the field did not set.
    EXPECT_EQ(reachedBy([&] { key(KeyCode::A); }), Reached{"moveLeft"});
    // Pairs with the press made in the field, so the test ends with no key down.
    keyUp(KeyCode::SPACE);
}

} // namespace
} // namespace velmora
