#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"

#include "core/events/CheckBoxEvent.h"
#include "core/text/TextFieldFitted1.h"
#include "core/text/TextFormat1.h"

namespace velmora {

DESCRIBE(Halvex_CountDialog) {}

void Halvex_CountDialog::construct()
{
    Super::construct();
    setDrawWidth(DESIGN_WIDTH);
    setDrawHeight(DESIGN_HEIGHT);
}

void Halvex_CountDialog::draw()
{
    Super::draw();
}

void Halvex_CountDialog::show()
{
    Super::show();
}

void Halvex_CountDialog::createCount(bool, bool) {}
void Halvex_CountDialog::reactToZeroAmountsChange(CheckBoxEvent&) {}
void Halvex_CountDialog::buildContentArea() {}

void Halvex_CountDialog::createCountFields(const Ref<DisplayObjectContainer>&, bool, bool)
{
    warn("the tool's count dialog adds its rows");
}

void Halvex_CountDialog::dialogAreaHandler(DialogEvent&) {}

Ref<TextFieldFitted1> Halvex_CountDialog::addCell(double, double, const std::string&, const Ref<TextFormat1>&,
                                                  const Bag&)
{
    return nullptr;
}

void Halvex_CountDialog::addHeader() {}
void Halvex_CountDialog::addZeroAmountsCheckBox() {}

} // namespace velmora
