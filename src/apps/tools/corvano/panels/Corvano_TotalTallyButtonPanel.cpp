/*
 * Extends the shared language switch so that a visible deposit slip is counted anew, with or
 * without zero amounts as the settings say; a hidden or absent slip is left alone.
 */
#include "apps/tools/corvano/panels/Corvano_TotalTallyButtonPanel.h"

#include "apps/tools/corvano/root/Corvano.h"
#include "apps/tools/corvano/settings/Corvano_Settings.h"
#include "apps/tools/halvex/dialogs/Halvex_CountDialog.h"

namespace velmora {

DESCRIBE(Corvano_TotalTallyButtonPanel) {}

void Corvano_TotalTallyButtonPanel::switchLanguage()
{
    Halvex_TotalTallyButtonPanel::switchLanguage();
    const Ref<Halvex_CountDialog>& slip = countDialog();
    const auto root = as<Corvano>(toolTarget());
    if (slip && slip->visible() && root)
        slip->createCount(root->currencySettings()->showZeroAmounts());
}

} // namespace velmora
