// The output thread: a pull-mode audio sink reading the mixer through a small device, or a
// timer that renders as many frames as real time asks for and throws them away.
#include "match/sound/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int Frame_Bytes = Mixer_Channels * static_cast<int>(sizeof(int16_t));

// The mixer as an endless stream for the audio sink to read.
class Mixer_Device : public QIODevice {
 public:
  explicit Mixer_Device(Sound_Mixer &mixer) : mixer_(mixer) {}
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override {
    return QIODevice::bytesAvailable() + Mixer_Rate * Frame_Bytes;
  }

 protected:
  qint64 readData(char *data, qint64 size) override {
    const int frames = static_cast<int>(std::min<qint64>(size / Frame_Bytes, Mixer_Rate));
    if (frames == 0) return 0;
    // The sink's buffer need not be aligned for 16-bit samples.
    buffer_.resize(static_cast<size_t>(frames) * Mixer_Channels);
    mixer_.Render(buffer_.data(), frames);
    std::memcpy(data, buffer_.data(), static_cast<size_t>(frames) * Frame_Bytes);
    return static_cast<qint64>(frames) * Frame_Bytes;
  }
  qint64 writeData(const char *, qint64) override { return -1; }

 private:
  Sound_Mixer &mixer_;
  std::vector<int16_t> buffer_;
};

QAudioFormat Mixer_Format() {
  QAudioFormat format;
  format.setSampleRate(Mixer_Rate);
  format.setChannelCount(Mixer_Channels);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

}  // namespace

class Sound_Output::Output_Thread : public QThread {
 public:
  Output_Thread(Sound_Mixer &mixer, QAudioDevice device)
      : mixer_(mixer), device_(std::move(device)) {}

 protected:
  void run() override {
    Mixer_Device stream(mixer_);
    stream.open(QIODevice::ReadOnly);
    std::unique_ptr<QAudioSink> sink;
    QTimer null_timer;
    null_timer.setTimerType(Qt::PreciseTimer);
    QElapsedTimer clock;
    int64_t consumed = 0;
    std::vector<int16_t> scratch(2048 * Mixer_Channels);
    bool on_device = false;

    QObject::connect(&null_timer, &QTimer::timeout, [&] {
      const int64_t due = clock.nsecsElapsed() * Mixer_Rate / 1000000000;
      // After a long stall the missed time is skipped rather than rushed through.
      consumed = std::max(consumed, due - Mixer_Rate / 2);
      while (consumed < due) {
        const int frames = static_cast<int>(std::min<int64_t>(due - consumed, 2048));
        mixer_.Render(scratch.data(), frames);
        consumed += frames;
      }
    });
    auto into_nothing = [&] {
      if (sink) sink->stop();
      sink.reset();
      on_device = false;
      clock.start();
      consumed = 0;
      null_timer.start(10);
    };

    if (!device_.isNull() && device_.isFormatSupported(Mixer_Format())) {
      sink = std::make_unique<QAudioSink>(device_, Mixer_Format());
      // A tenth of a second: short enough that a beep follows the click that asked for it.
      sink->setBufferSize(Mixer_Rate * Frame_Bytes / 10);
      QObject::connect(sink.get(), &QAudioSink::stateChanged, &null_timer, [&](QAudio::State) {
        if (sink && sink->error() != QAudio::NoError && !null_timer.isActive()) {
          QTimer::singleShot(0, &null_timer, into_nothing);
        }
      });
      sink->start(&stream);
      on_device = sink->error() == QAudio::NoError;
    }
    if (!on_device) into_nothing();

    exec();

    if (sink) sink->stop();
  }

 private:
  Sound_Mixer &mixer_;
  QAudioDevice device_;
};

Sound_Output::Sound_Output(Sound_Mixer &mixer)
    // The device list is asked for here: the media back end belongs to the main thread.
    : thread_(std::make_unique<Output_Thread>(mixer, QMediaDevices::defaultAudioOutput())) {
  thread_->start();
}

Sound_Output::~Sound_Output() {
  thread_->quit();
  thread_->wait();
}
