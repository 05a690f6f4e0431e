/*
 * Keeps the sound card's buffer filled from the mixer on a thread of its own. The sink and timer
 * are made inside run, so they live on that thread and are destroyed there when its loop ends.
 * Speaker starts the thread and waits for its end on destruction, so the mixer must outlive the
 * Speaker.
 */
#include "platform/sound/Speaker.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include "platform/sound/Mixer.h"

namespace {

constexpr qint64 BufferMicroseconds = 80'000;
constexpr int RefillMilliseconds = 10;

class SoundThread : public QThread {
public:
    explicit SoundThread(Mixer& mixer) : _mixer(mixer) {}

private:
    void run() override {
        const QAudioDevice card = QMediaDevices::defaultAudioOutput();
        if (card.isNull()) return;

        QAudioFormat format;
        // The card's own rate is used; the mixer converts each wave to it.
        format.setSampleRate(card.preferredFormat().sampleRate());
        format.setChannelCount(Mixer::Channels);
        format.setSampleFormat(QAudioFormat::Int16);
        QAudioSink sink(card, format);
        sink.setBufferSize(format.bytesForDuration(BufferMicroseconds));
        QIODevice* stream = sink.start();
        if (!stream) return;

        QTimer timer;
        timer.callOnTimeout([&] { Refill(sink, *stream); });
        timer.start(RefillMilliseconds);
        exec();
    }

    void Refill(const QAudioSink& sink, QIODevice& stream) {
        // A stopped sink has deleted its stream.
        if (sink.state() == QAudio::StoppedState) return quit();
        const QAudioFormat format = sink.format();
        // Renders only what fits now: at 48,000 Hz, 10 ms of play frees 480 frames, or 1,920
        // bytes.
        const int frames = format.framesForBytes(static_cast<qint32>(sink.bytesFree()));
        if (frames <= 0) return;
        std::vector<int16_t> samples(static_cast<size_t>(frames) * Mixer::Channels);
        _mixer.Render(samples, format.sampleRate());
        stream.write(reinterpret_cast<const char*>(samples.data()), format.bytesForFrames(frames));
    }

    Mixer& _mixer;
};

}  // namespace

Speaker::Speaker(Mixer& mixer) : _thread(std::make_unique<SoundThread>(mixer)) { _thread->start(); }

Speaker::~Speaker() {
    _thread->quit();
    // Destroying a QThread that still runs would abort the program.
    _thread->wait();
}
