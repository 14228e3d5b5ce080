#pragma once

#include "apps/appKit/dialogs/App_InfoDialog.h"

namespace velmora {

class Pavito;

/// The tile tool's information dialog: its title and version, its support and feedback links, the rights notice,
/// the platforms and the family's other tools.
class Pavito_InfoDialog : public App_InfoDialog {
    REFLECTED(Pavito_InfoDialog, App_InfoDialog)

public:
    static constexpr double WIDTH = 440;
    static constexpr double HEIGHT = 385;

    void construct() override;
    void draw() override;

    Ref<Pavito> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Pavito>& root) { toolTarget_ = root; }

private:
    Weak<Pavito> toolTarget_;
};

} // namespace velmora
