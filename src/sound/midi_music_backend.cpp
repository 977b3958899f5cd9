#include "sound/midi_music_backend.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <fluidsynth.h>

#include "sound/qt_audio.h"

namespace vk2 {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * 2;
constexpr double kSynthGain = 0.5;                  // FluidSynth's default is quiet beside the effects
constexpr int kSinkBufferMs = 200;                  // short enough that stopping is heard at once
constexpr std::uintmax_t kMaxMidiBytes = 16u << 20; // far more than any song needs

// FluidSynth reports every refused file and missing driver on the terminal; the device reports
// a failure by staying closed instead.
void SilenceFluidSynthLog() {
    static const bool silenced = [] {
        for (const int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        return true;
    }();
    (void)silenced;
}

std::vector<std::uint8_t> ReadSmallFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > kMaxMidiBytes) return {};
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

std::vector<std::string> DefaultSoundFonts() {
    return {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
}

struct MidiMusicBackend::Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;

    ~Synth() {
        if (player != nullptr) delete_fluid_player(player);
        if (synth != nullptr) delete_fluid_synth(synth);
        if (settings != nullptr) delete_fluid_settings(settings);
    }
};

// The synthesizer as an endless stream of 16-bit stereo samples for the sink to pull.
class SynthStream : public QIODevice {
  public:
    SynthStream(fluid_synth_t* synth, std::mutex& mutex) : synth_(synth), mutex_(mutex) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return kSampleRate * kBytesPerFrame + QIODevice::bytesAvailable();
    }

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const int frames = static_cast<int>(std::min<qint64>(maxSize / kBytesPerFrame, kSampleRate));
        const std::lock_guard lock(mutex_);
        fluid_synth_write_s16(synth_, frames, data, 0, kChannels, data, 1, kChannels);
        return static_cast<qint64>(frames) * kBytesPerFrame;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    fluid_synth_t* synth_;
    std::mutex& mutex_;
};

MidiMusicBackend::MidiMusicBackend(std::vector<std::string> soundFonts)
    : soundFonts_(std::move(soundFonts)) {}

MidiMusicBackend::~MidiMusicBackend() {
    close();
}

bool MidiMusicBackend::ensureSynth() {
    if (synth_) return true;
    SilenceFluidSynthLog();
    auto synth = std::make_unique<Synth>();
    synth->settings = new_fluid_settings();
    if (synth->settings == nullptr) return false;
    fluid_settings_setnum(synth->settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(synth->settings, "synth.gain", kSynthGain);
    synth->synth = new_fluid_synth(synth->settings);
    if (synth->synth == nullptr) return false;
    const auto loaded = std::find_if(soundFonts_.begin(), soundFonts_.end(), [&](const std::string& font) {
        return std::filesystem::is_regular_file(font) &&
               fluid_synth_sfload(synth->synth, font.c_str(), 1) != FLUID_FAILED;
    });
    if (loaded == soundFonts_.end()) return false;
    synth_ = std::move(synth);
    stream_ = std::make_unique<SynthStream>(synth_->synth, renderMutex_);
    stream_->open(QIODevice::ReadOnly);
    return true;
}

bool MidiMusicBackend::open(const std::string& path) {
    close();
    std::vector<std::uint8_t> file = ReadSmallFile(path);
    MidiReadResult read = ReadMidiSong(file);
    if (!read.song || !ensureSynth()) return false;
    file_ = std::move(file);
    song_ = std::move(read.song);
    return true;
}

void MidiMusicBackend::close() {
    stop();
    file_.clear();
    song_.reset();
    startMs_ = 0;
}

void MidiMusicBackend::play(std::int64_t fromMs) {
    if (!song_) return;
    stop();
    {
        const std::lock_guard lock(renderMutex_);
        // A fresh player from a clean synthesizer: no note or controller of the old position lingers.
        fluid_synth_system_reset(synth_->synth);
        synth_->player = new_fluid_player(synth_->synth);
        fluid_player_add_mem(synth_->player, file_.data(), file_.size());
        // Seeking before play is the one order the player accepts for a file it has not loaded yet.
        if (fromMs > 0)
            fluid_player_seek(synth_->player,
                              static_cast<int>(std::min<std::int64_t>(song_->tickAtMs(fromMs), INT_MAX)));
        fluid_player_play(synth_->player);
    }
    startMs_ = std::clamp<std::int64_t>(fromMs, 0, song_->lengthMs());
    startedAt_ = std::chrono::steady_clock::now();
    playing_ = true;
    startSound();
}

void MidiMusicBackend::stop() {
    if (!playing_) return;
    startMs_ = clockMs();
    playing_ = false;
    stopSound();
    const std::lock_guard lock(renderMutex_);
    delete_fluid_player(synth_->player);
    synth_->player = nullptr;
    fluid_synth_all_sounds_off(synth_->synth, -1);
}

void MidiMusicBackend::startSound() {
    if (!HaveAudioOutput()) return;
    if (!sink_) {
        QAudioFormat format;
        format.setSampleRate(kSampleRate);
        format.setChannelCount(kChannels);
        format.setSampleFormat(QAudioFormat::Int16);
        sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
        sink_->setBufferSize(kSampleRate * kBytesPerFrame * kSinkBufferMs / 1000);
    }
    sink_->start(stream_.get());
}

void MidiMusicBackend::stopSound() {
    if (sink_) sink_->stop();
}

std::int64_t MidiMusicBackend::clockMs() const {
    if (!playing_) return startMs_;
    return std::min<std::int64_t>(startMs_ + playedMs(), song_->lengthMs());
}

// The music played since play started: what the sink has played when it runs, since the synthesizer
// renders only what the sink asks for; otherwise the time passed.
std::int64_t MidiMusicBackend::playedMs() const {
    if (sink_ && sink_->state() != QAudio::StoppedState) return sink_->processedUSecs() / 1000;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 startedAt_)
        .count();
}

bool MidiMusicBackend::playing() {
    return playing_ && clockMs() < song_->lengthMs();
}

std::int64_t MidiMusicBackend::lengthMs() {
    return song_ ? song_->lengthMs() : 0;
}

std::int64_t MidiMusicBackend::positionMs() {
    return song_ ? clockMs() : 0;
}

std::optional<int> MidiMusicBackend::tempoBpm() {
    if (!song_) return std::nullopt;
    return song_->bpmAtMs(clockMs());
}

} // namespace vk2
