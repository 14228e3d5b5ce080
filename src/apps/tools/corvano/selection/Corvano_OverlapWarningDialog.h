#pragma once

#include "apps/appKit/dialogs/App_WarningDialog.h"
#include "apps/tools/corvano/settings/OverlapRule.h"

namespace velmora {

class CurrencyOverlapIcon;
class TextField1;

/// Tells the user that the overlap rule could not be changed, or that it was relaxed to "all" and from which rule,
/// with a small picture of each rule. Each showing replaces what the last one put in.
class Corvano_OverlapWarningDialog : public App_WarningDialog {
    REFLECTED(Corvano_OverlapWarningDialog, App_WarningDialog)

public:
    static constexpr const char* REFUSAL =
        "The Overlap setting cannot be changed due to the positioning of the currencies in the workspace.\n\n"
        "Move or delete some currencies and try again.";
    static constexpr const char* RELAX_TOP =
        "Currencies were overlapping too much.\n\nThe Currency Overlap Allowed setting is being changed from";
    static constexpr const char* RELAX_MIDDLE = "to";
    static constexpr const char* RELAX_BOTTOM = "so that the currencies can be placed.";

    /// True: the refusal of a change; false: the relax from `oldValue` to "all".
    void showOverlapWarning(bool isOverlapChange, OverlapRule oldValue = OverlapRule::All);

    const Ref<TextField1>& topText() const { return topText_; }
    const Ref<CurrencyOverlapIcon>& firstIcon() const { return firstIcon_; }
    const Ref<TextField1>& middleText() const { return middleText_; }
    const Ref<CurrencyOverlapIcon>& secondIcon() const { return secondIcon_; }
    const Ref<TextField1>& bottomText() const { return bottomText_; }

private:
    void clearRelaxMessage();
    void showRelaxMessage(OverlapRule oldValue);
    Ref<TextField1> addText(const std::string& text, double y);
    Ref<CurrencyOverlapIcon> addIcon(OverlapRule rule, double y);

    Ref<TextField1> topText_;
    Ref<CurrencyOverlapIcon> firstIcon_;
    Ref<TextField1> middleText_;
    Ref<CurrencyOverlapIcon> secondIcon_;
    Ref<TextField1> bottomText_;
};

} // namespace velmora
