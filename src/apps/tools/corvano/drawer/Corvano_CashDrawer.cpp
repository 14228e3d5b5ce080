/*
 * Ties the money drawer to the currency tool: the base draws the drawer and asks makeCurrency for
 * its elements, which get the root and the drawer's language.
 */
#include "apps/tools/corvano/drawer/Corvano_CashDrawer.h"

#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"
#include "apps/tools/corvano/workspace/Corvano_CurrencyLabelled.h"

namespace velmora {

DESCRIBE(Corvano_CashDrawer)
{
    info.property("toolTarget", &Corvano_CashDrawer::toolTarget, &Corvano_CashDrawer::setToolTarget);
}

void Corvano_CashDrawer::draw()
{
    // Set before the base draws, so that the new width counts in this draw; without root or
    // settings the last width stays.
    if (const Ref<Corvano> root = toolTarget_; root && root->currencySettings())
        setBillWidth(toInt(root->currencySettings()->billWidth()));
    Super::draw();
}

Ref<StyledSprite> Corvano_CashDrawer::makeCurrency(const Ref<DisplayObjectContainer>& parent, const Bag& bag,
                                                   Align align, VAlign vAlign)
{
    const Ref<Corvano> root = toolTarget_;
    Bag described = bag.with({{"languageQuickSet", languageQuickSet()}});
    if (root)
        described.set("toolTarget", root);
    return DisplayObject1::create<Corvano_CurrencyLabelled>(parent, described, true, align, vAlign);
}

void Corvano_CashDrawer::straighten(DisplayObject& copy)
{
    // The rotation is reset first, so that the pointer offsets below are read from the unrotated
    // copy.
    copy.setRotation(0);
    // The copy was centred on the pointer: its left edge goes to the pointer, its top a little above it.
    copy.setX(copy.x() + copy.mouseX());
    copy.setY(copy.y() + copy.mouseY() / 2);
}

} // namespace velmora
