#pragma once

#include "apps/tools/halvex/panels/Halvex_ButtonBarPanel.h"
#include "platform/time/Timer.h"

namespace velmora {

/// The tile tool's button bar: its gear makes the tabbed tile settings dialog, and a confirmed reset brings back the
/// opening dialog.
class Pavito_ButtonBarPanel : public Halvex_ButtonBarPanel {
    REFLECTED(Pavito_ButtonBarPanel, Halvex_ButtonBarPanel)

public:
    void construct() override;
    void resetConfirmed() override;

protected:
    Ref<App_SettingsDialog> addAppSettingsDialog() override;

private:
    void putChangeSelectedBack();

    Ref<Timer> delayTimer_;
    double oldX_ = NaN;
    double oldY_ = NaN;
};

} // namespace velmora
