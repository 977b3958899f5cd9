#include "sound/media_music_backend.h"

#include <cstdlib>

#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include "sound/mpeg_audio.h"
#include "sound/qt_audio.h"

namespace vk2 {
namespace {

// A file the framework has not understood by then is treated as no music at all.
constexpr int kOpenTimeoutMs = 5000;

constexpr qint64 kMaxScannedBytes = qint64{512} << 20;

// A resume asks for a few milliseconds before the pause position; the framework's seek in a paused
// player sometimes lands elsewhere (at the start, or hundreds of milliseconds back), so a player
// already there just goes on.
constexpr std::int64_t kSeekToleranceMs = 50;
// How long play waits for the music to move before it answers; a framework that needs longer is
// still playing, only late.
constexpr int kStartTimeoutMs = 1000;
// Mastered music is louder than our effects (-14.6 dBFS on average): at this volume (-6 dB) a
// typical song of about -10 dBFS sits just under them.
constexpr float kMusicVolume = 0.5f;
// A file loaded this recently plays at once.
constexpr std::chrono::milliseconds kFreshLoad{300};

// The length from the file's own frames, for an MP3 stream without a header that gives it.
std::int64_t ScannedLengthMs(const QString& path) {
    QFile file(path);
    if (file.size() > kMaxScannedBytes || !file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray bytes = file.readAll();
    return MpegAudioLengthMs(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size())));
}

bool Settled(QMediaPlayer::MediaStatus status) {
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::InvalidMedia;
}

} // namespace

MediaMusicBackend::MediaMusicBackend() = default;
MediaMusicBackend::~MediaMusicBackend() = default;

void MediaMusicBackend::ensurePlayer() {
    if (player_) return;
    PrepareQtMultimedia();
    output_ = std::make_unique<QAudioOutput>();
    output_->setVolume(kMusicVolume);
    player_ = std::make_unique<QMediaPlayer>();
    player_->setAudioOutput(output_.get());
    QObject::connect(player_.get(), &QMediaPlayer::durationChanged, [this](qint64 duration) {
        if (duration <= 0 || pendingStartMs_ <= 0) return;
        player_->setPosition(pendingStartMs_);
        pendingStartMs_ = 0;
    });
}

bool MediaMusicBackend::open(const std::string& path) {
    const QString file = QString::fromStdString(path);
    // A vanished or empty file never reaches the framework, which would only report it later.
    if (!QFileInfo(file).isFile() || QFileInfo(file).size() == 0) return false;
    ensurePlayer();
    if (!load(file)) {
        close();
        return false;
    }
    length_ = player_->duration() > 0 ? player_->duration() : ScannedLengthMs(file);
    return true;
}

void MediaMusicBackend::reload() {
    const QString file = player_->source().toLocalFile();
    player_->setSource(QUrl()); // the player takes the same source again as no change at all
    load(file);
}

bool MediaMusicBackend::load(const QString& file) {
    bool failed = false;
    const QMetaObject::Connection onError =
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, [&failed] { failed = true; });
    player_->setSource(QUrl::fromLocalFile(file));
    const bool settled = WaitFor([&] { return failed || Settled(player_->mediaStatus()); }, kOpenTimeoutMs);
    QObject::disconnect(onError);
    loadedAt_ = std::chrono::steady_clock::now();
    return settled && !failed && player_->mediaStatus() == QMediaPlayer::LoadedMedia;
}

void MediaMusicBackend::close() {
    if (!player_) return;
    player_->stop();
    player_->setSource(QUrl());
    length_ = 0;
    pendingStartMs_ = 0;
}

void MediaMusicBackend::play(std::int64_t fromMs) {
    if (!player_) return;
    // A stream that has not told its length yet cannot seek: it starts from there once it has.
    pendingStartMs_ = player_->duration() > 0 ? 0 : fromMs;
    // A file that has waited since its open is opened anew: played as it stands, the framework
    // stays silent for as long as it waited.
    if (player_->mediaStatus() == QMediaPlayer::LoadedMedia &&
        std::chrono::steady_clock::now() - loadedAt_ > kFreshLoad)
        reload();
    if (std::llabs(player_->position() - fromMs) > kSeekToleranceMs) player_->setPosition(fromMs);
    const std::int64_t from = player_->position();
    player_->play();
    // The answer "playing" means the music is heard: the device waits until it moves.
    WaitFor([&] { return !playing() || player_->position() > from; }, kStartTimeoutMs);
}

void MediaMusicBackend::stop() {
    // Pausing keeps the position where the music stood, as the device's stop does.
    if (player_ && player_->playbackState() == QMediaPlayer::PlayingState) player_->pause();
}

bool MediaMusicBackend::playing() {
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

std::int64_t MediaMusicBackend::lengthMs() {
    // Some files only tell their length once they have played a while.
    return player_ ? std::max<std::int64_t>(length_, player_->duration()) : 0;
}

std::int64_t MediaMusicBackend::positionMs() {
    return player_ ? player_->position() : 0;
}

} // namespace vk2
