#pragma once

#include "apps/appKit/dialogs/App_WarningDialog.h"

namespace velmora {

/// Asks before a document replaces unsaved work. Its two functions proceed and cancel; every way of backing out brings
/// the busy indicator down.
class App_OpenFileWarningDialog : public App_WarningDialog {
    REFLECTED(App_OpenFileWarningDialog, App_WarningDialog)

public:
    /// It is the hand-over's own question, which the next document takes over.
    bool holdsBackDocuments() const override { return false; }
    void construct() override;
    void draw() override;

protected:
    void makeTitle() override;
    void makeMessage() override;
    void clickHandler(MouseEvent& click) override;
    void onClicked(MouseEvent& event) override;
    void dispatchDialogEvent(bool isVisible, DialogReason reason) override;

private:
    void hideBusyIndicator();
};

} // namespace velmora
