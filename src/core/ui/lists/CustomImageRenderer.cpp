/*
 * Lays out a list row made of a background, a picture, a label and a roll-over overlay. An item
 * arrives through setData, which treats its keys as names of described properties, so the table in
 * DESCRIBE decides what an item can set. Label and picture are both placed by placeInCell, in
 * which margins are shares of the row's size. construct has to run first, since it makes the text
 * format and the first label. The background is sized at the end of setData, once the keys have
 * settled the row's size.
 */
#include "core/ui/lists/CustomImageRenderer.h"

#include "core/display/shapes/Rectangle1.h"
#include "core/text/TextField1.h"
#include "core/text/TextFormat1.h"
#include "core/ui/buttons/RollOverInteractiveObject.h"
#include "core/ui/lists/Backdrop.h"

namespace velmora {
namespace {

constexpr Colour BACKGROUND_FILL = 0xDDDDDD;
constexpr Colour BACKGROUND_OUTLINE = 0xCCCCCC;
/// A label that is too tall shrinks to this share of the row's height.
constexpr double LABEL_HEIGHT_SHARE = 0.8;

/// An alignment property that falls back on its default when it is given anything else.
template <auto getter, auto setter, auto fallback>
void describeAlignment(ClassInfo<CustomImageRenderer>& info, std::string_view name)
{
    info.computed(
        name, [](const CustomImageRenderer& row) { return Value((row.*getter)()); },
        [](CustomImageRenderer& row, const Value& value) {
            // An unknown text gives no alignment; the default is then set, so a bad value resets
            // the row rather than keeping the old alignment.
            const auto alignment = fromText<decltype(fallback)>(value.text());
            if (!alignment)
                warn("a row cannot be aligned as ", value, "; using ", toText(fallback));
            (row.*setter)(alignment.value_or(fallback));
            return true;
        });
}

void takeOff(const Ref<DisplayObject>& part, const Sprite& row)
{
    // A part that has since been put into another container stays there.
    if (part && part->parent() == &row)
        part->removeFromParent();
}

} // namespace

DESCRIBE(CustomImageRenderer)
{
    using Self = CustomImageRenderer;
    info.property("rowWidth", &Self::rowWidth, &Self::setRowWidth);
    info.property("rowHeight", &Self::rowHeight, &Self::setRowHeight);
    // Reads as null until it is given, so that an item's empty text counts as a change.
    for (const std::string_view name : {"labelText", "label"}) {
        info.computed(
            name, [](const Self& row) { return Value(row.labelText_); },
            [](Self& row, const Value& text) {
                row.setLabelText(text.to<std::string>());
                return true;
            });
    }
    info.property("labelTextField", &Self::labelTextField, &Self::setLabelTextField);
    info.property("textFormatInit", &Self::textFormatInit, &Self::setTextFormatInit);
    info.field("fontSize", &Self::fontSize_);
    info.property("displayImage", &Self::displayImage, &Self::setDisplayImage);
    info.field("autoScaleImage", &Self::autoScaleImage_);
    info.property("backgroundImage", &Self::backgroundImage, &Self::setBackgroundImage);
    info.field("useBackgroundImage", &Self::useBackgroundImage_);
    describeAlignment<&Self::imageVerticalAlignment, &Self::setImageVerticalAlignment, CellVAlign::Center>(
        info, "imageVerticalAlignment");
    describeAlignment<&Self::imageHorizontalAlignment, &Self::setImageHorizontalAlignment, CellAlign::Left>(
        info, "imageHorizontalAlignment");
    describeAlignment<&Self::textVerticalAlignment, &Self::setTextVerticalAlignment, CellVAlign::Center>(
        info, "textVerticalAlignment");
    describeAlignment<&Self::textHorizontalAlignment, &Self::setTextHorizontalAlignment, CellAlign::Left>(
        info, "textHorizontalAlignment");
    info.field("leftCellMargin", &Self::leftCellMargin_);
    info.field("imageLeftCellMargin", &Self::imageLeftCellMargin_);
    info.field("rightCellMargin", &Self::rightCellMargin_);
    info.field("topCellMargin", &Self::topCellMargin_);
    info.field("bottomCellMargin", &Self::bottomCellMargin_);
    info.field("customValue", &Self::customValue_);
    info.property("selected", &Self::selected, &Self::setSelected);
    info.field("index", &Self::index_);
    info.field("allowMultipleSelection", &Self::allowMultipleSelection_);
}

void CustomImageRenderer::construct()
{
    Super::construct();
    // Pointer events then have the row as their target, not the label or picture.
    setMouseChildren(false);
    textFormat_ = TextFormat1::create();
    backgroundImage_ = DisplayObject1::create<Rectangle1>(
        this,
        {{"fillType", FillType::Gradient}, {"fillColour", BACKGROUND_FILL}, {"outlineColour", BACKGROUND_OUTLINE}},
        false);
    addLabelField("My Label");
}

// The item

void CustomImageRenderer::setData(const Bag& item)
{
    data_ = item;
    bool changed = false;
    // Keys come in the bag's order, so a row height may follow the picture it affects. Setters lay
    // out with the values known so far; the layout after the loop uses all of them.
    for (const auto& [key, value] : item)
        changed |= applyItemKey(key, value);
    if (changed) {
        positionDisplayImage();
        positionText();
    }
    resizeBackground();
}

bool CustomImageRenderer::applyItemKey(const std::string& key, const Value& value)
{
    // Skipping an unchanged value spares the setter's layout when the same item is given again.
    if (get(key) == value)
        return false;
    if (trySet(key, value))
        return true;
    trace("a row passes over the item's ", key, " of ", value);
    return false;
}

void CustomImageRenderer::setRowWidth(double width)
{
    resizeRow(rowWidth_, width);
}

void CustomImageRenderer::setRowHeight(double height)
{
    resizeRow(rowHeight_, height);
}

void CustomImageRenderer::resizeRow(double& side, double value)
{
    // The new value is stored in any case; the layout runs only when the old one differed.
    if (std::exchange(side, value) == value)
        return;
    positionText();
    positionDisplayImage();
}

void CustomImageRenderer::setSelected(bool selected)
{
    selected_ = selected;
    // The overlay exists only after resizeBackground has made one; until then only the flag is
    // stored.
    if (allowMultipleSelection_ && overlay_)
        overlay_->setReverseVisibility(selected);
}

void CustomImageRenderer::placeInCell(DisplayObject& part, CellAlign align, CellVAlign vAlign, double leftMargin,
                                      double bottomMargin) const
{
    // In a row 200 wide a part of 50 leaves 150 spare. Right alignment with a margin of 0.05 gives
    // x = 150 - 10 = 140, the centre gives 75, and left alignment with that margin gives 10.
    const double spareWidth = rowWidth_ - part.width();
    const double spareHeight = rowHeight_ - part.height();
    if (align == CellAlign::Left)
        part.setX(rowWidth_ * leftMargin);
    else
        part.setX(align == CellAlign::Right ? spareWidth - rowWidth_ * rightCellMargin_ : spareWidth / 2);
    if (vAlign == CellVAlign::Top)
        part.setY(rowHeight_ * topCellMargin_);
    else
        part.setY(vAlign == CellVAlign::Bottom ? spareHeight - rowHeight_ * bottomMargin : spareHeight / 2);
}

// The label

void CustomImageRenderer::addLabelField(const std::string& text)
{
    labelTextField_ = DisplayObject1::create<TextField1>(
        this, {{"defaultTextFormat", textFormat_}, {"text", text}, {"width", rowWidth_}, {"height", rowHeight_}});
}

void CustomImageRenderer::setLabelText(const std::string& text)
{
    labelText_ = text;
    // The field may have been set to null through setLabelTextField; a new one is then made.
    if (labelTextField_)
        labelTextField_->setText(text);
    else
        addLabelField(text);
    positionText();
}

void CustomImageRenderer::setLabelTextField(const Ref<TextField>& field)
{
    takeOff(labelTextField_, *this);
    labelTextField_ = field;
    if (field)
        addChild(field);
    positionText();
}

Bag CustomImageRenderer::textFormatInit() const
{
    return textFormat_->toObject();
}

void CustomImageRenderer::setTextFormatInit(const Bag& bag)
{
    // The stored format changes even without a field, as addLabelField hands it to the next one.
    textFormat_->setProps(bag);
    if (!labelTextField_)
        return;
    // The first call restyles the text already there, the second the text set later.
    labelTextField_->setTextFormat(textFormat_);
    labelTextField_->setDefaultTextFormat(textFormat_);
}

void CustomImageRenderer::setTextHorizontalAlignment(CellAlign align)
{
    textHorizontalAlignment_ = align;
    positionText();
}

void CustomImageRenderer::setTextVerticalAlignment(CellVAlign align)
{
    textVerticalAlignment_ = align;
    positionText();
}

void CustomImageRenderer::positionText()
{
    if (!labelTextField_)
        return;
    // Fitting can change the label's size, which placeInCell reads, so it goes first.
    fitLabel();
    placeInCell(*labelTextField_, textHorizontalAlignment_, textVerticalAlignment_, leftCellMargin_, bottomCellMargin_);
}

void CustomImageRenderer::fitLabel()
{
    TextField& label = *labelTextField_;
    // Takes the tighter of two ratios: in a row of 100 by 20, a label of 125 by 25 gives 0.8 for
    // the width and 0.8 * 20 / 25 = 0.64 for the height, so size 12 becomes floor(7.68) = 7. A
    // shrunk size does not fall below 1, and a positive fontSize_ overrides the ratio.
    double ratio = label.width() > rowWidth_ ? rowWidth_ / label.width() : 1;
    if (label.height() > rowHeight_)
        ratio = min(LABEL_HEIGHT_SHARE * rowHeight_ / label.height(), ratio);
    // A row without a size along one axis takes it from its label.
    if (!(fontSize_ > 0) && (ratio >= 1 || ratio <= 0))
        return;
    const Ref<TextFormat> format = label.defaultTextFormat();
    format->setSize(fontSize_ > 0 ? fontSize_ : max(std::floor(format->size() * ratio), 1));
    label.setAutoSize(AutoSize::Left);
    label.setDefaultTextFormat(format);
    label.setTextFormat(format);
}

// The picture

void CustomImageRenderer::setDisplayImage(const Ref<DisplayObject>& image)
{
    takeOff(displayImage_, *this);
    displayImage_ = image;
    scaleTheImage();
    if (image)
        addChild(image);
}

void CustomImageRenderer::scaleTheImage()
{
    if (!autoScaleImage_ || !displayImage_)
        return;
    const double width = displayImage_->width();
    const double height = displayImage_->height();
    // The smaller ratio keeps the proportions and fits both sides: 400 by 100 in a row of 100 by
    // 50 gives 0.25, hence 100 by 25. Small pictures are enlarged likewise.
    const double ratio = min(rowWidth_ / width, rowHeight_ / height);
    // A picture without any size gives an infinite or NaN ratio, and a row without size gives 0
    // for a normal picture; either way the picture stays as it is.
    if (!isfinite(ratio) || ratio <= 0)
        return;
    displayImage_->setWidth(width * ratio);
    displayImage_->setHeight(height * ratio);
}

void CustomImageRenderer::positionDisplayImage()
{
    scaleTheImage();
    if (displayImage_) {
        // An image margin of zero or less makes the general left margin apply. The bottom margin
        // is passed as 0, so bottomCellMargin_ affects the label only.
        const double leftMargin = imageLeftCellMargin_ > 0 ? imageLeftCellMargin_ : leftCellMargin_;
        placeInCell(*displayImage_, imageHorizontalAlignment_, imageVerticalAlignment_, leftMargin, 0);
    }
    // Adding the overlay again raises it above a picture added since.
    if (overlay_)
        addChild(overlay_);
}

// The background

void CustomImageRenderer::setBackgroundImage(const Ref<DisplayObject>& background)
{
    takeOff(backgroundImage_, *this);
    backgroundImage_ = background;
    if (background)
        addChildAt(background, 0);
}

void CustomImageRenderer::resizeBackground()
{
    // Both are taken off first, so a row with useBackgroundImage_ switched off ends up without
    // either. The overlay is made anew, after the background has its new size.
    takeOff(std::exchange(overlay_, nullptr), *this);
    takeOff(backgroundImage_, *this);
    if (!useBackgroundImage_ || !backgroundImage_)
        return;
    addChildAt(backgroundImage_, 0);
    resizeBackdrop(backgroundImage_, rowWidth_, rowHeight_);
    overlay_ = DisplayObject1::create<RollOverInteractiveObject>(this, {{"displayObject", backgroundImage_}});
}

} // namespace velmora
