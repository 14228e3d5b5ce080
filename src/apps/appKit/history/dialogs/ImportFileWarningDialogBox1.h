#pragma once

#include "apps/appKit/dialogs/App_WarningDialog.h"

namespace velmora {

/// Explains what importing does to the present work. It shows itself when drawn, and its one function goes on with the
/// import.
class ImportFileWarningDialogBox1 : public App_WarningDialog {
    REFLECTED(ImportFileWarningDialogBox1, App_WarningDialog)

public:
    void construct() override;
    void draw() override;
    /// Shows the import warning, whatever the message.
    void showWarning(const std::string& message, bool closeOnClickOutside = true) override;
};

} // namespace velmora
