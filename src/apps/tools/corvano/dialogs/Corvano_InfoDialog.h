#pragma once

#include "apps/appKit/dialogs/App_InfoDialog.h"

namespace velmora {

class Corvano;
class TextField1;

/// The information dialog of the currency tool: the video, help and feedback links, the makers' notices and whose
/// drawings the money is, laid out for the present language.
class Corvano_InfoDialog : public App_InfoDialog {
    REFLECTED(Corvano_InfoDialog, App_InfoDialog)

public:
    void draw() override;

    Ref<Corvano> toolTarget() const { return toolTarget_; }
    void setToolTarget(const Ref<Corvano>& root) { toolTarget_ = root; }
    double linkWidth() const { return linkWidth_; }
    const Ref<TextField1>& permissionText() const { return permissionText_; }

private:
    void addPermissionSection();

    Weak<Corvano> toolTarget_;
    double linkWidth_ = LINK_WIDTH;
    Ref<TextField1> permissionText_;
};

} // namespace velmora
