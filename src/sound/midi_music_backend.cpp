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
#include <QTimer>

#include <fluidsynth.h>

#include "sound/qt_audio.h"

namespace vk2 {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * 2;
// FluidSynth's default gain (0.2) leaves music far under the effects; at 1.0 a song of a few voices
// at velocity 100 sits about 4 dB under them.
constexpr double kSynthGain = 1.0;
constexpr int kSinkBufferMs = 150;  // what a loop waits for, and what covers a busy moment of the window
constexpr int kFeedIntervalMs = 10; // the sink is topped up this often
constexpr int kBlockFrames = 1024;  // rendered at a time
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

MidiMusicBackend::MidiMusicBackend(std::vector<std::string> soundFonts)
    : soundFonts_(std::move(soundFonts)), block_(static_cast<std::size_t>(kBlockFrames) * kChannels) {}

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
    startPlayer(fromMs);
    startMs_ = std::clamp<std::int64_t>(fromMs, 0, song_->lengthMs());
    startedAt_ = std::chrono::steady_clock::now();
    playing_ = true;
    // A sink that still runs (a loop, or a new start while playing) goes on: the music starts as
    // soon as the sink has played what it already holds.
    startSound();
    songStartFrame_ = writtenFrames_;
    feed();
}

void MidiMusicBackend::stop() {
    if (!playing_) return;
    startMs_ = clockMs();
    playing_ = false;
    stopSound();
    stopPlayer();
}

void MidiMusicBackend::startPlayer(std::int64_t fromMs) {
    stopPlayer();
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

void MidiMusicBackend::stopPlayer() {
    if (synth_->player == nullptr) return;
    delete_fluid_player(synth_->player);
    synth_->player = nullptr;
    fluid_synth_all_sounds_off(synth_->synth, -1);
}

void MidiMusicBackend::startSound() {
    if (!HaveAudioOutput() || output_ != nullptr) return;
    if (!sink_) {
        QAudioFormat format;
        format.setSampleRate(kSampleRate);
        format.setChannelCount(kChannels);
        format.setSampleFormat(QAudioFormat::Int16);
        sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
        sink_->setBufferSize(kSampleRate * kBytesPerFrame * kSinkBufferMs / 1000);
        feeder_ = std::make_unique<QTimer>();
        feeder_->setTimerType(Qt::PreciseTimer);
        feeder_->setInterval(kFeedIntervalMs);
        QObject::connect(feeder_.get(), &QTimer::timeout, [this] { feed(); });
    }
    output_ = sink_->start();
    writtenFrames_ = 0;
    if (output_ != nullptr) feeder_->start();
}

void MidiMusicBackend::stopSound() {
    if (output_ == nullptr) return;
    feeder_->stop();
    // Stopping the sink drops what it still holds, so the music falls silent at once.
    sink_->stop();
    output_ = nullptr;
}

// Renders as much as the sink has room for, in blocks, and hands it over.
void MidiMusicBackend::feed() {
    if (output_ == nullptr) return;
    qsizetype room = sink_->bytesFree() / kBytesPerFrame;
    while (room > 0) {
        const int frames = static_cast<int>(std::min<qsizetype>(room, kBlockFrames));
        fluid_synth_write_s16(synth_->synth, frames, block_.data(), 0, kChannels, block_.data(), 1,
                              kChannels);
        const qint64 bytes = static_cast<qint64>(frames) * kBytesPerFrame;
        const qint64 written = output_->write(reinterpret_cast<const char*>(block_.data()), bytes);
        if (written > 0) writtenFrames_ += written / kBytesPerFrame;
        if (written != bytes) return;
        room -= frames;
    }
}

std::int64_t MidiMusicBackend::clockMs() const {
    if (!playing_) return startMs_;
    return std::min<std::int64_t>(startMs_ + playedMs(), song_->lengthMs());
}

// The music played since play started: what the sink has played of it when it runs (the synthesizer
// renders only what the sink has room for, so a busy window holds the song back); otherwise the
// time passed.
std::int64_t MidiMusicBackend::playedMs() const {
    if (output_ != nullptr) {
        const std::int64_t heardFrames = sink_->processedUSecs() * kSampleRate / 1'000'000;
        return std::max<std::int64_t>(heardFrames - songStartFrame_, 0) * 1000 / kSampleRate;
    }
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
