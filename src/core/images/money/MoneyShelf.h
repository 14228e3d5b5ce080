/*
 * Keeps the list of values, the label settings and the currencies made from them. A subclass's
 * draw calls `clearCurrencies` and then `addCurrencyReference` for each position it fills; this
 * merges the shared settings into the bag, has `makeCurrency` build the object and, for a cloning
 * shelf, attaches a cloner. Later label changes run over the stored references through
 * `forEachLabel`. Cloner events come back to the shelf, which dispatches them as its own and
 * refits the copy's label.
 */
#pragma once

#include "core/display/StyledSprite.h"
#include "core/images/money/AcceptedNumbers.h"
#include "core/images/money/LabelledMoney.h"

namespace velmora {

/// What the money displays of both libraries share: a list of values, each shown as a labelled currency that may be
/// an endless source of copies. The display dispatches its cloners' drag, landing and end events, of class `Cloned`.
template <class Base, class Cloned>
class MoneyShelf : public Base {
public:
    bool isInfiniteCloner() const { return isInfiniteCloner_; }
    void setIsInfiniteCloner(bool cloner) { isInfiniteCloner_ = cloner; }
    void setCloneTarget(const Ref<DisplayObjectContainer>& target) { cloneTarget_ = target; }
    void setCloneDraggingTarget(const Ref<DisplayObjectContainer>& target) { cloneDraggingTarget_ = target; }
    int billWidth() const { return billWidth_; }
    void setBillWidth(int width) { acceptPositive("billWidth", billWidth_, width); }
    const std::vector<int>& currencyValuesToDisplay() const { return currencyValuesToDisplay_; }
    void setCurrencyValuesToDisplay(const std::vector<int>& values) { currencyValuesToDisplay_ = values; }
    /// These two govern the next draw; `showLabels` and `updateLabelType` change what shows too.
    bool showCurrencyLabels() const { return showCurrencyLabels_; }
    void setShowCurrencyLabels(bool show) { showCurrencyLabels_ = show; }
    CurrencyLabelType currencyLabelType() const { return currencyLabelType_; }
    void setCurrencyLabelType(CurrencyLabelType type) { currencyLabelType_ = type; }

    /// Each at its value's position in `currencyValuesToDisplay`; empty where none was made.
    const std::vector<Ref<StyledSprite>>& currencyReferenceArray() const { return currencyReferenceArray_; }

    virtual void displayValues(const std::vector<int>&) { trace("displayValues is left to subclasses"); }

    void showLabels(bool show)
    {
        // Stored as well as applied, so that currencies made by the next draw agree with those
        // that show now.
        showCurrencyLabels_ = show;
        forEachLabel([show](LabelledMoney& money) { money.setShowCurrencyLabel(show); });
    }

    void updateLabelType(CurrencyLabelType type)
    {
        currencyLabelType_ = type;
        forEachLabel([type](LabelledMoney& money) { money.setCurrencyLabelType(type); });
    }

    void adjustLabels()
    {
        forEachLabel([](LabelledMoney& money) { money.adjustLabel(); });
    }

    /// Makes the currency of the value at that position in the parent; false when the list is shorter.
    bool addCurrencyReference(std::size_t position, const Ref<DisplayObjectContainer>& parent, const Bag& bag = {},
                              Align align = Align::None, VAlign vAlign = VAlign::None)
    {
        // A position past the end makes nothing and leaves the references as they were.
        if (position >= currencyValuesToDisplay_.size())
            return false;
        const Bag described = bag.with({{"valueInCents", currencyValuesToDisplay_[position]},
                                        {"billWidth", billWidth_},
                                        {"showCurrencyLabel", showCurrencyLabels_},
                                        {"currencyLabelType", currencyLabelType_},
                                        {"buttonMode", true}});
        const Ref<StyledSprite> currency = makeCurrency(parent, described, align, vAlign);
        // Grows and never shrinks, so positions may be filled in whatever order: filling position
        // 2 first gives a size of 3 with 0 and 1 empty. Values skipped at the end of the list
        // leave the array shorter than the list.
        currencyReferenceArray_.resize(std::max(currencyReferenceArray_.size(), position + 1));
        currencyReferenceArray_[position] = currency;
        // Read as the currency is made; changing the flag later neither adds nor removes a cloner
        // on existing currencies.
        if (isInfiniteCloner_)
            offerCopiesOf(currency);
        return true;
    }

