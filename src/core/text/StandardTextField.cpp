/*
 * Configures a text field from a bag in a fixed order and gives it back as a bag, a copy or a
 * creation call. `beginWith` has to come first, because the format calls rely on a remembered
 * format being there. Subclasses decide which format is remembered, how bold is made up for and
 * which class is recreated.
 */
#include "core/text/StandardTextField.h"

#include "core/text/RecreationText.h"

namespace velmora {

DESCRIBE(StandardTextField)
{
    info.property("textFormatInit", &StandardTextField::textFormatInit, &StandardTextField::setTextFormatInit);
}

const PropertyNames& StandardTextField::textFieldProperties()
{
    // clang-format off
    static const PropertyNames names{
        "x", "y", "width", "height", "visible", "type", "text", "multiline", "wordWrap", "htmlText", "embedFonts",
        "maxChars", "restrict", "selectable", "tabEnabled", "tabIndex", "background", "backgroundColor", "border",
        "borderColor", "textColor", "antiAliasType", "autoSize", "condenseWhite", "mouseWheelEnabled", "gridFitType",
        "sharpness", "styleSheet", "thickness", "scaleX", "scaleY", "alwaysShowSelection", "defaultTextFormat",
        "displayAsPassword", "scrollH", "scrollV", "useRichTextClipboard"};
    // clang-format on
    return names;
}

void StandardTextField::beginWith(const Ref<StandardTextFormat>& standardFormat)
{
    rememberedFormat_ = standardFormat;
    setEmbedFonts(true);
    setDefaultTextFormat(standardFormat);
}

Bag StandardTextField::getInitObj() const
{
    Bag bag;
    bag.reserve(instanceProperties().size());
    for (const std::string_view name : instanceProperties())
        bag.set(name, get(name));
    return bag;
}

void StandardTextField::completeCopy(TextField& copy, const Bag& overrides) const
{
    // The bag's width came before its scale, and its text colour after its markup.
    copy.setHtmlText(htmlText());
    copy.setBoxSize(box().width, box().height);
    // The overrides go last so that they win over the copied markup and box.
    copy.assign(overrides);
}

std::string StandardTextField::toString() const
{
    // A fresh field of the same class is the measure: a property that still equals the fresh one
    // is left out of the call.
    const Ref<Object> fresh = recreatedClass()->create();
    RecreationText text;
    for (const std::string_view name : instanceProperties()) {
        const Value value = get(name);
        // A format is listed whether or not it differs from the fresh field's.
        if (const Ref<TextFormat> format = value.object<TextFormat>())
            text.addVerbatim(name, formatText(format));
        else if (value != fresh->get(name))
            text.add(name, value);
    }
    return text.call(recreatedClass()->name());
}

Bag StandardTextField::textFormatInit() const
{
    // Made on the first read and then kept, so a later change through another field that shares
    // the format does not show here.
    if (!formatBag_)
        formatBag_ = rememberedFormat_->toObject();
    return *formatBag_;
}

void StandardTextField::setTextFormatInit(const Bag& formatBag)
{
    // Changes the remembered object itself, which every field that shares it will merge into at
    // its own next write.
    rememberedFormat_->setProps(formatBag);
    setDefaultTextFormat(rememberedFormat_);
    setTextFormat(rememberedFormat_);
    formatBag_ = rememberedFormat_->toObject();
}

void StandardTextField::configure(const Bag& bag)
{
    static const PropertyNames leading{"embedFonts", "multiline", "wordWrap", "defaultTextFormat", "styleSheet"};
    // These go in the order of this list, not of the bag.
    for (const std::string_view name : leading) {
        if (!bag.has(name))
            continue;
        if (name == "defaultTextFormat")
            adoptFormat(bag[name]);
        else
            set(name, bag[name]);
    }
    // The rest follows in the bag's order: with "text", "autoSize", "multiline", the field gets
    // "multiline", then "text", then "autoSize".
    for (const auto& [name, value] : bag) {
        if (name != "autoSize" && !leading.contains(name))
            set(name, value);
    }
    // The weight is read back from the field, so one that came in through "textFormatInit" counts
    // too.
    if (const Ref<TextFormat> format = defaultTextFormat(); format->bold().value_or(false))
        applyBoldRule(format->font().value_or(""), bag);
    set("autoSize", bag.has("autoSize") ? bag["autoSize"] : Value(AutoSize::Left));
}

void StandardTextField::adoptFormat(const Value& value)
{
    const Ref<StandardTextFormat> format = formatToRemember(value);
    if (!format) {
        // The field keeps its former format, and `configure` goes on with the rest of the bag.
        warn("defaultTextFormat is not a text format: ", value);
        return;
    }
    rememberedFormat_ = format;
    formatBag_.reset();
    setDefaultTextFormat(format);
}

void StandardTextField::thicken(const Bag& bag, double thickness)
{
    // What the bag does give has already been assigned by `configure` and is left alone.
    if (bag["antiAliasType"].isAbsent())
        setAntiAliasType("advanced");
    if (bag["thickness"].isAbsent())
        setThickness(thickness);
}

} // namespace velmora
