#pragma once

#include "apps/appKit/panels/App_StatusArea.h"

namespace velmora {

class App_SettingsDialog;
class Halvex;

/// The busy indicator of a counting tool. Every slow operation of the framework and the tools goes through
/// `showSelectively`, which runs it at once on a small workspace and behind the indicator on a large one.
class Halvex_StatusArea : public App_StatusArea {
    REFLECTED(Halvex_StatusArea, App_StatusArea)

public:
    Ref<Halvex> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Halvex>& root) { toolTarget_ = root; }

    /// A threshold that is not a number stands for the root's `thresholdForWait`. The operation ends by calling
    /// `hide`, which does nothing when it ran at once.
    void showSelectively(Callback<> operation, double threshold = NaN) override;
    /// Hides the indicator when it shows.
    void hideSelectively();

protected:
    /// Also brings a dimmed settings dialog back to full opacity.
    void hideEnterFrameHandler() override;

private:
    /// The settings dialog of the framework's button bar, once made.
    Ref<App_SettingsDialog> settingsDialog() const;
    void dimSettingsDialog();

    Weak<Halvex> toolTarget_;
};

} // namespace velmora