    void clearCurrencies()
    {
        // The member is emptied before the first removal, so code that runs during a removal finds
        // no half-cleared list.
        for (const Ref<StyledSprite>& currency : std::exchange(currencyReferenceArray_, {})) {
            if (currency)
                currency->removeFromParent();
        }
    }

protected:
    /// The result is `LabelledMoney`.
    virtual Ref<StyledSprite> makeCurrency(const Ref<DisplayObjectContainer>& parent, const Bag& bag, Align align,
                                           VAlign vAlign) = 0;
    // The result must dispatch the drag, landing and end events of `Cloned`, as `offerCopiesOf`
    // listens for them.
    virtual Ref<EventDispatcher> makeCloner(const Bag& bag) = 0;
    /// Lays a turned copy across as its drag begins.
    virtual void straighten(DisplayObject& copy) { copy.setRotation(0); }

    // The shelf does not add it to itself; the subclass does so in its draw.
    const Ref<Sprite>& container() const { return container_; }

    // `work` must not add or clear currencies, since that would invalidate the loop over the
    // array.
    template <class Work>
    void forEachLabel(Work work)
    {
        for (const Ref<StyledSprite>& currency : currencyReferenceArray_) {
            if (const Ref<LabelledMoney> money = as<LabelledMoney>(currency))
                work(*money);
        }
    }

    // Called from the subclass's own description. The fields are written directly, while
    // `billWidth` goes through its setter and so through `acceptPositive`.
    template <class Info>
    static void describeShelf(Info& info)
    {
        info.field("isInfiniteCloner", &MoneyShelf::isInfiniteCloner_);
        info.field("showCurrencyLabels", &MoneyShelf::showCurrencyLabels_);
        info.field("currencyLabelType", &MoneyShelf::currencyLabelType_);
        info.field("cloneTarget", &MoneyShelf::cloneTarget_);
        info.field("cloneDraggingTarget", &MoneyShelf::cloneDraggingTarget_);
        info.field("currencyValuesToDisplay", &MoneyShelf::currencyValuesToDisplay_);
        info.property("billWidth", &MoneyShelf::billWidth, &MoneyShelf::setBillWidth);
    }

private:
    // The targets are handed over here, so they need to be set before the currencies are made; a
    // later `setCloneTarget` does not replace what an existing cloner was given.
    void offerCopiesOf(const Ref<StyledSprite>& currency)
    {
        const Ref<EventDispatcher> cloner = makeCloner({{"cloner", currency},
                                                        {"makeCloneDraggable", true},
                                                        {"cloneTarget", cloneTarget_},
                                                        {"cloneDraggingTarget", cloneDraggingTarget_},
                                                        {"adjustScales", true},
                                                        {"lockCentre", true}});
        cloner->addEventListener(Cloned::CLONE_DRAG, this, &MoneyShelf::handleDragStart);
        cloner->addEventListener(Cloned::CLONE_LANDING, this, &MoneyShelf::passOn);
        cloner->addEventListener(Cloned::CLONE_END, this, &MoneyShelf::passOn);
    }

    void handleDragStart(const Cloned& event)
    {
        // Straightened before the event is passed on, so listeners meet the copy already lying
        // across. A note that the cash drawer placed at 90 degrees is dragged at 0.
        if (event.clonedObject->rotation() != 0)
            straighten(*event.clonedObject);
        passOn(event);
    }

    void passOn(const Cloned& event)
    {
        // Dispatched before the label is laid out, so that the label is fitted to the copy as the
        // listeners leave it.
        event.cloneEvent({}, true, this);
        if (const Ref<LabelledMoney> copy = as<LabelledMoney>(event.clonedObject))
            copy->adjustLabel();
    }

    bool isInfiniteCloner_ = false;
    bool showCurrencyLabels_ = true;
    CurrencyLabelType currencyLabelType_ = CurrencyLabelType::Mixed;
    // Weak, so the shelf does not keep either target alive.
    Weak<DisplayObjectContainer> cloneTarget_;
    Weak<DisplayObjectContainer> cloneDraggingTarget_;
    int billWidth_ = 100;
    // In cents, as each entry is passed on as `valueInCents`: 25 is a quarter of the whole unit
    // and 10000 is a hundred units.
    std::vector<int> currencyValuesToDisplay_ = {1, 5, 10, 25, 100, 200, 500, 1000, 2000, 5000, 10000};
    std::vector<Ref<StyledSprite>> currencyReferenceArray_;
    Ref<Sprite> container_ = make<Sprite>();
};

} // namespace velmora
