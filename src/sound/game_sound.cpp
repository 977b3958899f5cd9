/*
 * Forwards music commands to a MusicDevice built over a MIDI backend and a media backend, and
 * effect numbers to an EffectPlayer, all held in one Parts object made with the GameSound.
 */
#include "sound/game_sound.h"

#include "core/data_folder.h"
#include "sound/effect_player.h"
#include "sound/media_music_backend.h"
#include "sound/midi_music_backend.h"
#include "sound/music_device.h"

namespace vk2 {

struct GameSound::Parts {
    explicit Parts(std::filesystem::path effectFolder) : effects(std::move(effectFolder)) {}

    MidiMusicBackend midi;
    MediaMusicBackend media;
    // It is declared after midi and media, so both already exist when the device is built from
    // them.
    MusicDevice device{midi, media};
    EffectPlayer effects;
};

GameSound::GameSound(std::filesystem::path effects) : parts_(std::make_unique<Parts>(std::move(effects))) {}

GameSound::~GameSound() = default;

std::filesystem::path GameSound::DefaultEffectFolder() {
    const std::filesystem::path data = DataFolder();
    return data.empty() ? data : data / "sound";
}

std::string GameSound::musicCommand(const std::string& command) {
    return parts_->device.command(command);
}

bool GameSound::musicOpen() const {
    return parts_->device.isOpen();
}

void GameSound::playSound(int number) {
    parts_->effects.play(number);
}

} // namespace vk2
