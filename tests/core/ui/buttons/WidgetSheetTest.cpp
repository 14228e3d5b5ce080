/*
 * Draws buttons, controls, handles and frames onto two contact sheets, one cell for each widget
 * and state. States that come from the pointer are produced by sending mouse events straight to a
 * widget once it is in its cell; the others come from creation properties or from calls on the
 * widget that add returns. The first sheet is filled by a chain of helpers that share it by
 * reference, the second in the test itself. Each test calls finish after its last cell.
 */
#include "core/display/icons/Lock1.h"
#include "core/display/shapes/Arrow1.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/display/shapes/RoundedRectangle1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/buttons/ButtonFiring1.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/buttons/ButtonLinkToURL1.h"
#include "core/ui/buttons/CheckBox1.h"
#include "core/ui/buttons/CloseButton1.h"
#include "core/ui/buttons/ColourButtonArray1.h"
#include "core/ui/buttons/ColourButtonArrayPanel1.h"
#include "core/ui/sizing/RectangleSelectable1.h"
#include "core/ui/sizing/ResizingRectangleRotating1.h"
#include "core/ui/sizing/RotationWheel1.h"
#include "core/ui/sizing/thumbs/ThumbDialog1.h"
#include "core/ui/sizing/thumbs/ThumbGrouping1.h"
#include "core/ui/sizing/thumbs/ThumbReflecting1.h"
#include "core/ui/sizing/thumbs/ThumbResizing1.h"
#include "core/ui/sizing/thumbs/ThumbRotating1.h"
#include "core/ui/values/Slider1.h"
#include "core/utils/ColourScheme1.h"
#include "platform/events/MouseEvent.h"
#include "tests/support/ContactSheet.h"
#include "tests/support/StageTest.h"

