#pragma once

#include "core/ui/values/BoundedValue1.h"

namespace velmora {

class Halvex;
class Halvex_SizingPanel;

/// The zoom factor of a counting tool's elements, within the bounds that the window allows. A change of its value
/// redraws the drawer, the workspace and the selection at the new size.
class Halvex_ZoomFactorValue : public BoundedValue1 {
    REFLECTED(Halvex_ZoomFactorValue, BoundedValue1)

public:
    Ref<Halvex> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Halvex>& root) { toolTarget_ = root; }
    Ref<Halvex_SizingPanel> sizingPanel() const { return sizingPanel_; }
    /// Links the panel whose buttons follow the bounds; a panel that knows its root renews the bounds at once.
    void setSizingPanel(const Ref<Halvex_SizingPanel>& panel);

    void setValue(double value) override;
    void setMinValue(double minValue) override;
    void setMaxValue(double maxValue) override;

    /// Renews the bounds from the window and derives the step size, aligning the bounds on the value.
    virtual void setMaxMinFromTool(const Ref<Halvex>& root);

private:
    void updateSizingPanel() const;
    void relaySize(double oldValue) const;

    Weak<Halvex> toolTarget_;
    Weak<Halvex_SizingPanel> sizingPanel_;
};

} // namespace velmora
