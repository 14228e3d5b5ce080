/*
 * Takes the program from its command line to its exit status. `Application::run` first tries to
 * hand a document to a running instance; failing that, it sets up Qt, prepares the fonts on a
 * second thread and has `runWindow` build the stage, its window and their helpers. The caller's
 * `start` receives the stage through the window's `open`, and `quit` ends the event loop.
 */
#include "platform/window/Application.h"

#include "platform/display/Stage.h"
#include "platform/system/Assets.h"
#include "platform/system/SingleInstance.h"
#include "platform/system/qt/QtApplication.h"
#include "platform/text/qt/Fonts.h"
#include "platform/window/CommandLine.h"
#include "platform/window/NativeApplication.h"
#include "platform/window/NativeWindow.h"
#include "platform/window/qt/SchedulerPump.h"
#include "platform/window/qt/SessionEndSignals.h"
#include "platform/window/qt/StageWindow.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <thread>

namespace velmora {

namespace {

QIcon iconOf(const std::string& asset)
{
    const auto bytes = Assets::bytes(asset);
    QPixmap picture;
    picture.loadFromData(bytes.data(), static_cast<uint>(bytes.size()));
    // Data that cannot be read as a picture leaves the pixmap null, which gives an empty icon.
    return picture;
}

int runWindow(const CommandLine& line, const ApplicationOptions& options,
              const std::function<void(const Ref<Stage>&)>& start)
{
    const auto application = NativeApplication::instance();
    application->setStartParameters(line.startParameters);

    const auto stage = make<Stage>(options.width, options.height);
    StageWindow window(stage);
    const Ref<NativeWindow> nativeWindow = stage->nativeWindow();
    nativeWindow->setCloser(&Application::quit);
    const SessionEndSignals sessionEnd([nativeWindow] { nativeWindow->requestClose(CloseCause::sessionEnd); });
    // Declared after `window`, which its callback refers to, so it is destroyed first. The same
    // holds for `instance`.
    const SchedulerPump pump([&window] { window.catchUp(); });
    std::optional<SingleInstance> instance;
    if (!options.instanceName.empty()) {
        const auto takeOver = [&window](const std::string& document) {
            window.requestActivate();
            NativeApplication::instance()->invoke({document});
        };
        instance.emplace(options.instanceName, Callback<const std::string&>(application, takeOver));
    }

    window.setTitle(QString::fromStdString(options.title));
    if (!options.iconAsset.empty())
        window.setIcon(iconOf(options.iconAsset));
    // `start` comes before `invoke`, so the documents reach a program that is already set up.
    window.open(options.maximized, [&] {
        start(stage);
        application->invoke(line.documents);
    });
    return QApplication::exec();
}

} // namespace

int Application::run(int argc, char** argv, const ApplicationOptions& options,
                     const std::function<void(const Ref<Stage>&)>& start)
{
    // Skips the program's name; the minimum keeps the range valid when `argc` is 0.
    const CommandLine line = CommandLine::parse({argv + std::min(argc, 1), argv + argc});
    // Done before Qt and the fonts are set up, as a successful handover needs neither.
    if (!options.instanceName.empty() && !line.documents.empty() &&
        SingleInstance::passToRunningProgram(options.instanceName, line.documents.front()))
        return 0;

    ensureQtApplication(QtPlatform::Desktop);
    int status = 0;
    {
        // The fonts are made ready while the window opens; the root's first text waits for them only if it comes
        // sooner.
        const std::jthread fonts(preparePackagedFonts);
        status = runWindow(line, options, start);
    }
    // Leaving the block has joined the font thread, so it cannot run on past the end of the run.
    endRun();
    return status;
}

void Application::quit()
{
    // Makes `exec` in `runWindow` return 0, which becomes the exit status.
    QCoreApplication::exit(0);
}

} // namespace velmora
