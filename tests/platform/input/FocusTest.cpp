/*
 * Checks where the keyboard focus goes and what typed keys do there. Presses, the Tab key and
 * direct calls move the focus between small test objects, and the scene's log records the events
 * in order. The tests also cover focus changes made from within a listener, a focused object that
 * leaves the stage, and the soft keyboard, which depends on the kind of screen.
 */
#include "platform/events/FocusEvent.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/SoftKeyboardEvent.h"
#include "platform/input/TextInputClient.h"
#include "platform/text/TextField.h"
#include "tests/platform/input/InputScene.h"

namespace velmora {
namespace {

using FocusTest = InputScene;

// The smallest object that can be typed into: it collects committed text, and claims the Q key as
// an editing key so that a test can see that a used key types nothing.
struct Notepad : Sprite, TextInputClient {
    Notepad() { setTabEnabled(true); }

    bool acceptsTextInput() const override { return true; }
    void commitText(const std::string& typed) override { text += typed; }
    void setPreeditText(const std::string&) override {}
    bool handleEditKey(const KeyboardEvent& event) override { return event.keyCode == KeyCode::Q; }
    Rectangle caretRectangle() const override { return {}; }
    MouseCursor cursorAt(Point) const override { return MouseCursor::ibeam; }

    std::string text;
};

TEST_F(FocusTest, APressMovesTheFocusOrClearsIt)
{
    const auto a = box<Notepad>("a", {0, 0, 50, 50});
    const auto b = box<Notepad>("b", {100, 0, 50, 50});
    const auto overlay = box("overlay", {100, 0, 10, 10});
    watch(a, FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT);
    watch(b, FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT);
    std::vector<Ref<InteractiveObject>> related;
    for (const auto& each : {a, b}) {
        for (const auto type : {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT})
            each->addEventListener(type, stage(), [&](FocusEvent& e) { related.push_back(e.relatedObject.lock()); });
    }

    click(a);
    click(b);
    // The first focusIn has nobody to name. On the move, a's focusOut names b, which gains the
    // focus, and b's focusIn names a, which lost it.
    EXPECT_EQ(related, (std::vector<Ref<InteractiveObject>>{nullptr, b, a}));
    EXPECT_EQ(cursor(), MouseCursor::ibeam);
    // The overlay takes no text, and pressing it leaves the focus with b: no focusOut is logged
    // until the press on the empty stage.
    click(overlay);
    EXPECT_EQ(heard(), (Log{"a focusIn", "a focusOut", "b focusIn"}));
    click({300, 300});
    EXPECT_EQ(heard(), Log{"b focusOut"});
}

TEST_F(FocusTest, KeysTypeUnlessPreventedUsedOrCommands)
{
    const auto pad = box<Notepad>("pad", {0, 0, 50, 50});
    stage()->setFocus(pad);
    // Preventing the key press on the stage keeps its character from being typed, so the "x" below
    // is missing from the text.
    stage()->addEventListener(KeyboardEvent::KEY_DOWN, stage(), [](KeyboardEvent& event) {
        if (event.keyCode == KeyCode::X)
            event.preventDefault();
    });

    type("Éa)xq\n");
    key(KeyCode::C, {.ctrl = true});
    key(KeyCode::ESCAPE);
    key(KeyCode::NUMPAD_5);
    // Missing are the prevented x, the q that the pad used itself, the line break, the Ctrl
    // combination and Escape; the number pad's 5 types like any other digit.
    EXPECT_EQ(pad->text, "Éa)5");
}

TEST_F(FocusTest, TheStageHearsKeysAfterTheFocusedObjectHasLeft)
{
    const auto pad = box<Notepad>("pad", {0, 0, 50, 50});
    stage()->setFocus(pad);
    watch(pad, FocusEvent::FOCUS_OUT);
    watch(stage(), KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP);

    // Moving to another parent on the stage is not leaving it, so the focus stays even after
    // frames have passed.
    box("holder", {0, 0, 1, 1})->addChild(pad);
    advanceFrames();
    EXPECT_EQ(stage()->focus(), pad);

    pad->removeFromParent();
    type("a");
    advanceFrames();
    // The keys typed after the removal go to the stage, whose lines carry no name, and none reach
    // the pad. Its focusOut comes only with the next frames, hence last.
    EXPECT_EQ(heard(), (Log{"keyDown", "keyUp", "pad focusOut"}));
    EXPECT_EQ(pad->text, "");
}

TEST_F(FocusTest, AListenerThatSendsTheFocusOnHasTheLastWord)
{
    const auto a = box<Notepad>("a", {0, 0, 50, 50});
    const auto b = box<Notepad>("b", {100, 0, 50, 50});
    stage()->setFocus(a);
    // Runs in the middle of setFocus(b). The outer call must notice that the focus was changed
    // meanwhile and give up, so b never hears that it gained it.
    a->addEventListener(FocusEvent::FOCUS_OUT, stage(), [&] { stage()->setFocus(nullptr); });
    watch(b, FocusEvent::FOCUS_IN);

    stage()->setFocus(b);
    EXPECT_EQ(stage()->focus(), nullptr);
    EXPECT_EQ(heard(), Log{});
}

TEST_F(FocusTest, TabGoesRoundTheShownStopsNumberedOnesFirst)
{
    box<Notepad>("plain", {0, 0, 5, 5});
    box<Notepad>("hidden", {0, 0, 5, 5})->setVisible(false);
    // Its holder is a plain sprite and no stop itself, and nesting does not affect the order.
    box<Notepad>("second", {0, 0, 5, 5}, box("holder", {0, 0, 5, 5}))->setTabIndex(2);
    box<Notepad>("first", {0, 0, 5, 5})->setTabIndex(1);

    Log order;
    for (const bool shift : {false, false, false, false, true}) {
        key(KeyCode::TAB, {.shift = shift});
        order.push_back(stage()->focus()->name());
    }
    // Numbered stops come by number, then the one without. After the last the order wraps to
    // "first", and Shift+Tab wraps back from there to "plain".
    EXPECT_EQ(order, (Log{"first", "second", "plain", "first", "plain"}));
}

TEST_F(FocusTest, TabStopsAtEditableFieldsUnlessToldOtherwise)
{
    add<TextField>();
    // An input field would be a stop by itself, but the explicit tabEnabled takes it out. The
    // field before it is not editable, so the third is the first stop.
    add<TextField>()->assign({{"tabEnabled", false}, {"type", "input"}});
    const auto editable = add<TextField>();
    editable->setType(TextFieldType::Input);

    key(KeyCode::TAB);
    EXPECT_EQ(stage()->focus(), editable);
}

TEST_F(FocusTest, OnlyATabletHasASoftKeyboard)
{
    for (const bool tablet : {false, true}) {
        // The restart comes first in the round, since the pad and its listeners must belong to the
        // stage that the round tests.
        restart({.screen = tablet ? Screen::androidTablet() : Screen{}});
        const auto pad = box<Notepad>("pad", {0, 0, 50, 50});
        watch(pad, SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE);

        EXPECT_EQ(stage()->requestSoftKeyboard(pad), tablet);
        // The focus moves even where the request is turned down for want of a soft keyboard.
        EXPECT_EQ(stage()->focus(), pad);
        advanceFrames();
        stage()->setFocus(nullptr);
        EXPECT_EQ(heard(), (tablet ? Log{"pad softKeyboardActivate", "pad softKeyboardDeactivate"} : Log{}));
    }
}

} // namespace
} // namespace velmora
