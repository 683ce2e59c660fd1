// The output thread: a pull-mode audio sink reading the mixer through a small device, and a
// consumer that renders the mix in real time into nothing while no device plays. Exactly one of
// the two takes samples from the mixer at any time: the device whenever it reads, the null
// consumer only once the device has failed or gone quiet.
#include "match/sound/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int Frame_Bytes = Mixer_Channels * static_cast<int>(sizeof(int16_t));
// A device that has not read for this long, counted in the null consumer's own waking time, has
// stopped playing: a stall of the whole program counts as one round, not as its length.
constexpr int Quiet_Rounds = 50;
constexpr auto Round = std::chrono::milliseconds(10);
// How often a failed device is looked for again.
constexpr int Retry_Milliseconds = 2000;

// Who renders the mixer: the device, or the null consumer in real time.
class Mix_Consumers {
 public:
  explicit Mix_Consumers(Sound_Mixer &mixer) : mixer_(mixer) {}

  // The device's read: it takes over from the null consumer at once.
  void Device_Render(int16_t *out, int frames) {
    std::lock_guard lock(mutex_);
    device_owns_ = true;
    ++device_reads_;
    mixer_.Render(out, frames);
  }

  // The device has failed or gone: the null consumer takes over at its next round.
  void Device_Gone() {
    std::lock_guard lock(mutex_);
    device_owns_ = false;
  }

  bool Device_Playing() const {
    std::lock_guard lock(mutex_);
    return device_owns_;
  }

  // One round of the null consumer: renders what real time asks for while no device plays.
  void Null_Round() {
    using Clock = std::chrono::steady_clock;
    std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    if (device_owns_) {
      quiet_rounds_ = device_reads_ == reads_seen_ ? quiet_rounds_ + 1 : 0;
      reads_seen_ = device_reads_;
      if (quiet_rounds_ < Quiet_Rounds) {
        null_running_ = false;
        return;
      }
      device_owns_ = false;
    }
    quiet_rounds_ = 0;
    if (!null_running_) {
      // Real time from now on; what the device left unplayed is not rushed through.
      null_running_ = true;
      null_start_ = now;
      null_consumed_ = 0;
    }
    const int64_t due =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now - null_start_).count() *
        Mixer_Rate / 1000000000;
    // After a long stall the missed time is skipped rather than rushed through.
    null_consumed_ = std::max(null_consumed_, due - Mixer_Rate / 2);
    scratch_.resize(2048 * Mixer_Channels);
    while (null_consumed_ < due) {
      const int frames = static_cast<int>(std::min<int64_t>(due - null_consumed_, 2048));
      mixer_.Render(scratch_.data(), frames);
      null_consumed_ += frames;
    }
  }

 private:
  Sound_Mixer &mixer_;
  mutable std::mutex mutex_;
  bool device_owns_ = false;
  uint64_t device_reads_ = 0;
  uint64_t reads_seen_ = 0;
  int quiet_rounds_ = 0;
  bool null_running_ = false;
  std::chrono::steady_clock::time_point null_start_;
  int64_t null_consumed_ = 0;
  std::vector<int16_t> scratch_;
};

// The mixer as an endless stream for the audio sink to read.
class Mixer_Device : public QIODevice {
 public:
  explicit Mixer_Device(Mix_Consumers &consumers) : consumers_(consumers) {}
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
    consumers_.Device_Render(buffer_.data(), frames);
    std::memcpy(data, buffer_.data(), static_cast<size_t>(frames) * Frame_Bytes);
    return static_cast<qint64>(frames) * Frame_Bytes;
  }
  qint64 writeData(const char *, qint64) override { return -1; }

 private:
  Mix_Consumers &consumers_;
  std::vector<int16_t> buffer_;
};

QAudioFormat Mixer_Format() {
  QAudioFormat format;
  format.setSampleRate(Mixer_Rate);
  format.setChannelCount(Mixer_Channels);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

// The null consumer's thread: a round every few milliseconds until stopped.
class Null_Consumer {
 public:
  explicit Null_Consumer(Mix_Consumers &consumers) : consumers_(consumers) {
    worker_ = std::thread([this] { Consume(); });
  }
  ~Null_Consumer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
  }
  Null_Consumer(const Null_Consumer &) = delete;
  Null_Consumer &operator=(const Null_Consumer &) = delete;

 private:
  void Consume() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      lock.unlock();
      consumers_.Null_Round();
      lock.lock();
      wake_.wait_for(lock, Round, [this] { return stop_; });
    }
  }

  Mix_Consumers &consumers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace

class Sound_Output::Output_Thread : public QThread {
 public:
  explicit Output_Thread(Sound_Mixer &mixer) : consumers_(mixer) {}

  std::atomic<bool> stopping_ = false;
  Mix_Consumers consumers_;

 protected:
  void run() override {
    Null_Consumer into_nothing(consumers_);
    Mixer_Device stream(consumers_);
    stream.open(QIODevice::ReadOnly);
    std::unique_ptr<QAudioSink> sink;
    QObject context;
    QTimer retry;
    retry.setSingleShot(true);
    retry.setInterval(Retry_Milliseconds);

    const auto drop_sink = [&] {
      if (sink) sink->stop();
      sink.reset();
      consumers_.Device_Gone();
    };
    const auto open_sink = [&] {
      // Asking the sound server for its device may take long, or forever when the server
      // accepts the connection and never answers: only this thread waits, never the window.
      const QAudioDevice device = QMediaDevices::defaultAudioOutput();
      if (stopping_) return;
      if (device.isNull() || !device.isFormatSupported(Mixer_Format())) {
        retry.start();
        return;
      }
      sink = std::make_unique<QAudioSink>(device, Mixer_Format());
      // A tenth of a second: short enough that a beep follows the click that asked for it.
      sink->setBufferSize(Mixer_Rate * Frame_Bytes / 10);
      QObject::connect(sink.get(), &QAudioSink::stateChanged, &context, [&](QAudio::State state) {
        // An underrun leaves the device playing: it reads again as soon as it can, and the
        // null consumer must not take the samples meanwhile. A stop with an error ends it.
        if (state != QAudio::StoppedState || sink->error() == QAudio::NoError) return;
        QMetaObject::invokeMethod(
            &context,
            [&] {
              drop_sink();
              retry.start();
            },
            Qt::QueuedConnection);
      });
      sink->start(&stream);
      if (sink->state() == QAudio::StoppedState && sink->error() != QAudio::NoError) {
        drop_sink();
        retry.start();
      }
    };
    QObject::connect(&retry, &QTimer::timeout, &context, open_sink);

    open_sink();
    if (!stopping_) exec();
    // The device stops before the stream it reads goes away.
    drop_sink();
  }
};

Sound_Output::Sound_Output(Sound_Mixer &mixer) : thread_(std::make_unique<Output_Thread>(mixer)) {
  thread_->start();
}

bool Sound_Output::Stop(int milliseconds) {
  thread_->stopping_ = true;
  thread_->quit();
  return thread_->wait(QDeadlineTimer(milliseconds));
}

bool Sound_Output::Device_Playing() const {
  return thread_->consumers_.Device_Playing();
}

Sound_Output::~Sound_Output() {
  thread_->stopping_ = true;
  thread_->quit();
  thread_->wait();
}
