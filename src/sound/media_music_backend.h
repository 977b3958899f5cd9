// MP3, WAV and WMA music through Qt Multimedia's player. Opening waits until the player knows
// the file (or refuses it), so the length can be answered right after the open command.
#pragma once

#include <chrono>
#include <memory>

#include "sound/music_backend.h"

class QAudioOutput;
class QString;
class QMediaPlayer;

namespace vk2 {

class MediaMusicBackend : public MusicBackend {
  public:
    MediaMusicBackend();
    ~MediaMusicBackend() override;

    bool open(const std::string& path) override;
    void close() override;
    void play(std::int64_t fromMs) override;
    void stop() override;
    bool playing() override;
    std::int64_t lengthMs() override;
    std::int64_t positionMs() override;

  private:
    void ensurePlayer();
    // Hands the file to the framework and waits until it knows it; false when it refuses it.
    bool load(const QString& file);
    void reload();

    // Made on the first open, so a game that never plays such music never starts the framework.
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    std::int64_t length_ = 0;
    std::int64_t pendingStartMs_ = 0;
    std::chrono::steady_clock::time_point loadedAt_;
};

} // namespace vk2
