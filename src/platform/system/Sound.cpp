#include "platform/system/Sound.h"

#include "platform/codec/Wave.h"
#include "platform/system/Assets.h"
#include "platform/system/qt/QtApplication.h"

#include <QApplication>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>

namespace velmora {
namespace {

using namespace std::chrono_literals;

/// Time for the device to wake and to play out what it has buffered.
constexpr auto PLAY_OUT_TIME = 1500ms;

/// Qt complains on the terminal when there is no sound server, which is no fault here.
QAudioDevice findOutputQuietly()
{
    const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(previous);
    return device;
}

QAudioFormat formatOf(const Wave& wave)
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(wave.channels);
    format.setSampleRate(wave.sampleRate);
    return format;
}

/// Opens a stream for each sound and closes it afterwards, since an open one keeps waking the process.
class SystemSpeaker : public Speaker {
public:
    void play(const std::string& soundName) override
    {
        const auto wave = Wave::parse(Assets::bytes("sounds/" + soundName + ".wav"));
        if (!wave)
            return;
        QApplication& application = ensureQtApplication();
        const QAudioDevice device = findOutputQuietly();
        if (device.isNull())
            return;

        auto* sink = new QAudioSink(device, formatOf(*wave), &application);
        auto* source = new QBuffer(sink);
        source->setData(reinterpret_cast<const char*>(wave->samples.data()), static_cast<int>(wave->samples.size()));
        source->open(QIODevice::ReadOnly);
        sink->start(source);

        const std::chrono::microseconds length(sink->format().durationForBytes(static_cast<int>(source->size())));
        QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(length) + PLAY_OUT_TIME, sink, [sink] {
            sink->stop();
            sink->deleteLater();
        });
    }
};

} // namespace

std::shared_ptr<Speaker> Speaker::standard()
{
    return std::make_shared<SystemSpeaker>();
}

} // namespace velmora
