/*
 * Builds a warning sign from a triangle with a text field inside it, sized from the box. The first
 * draw creates both children and later ones only update them, so changes made to their colours
 * from outside survive a redraw. The text is positioned last, once its content and format have
 * been set.
 */
#include "core/display/icons/OverlapIcon1.h"

#include "core/display/shapes/Triangle1.h"
#include "core/text/TextField1.h"
#include "core/utils/kyColour.h"

namespace velmora {

DESCRIBE(OverlapIcon1) {}

void OverlapIcon1::construct()
{
    Super::construct();
    setOutlineThickness(1);
}

void OverlapIcon1::draw()
{
    // At height 42 the edge is 4, the font size 25 and the mark's top 8.
    const double edge = round(0.1 * drawHeight());
    const Bag sign{{"drawWidth", drawWidth()}, {"drawHeight", drawHeight()}, {"outlineThickness", edge}};
    const Bag mark{{"height", 0.8 * drawHeight()},
                   {"textFormatInit", {{"bold", true}, {"size", std::floor(0.6 * drawHeight())}}},
                   {"text", "!"}};

    // Both children are made together, so the triangle's presence stands for the text field's too.
    if (triangle_) {
        triangle_->setProps(sign);
        exclamationTextField_->setProps(mark);
    } else {
        triangle_ = DisplayObject1::create<Triangle1>(this,
                                                      sign.with({{"triangleDirection", ShapeDirection::Up},
                                                                 {"outlineColour", kyColour::RED},
                                                                 {"fillColour", kyColour::WHITE}}),
                                                      true, Align::Centre, VAlign::Bottom);
        exclamationTextField_ =
            DisplayObject1::create<TextField1>(triangle_, mark.with({{"selectable", false}, {"autoSize", "center"}}));
    }
    // The width depends on the text and font size just applied, so it has to be read after them.
    exclamationTextField_->setX((drawWidth() - exclamationTextField_->width()) / 2);
    exclamationTextField_->setY(2 * edge);
    exclamationTextField_->setMouseEnabled(false);
}

} // namespace velmora
