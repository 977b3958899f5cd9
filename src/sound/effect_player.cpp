/*
 * Plays numbered effects from the folder's N.wav files. One QSoundEffect is made per number on its
 * first play and kept in the map. Play stops the last effect before starting the next, and a
 * change of audio outputs drops every cached effect.
 */
#include "sound/effect_player.h"

#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "sound/qt_audio.h"

namespace vk2 {

EffectPlayer::EffectPlayer(std::filesystem::path folder) : folder_(std::move(folder)) {}

EffectPlayer::~EffectPlayer() = default;

QSoundEffect* EffectPlayer::effect(int number) {
    if (const auto found = effects_.find(number); found != effects_.end()) return found->second.get();
    const std::filesystem::path file = folder_ / (std::to_string(number) + ".wav");
    std::error_code error;
    // An empty folder or a missing file gives null and caches nothing, so the file is looked for
    // again on the next play.
    if (folder_.empty() || !std::filesystem::is_regular_file(file, error)) return nullptr;
    auto made = std::make_unique<QSoundEffect>();
    made->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    return effects_.emplace(number, std::move(made)).first->second.get();
}

void EffectPlayer::play(int number) {
    // Without a device the effect would never finish and only complain on every play.
    if (!HaveAudioOutput()) return;
    // The output watcher is made on the first play that finds an output, not in the constructor.
    if (!devices_) {
        devices_ = std::make_unique<QMediaDevices>();
        QObject::connect(devices_.get(), &QMediaDevices::audioOutputsChanged, [this] {
            effects_.clear();
            last_ = -1;
        });
    }
    QSoundEffect* next = effect(number);
    if (next == nullptr) return;
    if (const auto previous = effects_.find(last_); previous != effects_.end()) previous->second->stop();
    // Playing an effect that is still loading starts it as soon as it has loaded.
    next->play();
    last_ = number;
}

std::vector<int> EffectPlayer::sounding() const {
    std::vector<int> numbers;
    for (const auto& [number, effect] : effects_)
        if (effect->isPlaying()) numbers.push_back(number);
    return numbers;
}

} // namespace vk2
