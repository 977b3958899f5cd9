// What the null sink plays, recorded from its monitor on a thread of its own, so that a test
// measures the sound a player would hear rather than the device's own answers. Every sample has
// its moment on the steady clock, so the tests can ask what sounded after a command.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace vk2::test {

// The RMS level of 16-bit samples in dBFS; -120 for silence.
double RmsDb(std::span<const std::int16_t> samples);

class SinkRecorder {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kRate = 44100;
    // Quieter than this is taken for silence (the null sink gives exact zeros when nothing plays).
    static constexpr double kHeardDb = -50;

    // Starts recording at once; `ready()` is false when the monitor cannot be opened.
    SinkRecorder();
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    bool ready() const { return ready_; }
    // Blocks until everything played up to `until` has been recorded.
    void waitFor(Clock::time_point until) const;
    // The RMS level in dBFS of the sound between two moments (-120 for silence).
    double levelDb(Clock::time_point from, Clock::time_point to) const;
    // The first moment at or after `from` from which 10 ms are louder than `thresholdDb`.
    std::optional<Clock::time_point> soundStarts(Clock::time_point from, Clock::time_point to,
                                                 double thresholdDb = kHeardDb) const;
    // The samples between two moments, in [-1, 1].
    std::vector<float> samples(Clock::time_point from, Clock::time_point to) const;

  private:
    void record();
    std::int64_t indexAt(Clock::time_point at) const; // under mutex_
    Clock::time_point timeAt(std::int64_t index) const;

    struct Stream;
    Stream* stream_ = nullptr;
    bool ready_ = false;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    // The moment of sample 0: the earliest that every block's arrival allows, which removes the
    // delays of a busy machine in waking the recording thread.
    Clock::time_point start_ = Clock::time_point::max();
    std::thread thread_;
};

} // namespace vk2::test
