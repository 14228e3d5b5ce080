/*
 * Wraps one cash drawer, made at the first draw and kept from then on. Until it exists, language
 * and bill width live in this class's own fields; afterwards the getters ask the drawer and the
 * setters write to both. Later draws hand the present clone targets to the drawer before redrawing
 * it. The drawer's clone events are sent out again from here, so listeners need not know the
 * drawer.
 */
#include "apps/tools/corvano/drawer/Corvano_Display.h"

#include "apps/tools/corvano/drawer/Corvano_CashDrawer.h"
#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/workspace/Corvano_CurrencyLabelled.h"
#include "core/display/shapes/Rectangle1.h"
#include "core/events/CloneEvent.h"

namespace velmora {

DESCRIBE(Corvano_Display)
{
    info.property("languageQuickSet", &Corvano_Display::languageQuickSet, &Corvano_Display::setLanguageQuickSet);
    info.property("billWidth", &Corvano_Display::billWidth, &Corvano_Display::setBillWidth);
    info.property("currencyValuesToDisplay", &Corvano_Display::currencyValuesToDisplay,
                  &Corvano_Display::setCurrencyValuesToDisplay);
}

LanguageQuickSet Corvano_Display::languageQuickSet() const
{
    return cashDrawer_ ? cashDrawer_->languageQuickSet() : languageQuickSet_;
}

void Corvano_Display::setLanguageQuickSet(LanguageQuickSet code)
{
    languageQuickSet_ = code;
    if (cashDrawer_)
        cashDrawer_->setLanguageQuickSet(code);
}

double Corvano_Display::billWidth() const
{
    return cashDrawer_ ? cashDrawer_->billWidth() : billWidth_;
}

void Corvano_Display::setBillWidth(double width)
{
    billWidth_ = width;
    // The drawer gets a whole number, so billWidth() may then answer another value than the one
    // set.
    if (cashDrawer_)
        cashDrawer_->setBillWidth(toInt(width));
}

std::vector<int> Corvano_Display::currencyValuesToDisplay() const
{
    return cashDrawer_ ? cashDrawer_->currencyValuesToDisplay() : std::vector<int>{};
}

void Corvano_Display::setCurrencyValuesToDisplay(const std::vector<int>& values)
{
    // Nothing is kept here: without a drawer the values are dropped.
    if (cashDrawer_)
        cashDrawer_->setCurrencyValuesToDisplay(values);
}

void Corvano_Display::draw()
{
    if (!cloneDraggingTarget())
        setCloneDraggingTarget(toolTarget());
    if (!cashDrawer_) {
        // The bill width is not handed over here, because the drawer reads it from the currency
        // settings through toolTarget when it draws.
        cashDrawer_ = DisplayObject1::create<Corvano_CashDrawer>(this, {{"isInfiniteCloner", true},
                                                                        {"cloneDraggingTarget", cloneDraggingTarget()},
                                                                        {"cloneTarget", cloneTarget()},
                                                                        {"toolTarget", as<Corvano>(toolTarget())},
                                                                        {"languageQuickSet", languageQuickSet_}});
    } else {
        cashDrawer_->setCloneTarget(cloneTarget());
        cashDrawer_->setCloneDraggingTarget(cloneDraggingTarget());
        cashDrawer_->draw();
    }
    cashDrawer_->addEventListener(CloneEvent::CLONE_DRAG, this, &Corvano_Display::reDispatchCurrency);
    cashDrawer_->addEventListener(CloneEvent::CLONE_LANDING, this, &Corvano_Display::reDispatchCurrency);
    cashDrawer_->addEventListener(CloneEvent::CLONE_END, this, &Corvano_Display::reDispatchCurrency);

    if (!backgroundRectangle()) {
        setBackgroundRectangle(
            DisplayObject1::create<Rectangle1>(this, {{"solidFillAlpha", 0}, {"outlineAlpha", 0}}, false));
    } else {
        // The size is read after the drawer has been redrawn above, so it is the present one.
        backgroundRectangle()->setDrawWidth(cashDrawer_->drawWidth());
        backgroundRectangle()->setDrawHeight(cashDrawer_->drawHeight());
        backgroundRectangle()->draw();
    }
    // Added last, so that the drawer lies above the rectangle, which is created after it.
    addChild(cashDrawer_);
}

void Corvano_Display::reDispatchCurrency(CloneEvent& event)
{
    reDispatch(event);
    // Done after the event has gone out, so that the label fits whatever the handlers did to the
    // copy.
    if (const auto copy = as<Corvano_CurrencyLabelled>(event.clonedObject))
        copy->adjustLabel();
}

void Corvano_Display::showLabels(bool show)
{
    if (cashDrawer_)
        cashDrawer_->showLabels(show);
}

void Corvano_Display::updateLabelType(CurrencyLabelType type)
{
    if (cashDrawer_)
        cashDrawer_->updateLabelType(type);
}

void Corvano_Display::updateLanguageQuickSet(LanguageQuickSet code)
{
    // Leaves languageQuickSet_ alone; Corvano_SelectionPanel pairs this call with
    // setLanguageQuickSet for that reason.
    if (cashDrawer_)
        cashDrawer_->updateLanguageQuickSet(code);
}

} // namespace velmora
