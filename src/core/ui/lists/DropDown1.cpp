/*
 * Turns stored settings into a finished DropDownList1. Nothing is built until draw(), which makes
 * the list of rows, wraps it in a new drop-down with a face, dresses the button and adds the
 * result to a container. A setting changed later takes hold at the next draw(), which replaces the
 * drop-down made before, so a reference taken from dropDownList() must then be fetched again. The
 * two text formats are shared by these steps: construct() makes them, setColourScheme() swaps them
 * for recoloured clones, and draw() may set their size.
 */
#include "core/ui/lists/DropDown1.h"

#include "core/display/shapes/Rectangle1.h"
#include "core/events/ButtonEvent.h"
#include "core/events/ListEvent.h"
#include "core/text/TextField1.h"
#include "core/text/TextFormat1.h"
#include "core/ui/buttons/ButtonInteractiveObject.h"
#include "core/ui/lists/DropDownList1.h"
#include "core/ui/lists/List1.h"
#include "core/utils/ColourScheme1.h"

namespace velmora {
namespace {

// Half of this, 1 unit, lies outside the face, so the face's bounds are larger than its drawn
// size.
constexpr double FACE_OUTLINE = 2;
constexpr double HAIRLINE = 0;
constexpr double OUTLINE_ALPHA = 0.5;

/// The listener belongs to the callback's receiver, so it outlasts the builder.
template <class E>
void connect(EventDispatcher& source, EventType<E> type, const Callback<E&>& callback)
{
    // An unset callback adds no listener, so both handlers are optional.
    if (callback)
        source.addEventListener(type, callback.receiver(), [callback](E& event) { callback(event); });
}

} // namespace

DESCRIBE(DropDown1)
{
    using Self = DropDown1;
    info.field("buttonWidth", &Self::buttonWidth_);
    info.field("buttonHeight", &Self::buttonHeight_);
    info.field("textArray", &Self::textArray_);
    info.field("dropDownTextSize", &Self::dropDownTextSize_);
    info.field("dropDownListFlyoutDirection", &Self::direction_);
    info.field("alternateListTarget", &Self::alternateListTarget_);
    // Uses the setter because a new scheme must also recolour both formats. A format assigned
    // after the scheme keeps its own colour.
    info.property("colourScheme", &Self::colourScheme, &Self::setColourScheme);
    info.field("textFormatList", &Self::textFormatList_);
    info.field("textFormatListBold", &Self::textFormatListBold_);
    info.field("listImages", &Self::listImages_);
    info.field("autoScaleImage", &Self::autoScaleImage_);
    info.field("dropDownImages", &Self::dropDownImages_);
    info.field("dropDownTarget", &Self::dropDownTarget_);
    info.property("dropDownList", &Self::dropDownList);
}

void DropDown1::construct()
{
    Super::construct();
    // Both formats must exist before the scheme is set, because setColourScheme clones them.
    textFormatList_ = TextFormat1::create();
    textFormatListBold_ = TextFormat1::create({{"bold", true}});
    setColourScheme(ColourScheme1::DARK());
}

void DropDown1::setColourScheme(const Ref<ColourScheme1>& scheme)
{
    // Ignoring null keeps colourScheme_ set from construct() onwards, which cellLook relies on.
    if (!scheme)
        return;
    colourScheme_ = scheme;
    textFormatList_ = textFormatList_->clone({{"color", scheme->textColour()}});
    textFormatListBold_ = textFormatListBold_->clone({{"color", scheme->textColour()}});
}

double DropDown1::width() const
{
    return dropDownList_ ? dropDownList_->width() : 0;
}

double DropDown1::height() const
{
    return dropDownList_ ? dropDownList_->height() : 0;
}

Rectangle DropDown1::getBounds(const Ref<DisplayObject>& space) const
{
    return dropDownList_ ? dropDownList_->getBounds(space) : Rectangle{};
}

void DropDown1::draw()
{
    // The default is NaN, which fails this test and leaves the formats their own sizes. The size
    // has to be set before buildList and dressButton hand the formats on.
    if (dropDownTextSize_ > 0) {
        textFormatList_->setSize(dropDownTextSize_);
        textFormatListBold_->setSize(dropDownTextSize_);
    }
    const Ref<List1> list = buildList();
    // Connected before setDdlist adds the drop-down's own ROW_CLICKED listener, which gives the
    // callback its earlier turn.
    connect(*list, ListEvent::ROW_CLICKED, reactToChangeFunction_);

    // If the old drop-down's list is out in another container, leaving the stage makes that
    // drop-down put it away.
    if (dropDownList_)
        dropDownList_->removeFromParent();
    dropDownList_ = make<DropDownList1>();
    dropDownList_->setDdlist(list);
    // This creates the button, so it must come before dressButton and the CLICK_END connection.
    dropDownList_->setDropDownButtonImage(DisplayObject1::create<Rectangle1>(nullptr, cellLook(FACE_OUTLINE)));
    dropDownList_->setListTarget(alternateListTarget_);
    dressButton();
    placeDropDown();
    connect(*dropDownList_->dropDownButton(), ButtonEvent::CLICK_END, clickHandler_);
}

Bag DropDown1::cellLook(double outlineThickness) const
{
    return {{"drawWidth", buttonWidth_},
            {"drawHeight", buttonHeight_},
            {"outlineThickness", outlineThickness},
            {"outlineAlpha", OUTLINE_ALPHA},
            {"fillType", FillType::Gradient},
            {"fillColour", colourScheme_->fillColourBottom()}};
}

Ref<List1> DropDown1::buildList()
{
    const auto list = DisplayObject1::create<List1>(nullptr, {{"cellRendererClass", classOf<CustomImageRenderer>()},
                                                              {"rowHeight", buttonHeight_},
                                                              {"rowWidth", buttonWidth_},
                                                              {"listDirection", direction_}});
    const auto addRow = [&](const Bag& item) {
        // Each row needs a rectangle of its own, since a display object has only one parent.
        list->addItem(
            item.with({{"backgroundImage", DisplayObject1::create<Rectangle1>(nullptr, cellLook(HAIRLINE))}}));
    };
    for (const Ref<DisplayObject>& picture : listImages_)
        addRow(pictureItem(picture));
    if (listImages_.empty()) {
        for (const std::string& text : textArray_)
            addRow(textItem(text));
    }
    return list;
}

Bag DropDown1::pictureItem(const Ref<DisplayObject>& picture) const
{
    return {{"labelTextField", nullptr},
            {"displayImage", picture},
            {"imageHorizontalAlignment", CellAlign::Center},
            {"imageVerticalAlignment", CellVAlign::Middle},
            {"autoScaleImage", autoScaleImage_}};
}

Bag DropDown1::textItem(const std::string& text) const
{
    const auto label =
        DisplayObject1::create<TextField1>(nullptr, {{"defaultTextFormat", textFormatList_}, {"text", text}});
    return {{"labelTextField", label}, {"textHorizontalAlignment", CellAlign::Centre}};
}

void DropDown1::dressButton()
{
    ButtonInteractiveObject& button = *dropDownList_->dropDownButton();
    button.setShowShadow(false);
    // A copy, since the button changes its label's format as it fits each text.
    button.label()->setProps({{"defaultTextFormat", textFormatListBold_->clone()}, {"autoSize", AutoSize::Center}});
    button.setIdealFontSize(textFormatListBold_->size());
    // Pictures replace the text. Without them the button keeps the label it was created with until
    // its owner sets another.
    button.setLabelText(dropDownImages_.empty() ? button.labelText() : "");
    dropDownList_->setDropDownImages(dropDownImages_);
}

void DropDown1::placeDropDown()
{
    // The target is held weakly; once it is gone, the parent is used. A drop-down put in a target
    // is not given the builder's position.
    if (dropDownTarget_)
        return dropDownTarget_->addChild(dropDownList_);
    // Without a container the drop-down is still built, and a caller can add it by hand.
    if (!parent())
        return trace("Warning no target for dropDownList");
    // The position is copied once, so moving the builder later does not move the drop-down.
    dropDownList_->setX(x());
    dropDownList_->setY(y());
    parent()->addChild(dropDownList_);
}

} // namespace velmora
