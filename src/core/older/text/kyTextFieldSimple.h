#pragma once

#include "core/older/draw/glyphs/GlyphLayer.h"
#include "platform/text/TextField.h"

namespace velmora::older {

struct TextFieldParameters {
    Rectangle box;
    AutoSize autoSize = AutoSize::None;
    bool embedFonts = false;
    bool isMarkup = false;
    bool multiline = false;
    std::string text;
    bool wordWrap = false;
    bool selectable = false;
};

/// Makes the labels of drawn buttons, and shrinks texts until they fit.
struct kyTextFieldSimple {
    /// `textProps` wins over the parameters' switches, and may name the field.
    static Ref<TextField> create(const Ref<DisplayObjectContainer>& container, const Bag& textProps,
                                 const TextFieldParameters& parameterArray, const Ref<TextFormat>& text_fmt);
    static ShapeMaker pair(const Bag& textProps, const TextFieldParameters& parameterArray,
                           const Ref<TextFormat>& text_fmt);

    /// These go no lower than size 1.
    static void scaleTextToFitInTextField(TextField& field);
    static void scaleTextToFitInTextFieldHeight(TextField& field);
    static void scaleTextToFitInTextFieldWidth(TextField& field);
};

} // namespace velmora::older
