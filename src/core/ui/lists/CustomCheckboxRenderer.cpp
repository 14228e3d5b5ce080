/*
 * Adds a check box to the picture row and keeps its height and tick in step with the row. The box
 * is made in construct, which has to run before the other methods, as they use it without a check.
 */
#include "core/ui/lists/CustomCheckboxRenderer.h"

#include "platform/controls/CheckBox.h"
#include "platform/text/TextField.h"

namespace velmora {
namespace {

constexpr double CHECK_BOX_X = 5;
/// Sets the label lower than the middle, level with the check box.
constexpr double LABEL_DROP_DIVISOR = 1.5;

} // namespace

DESCRIBE(CustomCheckboxRenderer)
{
    info.property("checkBoxHorizontalAlignment", &CustomCheckboxRenderer::checkBoxHorizontalAlignment);
}

void CustomCheckboxRenderer::construct()
{
    Super::construct();
    theCheckBox_ = make<CheckBox>();
    theCheckBox_->setX(CHECK_BOX_X);
    theCheckBox_->setY((rowHeight() - theCheckBox_->height()) / 2);
    theCheckBox_->setHeight(rowHeight());
    addChild(theCheckBox_);
}

void CustomCheckboxRenderer::setRowHeight(double height)
{
    Super::setRowHeight(height);
    theCheckBox_->setHeight(height);
}

void CustomCheckboxRenderer::setSelected(bool selected)
{
    storeSelected(selected);
    theCheckBox_->setSelected(selected);
}

void CustomCheckboxRenderer::positionText()
{
    Super::positionText();
    // In a row 30 high with text 15 high, y is 15 / 1.5 = 10, where the middle would be 7.5.
    if (const Ref<TextField>& label = labelTextField())
        label->setY((rowHeight() - label->textHeight()) / LABEL_DROP_DIVISOR);
}

void CustomCheckboxRenderer::setLabelText(const std::string& text)
{
    // The row's own text field shows the text, so the box's label is kept empty.
    theCheckBox_->setLabel("");
    Super::setLabelText(text);
}

void CustomCheckboxRenderer::checkBoxVisibility(bool show)
{
    theCheckBox_->setVisible(show);
}

double CustomCheckboxRenderer::checkBoxHeight() const
{
    return theCheckBox_->height();
}

} // namespace velmora