namespace velmora {
namespace {

using WidgetSheetTest = StageTest;

/// The one pointer cannot be over several widgets at once, so each is told of it as the pointer would tell it.
void hover(const Ref<DisplayObject>& widget)
{
    widget->dispatchEvent(make<MouseEvent>(MouseEvent::MOUSE_OVER));
}

// Sends the over before the press, in the order a real pointer would, and sends no release, so the
// widget is still held when the sheet is finished.
void holdDown(const Ref<DisplayObject>& widget)
{
    hover(widget);
    widget->dispatchEvent(make<MouseEvent>(MouseEvent::MOUSE_DOWN));
}

/// Four faces of the plain button, each in its six states.
void addPlainButtons(ContactSheet& sheet)
{
    // Some faces leave out the shape class or the colour scheme, so the button's own defaults are
    // on the sheet as well.
    const Bag faces[] = {
        {{"shapeCreatorClass", classOf<RoundedRectangle1>()},
         {"colourScheme", ColourScheme1::DARK()},
         {"labelText", "Got it!"}},
        {{"shapeInit", {{"drawWidth", 48}, {"drawHeight", 48}}},
         {"colourScheme", ColourScheme1::LIGHT()},
         {"labelText", "Fr"}},
        {{"shapeCreatorClass", classOf<Rectangle1>()}, {"labelText", "Restore defaults"}},
        {{"shapeCreatorClass", classOf<Arrow1>()}, {"shapeInit", {{"drawHeight", 50}}}, {"labelText", "Next"}},
    };
    // Four faces with six cells each make 24. Every variant starts again from the const face, so
    // the highlight, disabled and shadow settings do not pile up from one cell to the next.
    for (const Bag& face : faces) {
        sheet.add<Button1>(face, "normal");
        hover(sheet.add<Button1>(face, "rolled over"));
        holdDown(sheet.add<Button1>(face, "pressed"));
        sheet.add<Button1>(face.with({{"showHighlight", true}}), "highlight");
        sheet.add<Button1>(face.with({{"buttonEnabled", false}}), "disabled");
        sheet.add<Button1>(face.with({{"showShadow", true}}), "shadow");
    }
}

/// The repeating, link and close buttons, the check box with its label on each side, and the slider.
void addOtherButtonsAndControls(ContactSheet& sheet)
{
    // Shared by the two buttons below, which differ in class, label and pointer state but not in
    // shape or colours.
    const Bag scheme{{"shapeCreatorClass", classOf<RoundedRectangle1>()}, {"colourScheme", ColourScheme1::DARK()}};
    holdDown(sheet.add<ButtonFiring1>(scheme.with({{"labelText", "+"}}), "held"));
    hover(sheet.add<ButtonLinkToURL1>(scheme.with({{"labelText", "Support"}}), "rolled over"));
    sheet.add<CloseButton1>();
    sheet.add<CheckBox1>({{"labelText", "Snap"}});
    holdDown(sheet.add<CheckBox1>({{"labelText", "Snap"}, {"labelLocation", "below"}}, "pressed"));
    sheet.add<CheckBox1>({{"labelText", "Snap"}, {"labelLocation", "above"}, {"isSelected", true}}, "on");
    sheet.add<CheckBox1>({{"labelText", "Snap"}, {"labelLocation", "left"}, {"isSelected", true}, {"enabled", false}},
                         "disabled");
    sheet.add<Slider1>({{"drawWidth", 140}, {"value", 0.3}});
    sheet.add<Slider1>({{"drawWidth", 140}, {"value", 1}}, "at the end");
}

/// A row of choices as plain buttons, as toggles and as toggles of which one at a time is on.
void addButtonArrays(ContactSheet& sheet)
{
    // The label table has a single row, so table()[0][1] is "Many" and the selection at 0, 2 is
    // "Bead". All three arrays are built from this bag and differ just in their toggle settings.
    const Bag choices{{"numColumns", 3},
                      {"drawWidth", 140},
                      {"drawHeight", 30},
                      {"spacing", 6},
                      {"labelTextArray", ButtonArray1::Table<std::string>{{"Few", "Many", "Bead"}}}};
    hover(sheet.add<ButtonArray1>(choices, "plain")->table()[0][1]);
    sheet.add<ButtonArray1>(choices.with({{"toggleButtons", true}}), "toggles");
    sheet.add<ButtonArray1>(choices.with({{"toggleButtons", true}, {"uniqueSelection", true}}), "unique")
        ->setSelection(0, 2);
}

/// A drawn shape made into a button, in each of its four looks.
void addShapeButtons(ContactSheet& sheet)
{
    const char* looks[] = {"shape button", "shape button, rolled over", "shape button, lit", "shape button, pressed"};
    // The index picks the caption and the state together. Look 2 is a creation property, so it
    // goes into the bag; looks 1 and 3 are pointer states, so they are sent after the button has
    // been added. A new look needs a caption here and a matching branch below.
    for (int look = 0; look < 4; ++look) {
        // Made without a parent: the shape is wrapped first, and the finished button is what goes
        // onto the sheet. A fresh shape is needed on each pass because the button takes it in as
        // one of its parts.
        const auto shape = DisplayObject1::create<RoundedRectangle1>(
            nullptr, {{"drawWidth", 100}, {"drawHeight", 30}, {"fillColour", 0x6489C8}});
        const auto button = ButtonInteractiveObject::create(
            {{"displayObject", shape}, {"labelText", "Choose"}, {"showHighlight", look == 2}}, true);
        sheet.add(looks[look], button);
        if (look == 1)
            hover(button);
        if (look == 3)
            holdDown(button);
    }
}

TEST_F(WidgetSheetTest, ButtonsInEveryState)
{
    // The helpers hold widgets down, so they have to run before the colour panel is added at the
    // end.
    ContactSheet sheet(*this, "buttons", 160, 128);
    addPlainButtons(sheet);
    addOtherButtonsAndControls(sheet);
    addButtonArrays(sheet);
    addShapeButtons(sheet);
    // Two rows of three, matching numRows and numColumns. The array and the panel are built from
    // the same bag, so their cells can be compared.
    const Bag swatches{{"numRows", 2},
                       {"numColumns", 3},
                       {"colourArray", ButtonArray1::Table<int>{{0xFF0000, 0xFFFF00, 0x0000FF}, {0, -1, 0xFFFFFF}}}};
    hover(sheet.add<ColourButtonArray1>(swatches, "rolled over")->table()[0][1]);
    // Last, since a press anywhere else hides it.
    sheet.add<ColourButtonArrayPanel1>(swatches);

    sheet.finish();
}

TEST_F(WidgetSheetTest, HandlesAndFrames)
{
    ContactSheet sheet(*this, "handles", 210, 200);
    const Bag large{{"radius", 28}};
    sheet.add<ThumbCircular1>(large);
    sheet.add<ThumbReflecting1>(large.with({{"iconRotation", 90}}), "down");
    sheet.add<ThumbDialog1>(large);
    sheet.add<ThumbGrouping1>(large, "open");
    // The open and the closed cell are the same widget with the same settings; just the state of
    // its lock differs.
    sheet.add<ThumbGrouping1>(large, "closed")->lock()->setIsOpen(false);
    sheet.add<ThumbRotating1>(
        {{"visibleRadiusPercent", 1}, {"radius", 20}, {"iconRotation", 45}, {"useStartArrow", false}});
    sheet.add<RotationWheel1>({{"radius", 60}, {"outlineThickness", 4}, {"rotationAngle", PI / 6}});

    const Bag size{{"drawWidth", 190}, {"drawHeight", 160}, {"outlineColour", 0x555555}};
    sheet.add<RectangleSelectable1>(size);
    sheet.add<ResizingRectangle1>(size, "selected")->setIsSelected(true);
    const auto resizing = sheet.add<ResizingRectangle1>(size, "resizing");
    resizing->setIsSelected(true);
    // Called after setIsSelected, so that this choice of thumbs is the last word on what the cell
    // shows. The turning frame below follows the same order with the thumb of its rotation wheel.
    resizing->showThumbs(false, resizing->RB_Thumb());
    sheet.add<ResizingRectangleRotating1>(size.with({{"allowSkewing", false}}))->setIsSelected(true);
    const auto turning = sheet.add<ResizingRectangleRotating1>(size.with({{"rotationAngle", PI / 4}}), "turning");
    turning->setIsSelected(true);
    turning->showThumbs(false, turning->rotationWheel()->thumb());

    // The scale sits on the outer sprite while the frame's direct parent is an unscaled layer, so
    // a frame that looked no further than its parent would miss the zoom. At 1.5 the frame covers
    // 187.5 by 157.5, close to the 190 by 160 of the unzoomed ones, which makes the handles easy
    // to compare.
    const auto zoomed = make<Sprite>();
    zoomed->assign({{"scaleX", 1.5}, {"scaleY", 1.5}});
    const auto layer = make<Sprite>();
    zoomed->addChild(layer);
    DisplayObject1::create<ResizingRectangleRotating1>(layer, {{"drawWidth", 125}, {"drawHeight", 105}})
        ->setIsSelected(true);
    sheet.add("ResizingRectangleRotating1 zoomed", zoomed);
    sheet.finish();
}

} // namespace
} // namespace velmora
