/*
 * Records the null sink's monitor as 16-bit mono at kRate on a background thread, and answers
 * questions about spans of steady-clock time. The constructor opens the stream and starts
 * record(). record() appends 10 ms blocks to samples_ and moves start_ earlier with each arrival.
 * Each query first calls waitFor on the end of its span, then locks mutex_ and turns moments into
 * sample indices through indexAt and timeAt, both measured from start_. RmsDb turns any run of
 * samples into a level in dBFS.
 */
#include "sink_recorder.h"

#include <algorithm>
#include <cmath>

#include <pulse/simple.h>

namespace vk2::test {
namespace {

// 441 frames, which is 10 ms at 44100 Hz.
constexpr int kBlockFrames = SinkRecorder::kRate / 100; // 10 ms
constexpr double kSilenceDb = -120;

std::chrono::nanoseconds FramesToTime(std::int64_t frames) {
    // 441 frames give 441·1'000'000'000/44100 = 10'000'000 ns. The multiply comes before the
    // divide, so whole milliseconds stay exact.
    return std::chrono::nanoseconds(frames * 1'000'000'000 / SinkRecorder::kRate);
}

} // namespace

double RmsDb(std::span<const std::int16_t> samples) {
    if (samples.empty()) return kSilenceDb;
    double sum = 0;
    for (const std::int16_t sample : samples) sum += static_cast<double>(sample) * sample;
    // Full scale is 32768. A sine of amplitude 3000 has RMS 2121, which is 0.0647 of full scale,
    // so the level is about -23.8 dBFS.
    const double rms = std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
    // All-zero samples give an RMS of 0, whose logarithm is undefined. Those samples, and anything
    // quieter than -120 dB, read as -120.
    return rms > 0 ? std::max(20 * std::log10(rms), kSilenceDb) : kSilenceDb;
}

struct SinkRecorder::Stream {
    pa_simple* simple = nullptr;
};

SinkRecorder::SinkRecorder() : stream_(new Stream) {
    const pa_sample_spec format{PA_SAMPLE_S16LE, kRate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    // A fragment of one block asks the server to deliver every 10 ms, so each block's arrival time
    // stays close to the moment it played.
    attr.fragsize = kBlockFrames * sizeof(std::int16_t);
    stream_->simple = pa_simple_new(nullptr, "vk2-tests", PA_STREAM_RECORD, "nullsink.monitor", "monitor",
                                    &format, nullptr, &attr, nullptr);
    ready_ = stream_->simple != nullptr;
    // Without a stream no thread starts and ready_ stays false, so waitFor and every query return
    // at once.
    if (ready_) thread_ = std::thread([this] { record(); });
}

SinkRecorder::~SinkRecorder() {
    stop_ = true;
    // The loop checks stop_ only between reads, so the join waits for the read in progress. The
    // stream is freed after the join because the thread reads from it.
    if (thread_.joinable()) thread_.join();
    if (stream_->simple != nullptr) pa_simple_free(stream_->simple);
    delete stream_;
}

void SinkRecorder::record() {
    std::vector<std::int16_t> block(kBlockFrames);
    while (!stop_) {
        if (pa_simple_read(stream_->simple, block.data(), block.size() * sizeof(std::int16_t), nullptr) < 0)
            return;
        const Clock::time_point arrived = Clock::now();
        const std::lock_guard lock(mutex_);
        samples_.insert(samples_.end(), block.begin(), block.end());
        // Each arrival bounds sample 0 from above. For example, a block arriving 35 ms after some
        // moment, with 1323 samples (30 ms) held, puts sample 0 at or before 5 ms. The minimum
        // keeps the tightest bound.
        start_ = std::min(start_, arrived - FramesToTime(static_cast<std::int64_t>(samples_.size())));
    }
}

std::int64_t SinkRecorder::indexAt(Clock::time_point at) const {
    // Until the first block arrives, start_ is still the clock's maximum, and subtracting it below
    // would overflow.
    if (samples_.empty()) return 0;
    const std::int64_t index =
        std::chrono::duration_cast<std::chrono::nanoseconds>(at - start_).count() * kRate / 1'000'000'000;
    // Moments before sample 0 map to 0, and moments past the recording map to its end. For
    // example, 250 ms after start_ is index 11025.
    return std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(samples_.size()));
}

SinkRecorder::Clock::time_point SinkRecorder::timeAt(std::int64_t index) const {
    return start_ + std::chrono::duration_cast<Clock::duration>(FramesToTime(index));
}

void SinkRecorder::waitFor(Clock::time_point until) const {
    // A recording that stopped gives up a while later rather than hanging the test.
    const Clock::time_point giveUp = std::max(until, Clock::now()) + std::chrono::seconds(5);
    while (ready_ && Clock::now() < giveUp) {
        {
            const std::lock_guard lock(mutex_);
            if (!samples_.empty() && timeAt(static_cast<std::int64_t>(samples_.size())) >= until) return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

double SinkRecorder::levelDb(Clock::time_point from, Clock::time_point to) const {
    waitFor(to);
    const std::lock_guard lock(mutex_);
    const std::int64_t first = indexAt(from);
    // A span given backwards becomes empty and reads as -120 dB.
    const std::int64_t last = std::max(first, indexAt(to));
    return RmsDb(
        std::span(samples_).subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first)));
}

std::optional<SinkRecorder::Clock::time_point>
SinkRecorder::soundStarts(Clock::time_point from, Clock::time_point to, double thresholdDb) const {
    waitFor(to);
    const std::lock_guard lock(mutex_);
    const std::int64_t last = indexAt(to);
    // A 441-sample window slides 44 samples (1 ms) at a time and must fit wholly before `to`. The
    // start of the first window louder than the threshold is returned.
    for (std::int64_t i = indexAt(from); i + kBlockFrames <= last; i += kBlockFrames / 10)
        if (RmsDb(std::span(samples_).subspan(static_cast<std::size_t>(i), kBlockFrames)) > thresholdDb)
            return timeAt(i);
    return std::nullopt;
}

std::vector<float> SinkRecorder::samples(Clock::time_point from, Clock::time_point to) const {
    waitFor(to);
    const std::lock_guard lock(mutex_);
    std::vector<float> out;
    for (std::int64_t i = indexAt(from); i < indexAt(to); ++i)
        out.push_back(samples_[static_cast<std::size_t>(i)] / 32768.0f);
    return out;
}

} // namespace vk2::test
