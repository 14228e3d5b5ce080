#pragma once

#include "apps/appKit/panels/App_AnnotationButtonPanel.h"

namespace velmora {

/// The pencil button of a counting tool, with the picture button beside it.
class Halvex_AnnotationButtonPanel : public App_AnnotationButtonPanel {
    REFLECTED(Halvex_AnnotationButtonPanel, App_AnnotationButtonPanel)

public:
    void construct() override;
};

} // namespace velmora
