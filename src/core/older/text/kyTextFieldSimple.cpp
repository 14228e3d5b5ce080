/*
 * Creates configured text fields and finds a font size at which a text fits its box. `create`
 * applies its settings in a fixed order, and `pair` wraps the same call for later use. The three
 * scaling methods share one loop and differ in the test that tells it when to go on.
 */
#include "core/older/text/kyTextFieldSimple.h"

namespace velmora::older {
namespace {

constexpr double SMALLEST_SIZE = 1;

bool tooWide(const TextField& field)
{
    // The gutter is taken off twice, once for each side of the box.
    return field.textWidth() > field.width() - 2 * TextField::GUTTER;
}

bool tooHigh(const TextField& field)
{
    return field.textHeight() > field.height() - 2 * TextField::GUTTER;
}

void shrinkWhile(TextField& field, bool (*tooLarge)(const TextField&))
{
    const Ref<TextFormat> format = field.getTextFormat();
    // Starts from the longer side of the box, so small text can grow as well as shrink. A box of
    // 80 by 20 starts at 80 and goes on to 79, 78 and so on.
    format->setSize(max(SMALLEST_SIZE, max(field.width(), field.height())));
    field.setTextFormat(format);
    // The last step goes from 2 to 1, where the loop ends even if the text is still too large. The
    // format must be applied again before the next test, which measures the field and not the
    // format.
    while (tooLarge(field) && format->size() >= SMALLEST_SIZE + 1) {
        format->setSize(std::floor(format->size()) - 1);
        field.setTextFormat(format);
    }
}

} // namespace

Ref<TextField> kyTextFieldSimple::create(const Ref<DisplayObjectContainer>& container, const Bag& textProps,
                                         const TextFieldParameters& parameterArray, const Ref<TextFormat>& text_fmt)
{
    Ref<TextField> field = make<TextField>();
    field->setX(parameterArray.box.x);
    field->setY(parameterArray.box.y);
    field->setBoxSize(parameterArray.box.width, parameterArray.box.height);
    // The default format goes in before the text, so that the text takes it up when it is set.
    field->setDefaultTextFormat(text_fmt);
    field->setEmbedFonts(parameterArray.embedFonts);
    field->setMultiline(parameterArray.multiline);
    field->setWordWrap(parameterArray.wordWrap);
    field->setSelectable(parameterArray.selectable);
    // These run after the switches above and so override them. "text_fmt" is skipped because the
    // format has its own argument. The text and the automatic sizing come after this loop, so
    // there the parameters decide.
    for (const auto& [key, value] : textProps) {
        if (key != "text_fmt")
            field->set(key, value);
    }
    if (parameterArray.isMarkup)
        field->setHtmlText(parameterArray.text);
    else
        field->setText(parameterArray.text);
    field->setAutoSize(parameterArray.autoSize);
    container->addChild(field);
    return field;
}

ShapeMaker kyTextFieldSimple::pair(const Bag& textProps, const TextFieldParameters& parameterArray,
                                   const Ref<TextFormat>& text_fmt)
{
    // Captures by value, so the maker can outlive the arguments. The format is a shared reference,
    // and repeated calls use the same one while making a new field each time.
    return
        [=](const Ref<DisplayObjectContainer>& parent) { return create(parent, textProps, parameterArray, text_fmt); };
}

void kyTextFieldSimple::scaleTextToFitInTextField(TextField& field)
{
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // that `shrinkWhile` takes.
    shrinkWhile(field, [](const TextField& shrunk) { return tooWide(shrunk) || tooHigh(shrunk); });
}

void kyTextFieldSimple::scaleTextToFitInTextFieldHeight(TextField& field)
{
    shrinkWhile(field, tooHigh);
}

void kyTextFieldSimple::scaleTextToFitInTextFieldWidth(TextField& field)
{
    shrinkWhile(field, tooWide);
}

} // namespace velmora::older
