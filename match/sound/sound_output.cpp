// The output thread: a pull-mode audio sink reading the mixer through a small device, and until
// the device plays (or when it fails) a consumer that renders the mix in real time into nothing.
#include "match/sound/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>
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

// Renders the mix as fast as real time asks for and throws it away, on a thread of its own, so
// that sounds end and the music's end is noticed while no device plays.
class Null_Consumer {
 public:
  explicit Null_Consumer(Sound_Mixer &mixer) : mixer_(mixer) {}
  ~Null_Consumer() { Stop(); }

  void Start() {
    if (worker_.joinable()) return;
    stop_ = false;
    worker_ = std::thread([this] { Consume(); });
  }
  void Stop() {
    if (!worker_.joinable()) return;
    stop_ = true;
    worker_.join();
  }

 private:
  void Consume() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    int64_t consumed = 0;
    std::vector<int16_t> scratch(2048 * Mixer_Channels);
    while (!stop_) {
      const int64_t due =
          std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count() *
          Mixer_Rate / 1000000000;
      // After a long stall the missed time is skipped rather than rushed through.
      consumed = std::max(consumed, due - Mixer_Rate / 2);
      while (consumed < due) {
        const int frames = static_cast<int>(std::min<int64_t>(due - consumed, 2048));
        mixer_.Render(scratch.data(), frames);
        consumed += frames;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  Sound_Mixer &mixer_;
  std::atomic<bool> stop_ = false;
  std::thread worker_;
};

}  // namespace

class Sound_Output::Output_Thread : public QThread {
 public:
  explicit Output_Thread(Sound_Mixer &mixer) : mixer_(mixer) {}

 protected:
  void run() override {
    Null_Consumer into_nothing(mixer_);
    into_nothing.Start();
    // Asking the sound server for its device may take long, or forever when the server accepts
    // the connection and never answers: only this thread waits, never the window.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (stopping_) return;

    Mixer_Device stream(mixer_);
    stream.open(QIODevice::ReadOnly);
    std::unique_ptr<QAudioSink> sink;
    if (!device.isNull() && device.isFormatSupported(Mixer_Format())) {
      sink = std::make_unique<QAudioSink>(device, Mixer_Format());
      // A tenth of a second: short enough that a beep follows the click that asked for it.
      sink->setBufferSize(Mixer_Rate * Frame_Bytes / 10);
      QObject::connect(sink.get(), &QAudioSink::stateChanged, [&](QAudio::State) {
        if (sink->error() != QAudio::NoError) into_nothing.Start();
      });
      // One consumer at a time: the device takes over from the null consumer.
      into_nothing.Stop();
      sink->start(&stream);
      if (sink->error() != QAudio::NoError) into_nothing.Start();
    }

    exec();

    if (sink) sink->stop();
  }

 public:
  std::atomic<bool> stopping_ = false;

 private:
  Sound_Mixer &mixer_;
};

Sound_Output::Sound_Output(Sound_Mixer &mixer) : thread_(std::make_unique<Output_Thread>(mixer)) {
  thread_->start();
}

bool Sound_Output::Stop(int milliseconds) {
  thread_->stopping_ = true;
  thread_->quit();
  return thread_->wait(QDeadlineTimer(milliseconds));
}

Sound_Output::~Sound_Output() {
  thread_->stopping_ = true;
  thread_->quit();
  thread_->wait();
}
