/*
 * Looks through the application's top-level widgets for a visible file dialog, then copies its
 * texts or rejects it. No pointer to the dialog is kept, so both operations search afresh.
 */
#include "platform/testing/ShownFileDialog.h"

#include <QApplication>
#include <QFileDialog>

namespace velmora {
namespace {

QFileDialog* shownDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Top-level widgets include hidden ones, so a dialog that was closed but not deleted must
        // be passed over.
        if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

std::optional<ShownFileDialog> ShownFileDialog::find()
{
    const QFileDialog* const dialog = shownDialog();
    if (!dialog)
        return std::nullopt;
    const auto label = [dialog](QFileDialog::DialogLabel which) { return dialog->labelText(which).toStdString(); };
    // These are copies, which stay valid after the dialog has gone.
    return ShownFileDialog{.title = dialog->windowTitle().toStdString(),
                           .lookIn = label(QFileDialog::LookIn),
                           .fileName = label(QFileDialog::FileName),
                           .fileType = label(QFileDialog::FileType),
                           .accept = label(QFileDialog::Accept),
                           .reject = label(QFileDialog::Reject)};
}

void ShownFileDialog::cancel()
{
    if (QFileDialog* const dialog = shownDialog())
        dialog->reject();
}

} // namespace velmora
