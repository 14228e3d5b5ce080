/*
 * Fits the label's width to its text plus both gutters, so that halving the width left over
 * centres the text on the button's shape.
 */
#include "apps/tools/pavito/dialogs/Pavito_ButtonTitleAndIcon1.h"

#include "core/text/TextFieldFitted1.h"

namespace velmora {

DESCRIBE(Pavito_ButtonTitleAndIcon1) {}

void Pavito_ButtonTitleAndIcon1::positionLabel()
{
    const Ref<TextFieldFitted1> text = label();
    if (!text || !shape())
        return;
    text->setWidth(text->textWidth() + 2 * TextField::GUTTER);
    text->setX(shape()->x() + (drawWidth() - text->width()) / 2);
    text->setY(shape()->y() + LABEL_TOP);
}

} // namespace velmora
