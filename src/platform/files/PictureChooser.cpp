#include "platform/files/PictureChooser.h"

#include "platform/files/Folders.h"
#include "platform/system/qt/QtApplication.h"
#include "platform/time/Scheduler.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWindow>

namespace velmora {
namespace {

QString startFolder()
{
    const File& pictures = Folders::current().pictures;
    return pictures.isDirectory() ? QString::fromStdString(pictures.nativePath()) : QDir::homePath();
}

/// Qt's form of a filter: "Images (*.jpg *.png)".
QString nameFilter(const FileFilter& filter)
{
    QStringList patterns;
    for (const std::string& pattern : filter.patterns())
        patterns += QString::fromStdString(pattern);
    const QString title = QString::fromStdString(filter.description).section('(', 0, 0).trimmed();
    return title + " (" + patterns.join(' ') + ")";
}

/// Chooses a picture in the desktop's own file dialog.
class SystemPictureChooser : public PictureChooser {
public:
    bool open(Request request) override
    {
        if (dialog_ && dialog_->isVisible())
            return false;
        speak(request.language);
        dialog_ = std::make_unique<QFileDialog>(nullptr, QString(), startFolder(), nameFilter(request.filter));
        dialog_->setFileMode(request.several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        QObject::connect(dialog_.get(), &QDialog::finished, [this, onAnswer = request.onAnswer](int result) {
            hideCompletions();
            const auto files = result == QDialog::Accepted ? chosenFiles() : std::vector<File>();
            delayedCall(0ms, wholeRun(), [onAnswer, files] { onAnswer(files); });
        });
        showOverActiveWindow();
        return true;
    }

private:
    /// Qt's own texts in that language, from its translations; English where they are not installed.
    void speak(const std::string& language)
    {
        QApplication::removeTranslator(&translator_);
        const QLocale locale(QString::fromStdString(language));
        if (translator_.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&translator_);
    }

    void showOverActiveWindow()
    {
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->winId(); // Makes the window handle.
        dialog_->windowHandle()->setTransientParent(QApplication::focusWindow());
        dialog_->show();
    }

    /// A path typed and confirmed with Enter leaves the list of completions open over the window, where it would
    /// take the next click.
    void hideCompletions() const
    {
        for (const QCompleter* completer : dialog_->findChildren<QCompleter*>()) {
            if (completer->popup())
                completer->popup()->hide();
        }
    }

    std::vector<File> chosenFiles() const
    {
        std::vector<File> files;
        for (const QString& path : dialog_->selectedFiles())
            files.emplace_back(path.toStdString());
        return files;
    }

    QTranslator translator_;
    std::unique_ptr<QFileDialog> dialog_;
};

} // namespace

std::shared_ptr<PictureChooser> PictureChooser::standard()
{
    ensureQtApplication();
    return std::make_shared<SystemPictureChooser>();
}

} // namespace velmora
