// The one object that owns all state for the life of the program.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/platform.h"
#include "core/random.h"
#include "core/sample_cache.h"
#include "form/form.h"
#include "game/turn.h"
#include "model/fighter_table.h"

namespace vk2 {

// Everything the game holds apart from the outside world it talks to.
struct GameState {
    FighterTable f;
    Form form;

    std::array<std::uint8_t, 2> partySize{2, 2};
    std::int16_t phase = kPhaseNoBattle;
    std::string previewPicturePath;
    std::int16_t comboSetting = 22; // 11 x herb option + music option
    std::array<std::uint8_t, 2> separatedMember{3, 3};
    std::array<std::uint8_t, 2> sidePresent{};
    // Turns left of the field effect whose marker is the window's background colour.
    std::uint8_t fieldEffectTurns = 0;
    // 1 while the battle music plays and is restarted whenever it stops.
    std::uint8_t musicPlaying = 0;
    // The length the music device reported for the chosen music when it was opened.
    std::int32_t musicLength = 0;
    // Where the music stood when the battle was paused.
    std::int32_t musicPausePosition = 0;

    // The action being prepared: its targeting class, kNoAction when no command is chosen.
    std::uint8_t actionCode = kNoAction;
    // An ActionKind.
    std::uint8_t actionKind = kOtherAction;
    // Element flags of the action; index i is element i + 1.
    ElementCodes actionElements{};
    std::int16_t mpCost = 0;
    // The slot last hovered while a command is chosen.
    std::int16_t targetSlot = 0;
    // The slot whose oversized picture the scroll bars pan.
    std::int16_t scrollSlot = 0;
    // The roll 0-15 every technique draws when it starts.
    std::int16_t techniqueRoll = 0;
    // The automatic player's choice so far: a command index, 245 + an item index, kNoAction for none.
    std::uint8_t autoChoice = kNoAction;

    // The background picture's path, empty for none.
    std::string backgroundPath{};

    // Set once the settings are written on the way out; the window closes when it sees it.
    bool quitRequested = false;

    // What searches learned of picture files, so that searching a folder again is quick.
    SampleCache sampleCache{};

    // Only a settings file can give a combined setting that names no herb option (34 and above);
    // the herb menu then keeps its check mark, and that is the option in force.
    int herbOption() const {
        const int named = comboSetting / 11;
        return named <= 2 ? named : std::max(form.menus.checkedIndex("mnuFiritem"), 0);
    }
};

struct Game : GameState {
    Game(Platform& platform, Random& random) : platform(platform), random(random) {}

    Platform& platform;
    Random& random;

    // Puts every field back as a new game has it. A run of many battles or fuzz inputs plays each on
    // one game: the strings and lists keep their memory, and the form is not laid out again.
    void reset();
};

// "On the field" is the visibility of the fighter's picture.
inline bool OnField(const Game& game, SlotIndex slot) {
    return game.form.ViewUnder[slot].visible;
}

// A slot holds a fighter while its side panel carries the fighter's name, fallen or not.
inline bool HoldsFighter(const Game& game, SlotIndex slot) {
    return !game.form.Chara[slot].caption.empty();
}

// The last slot of the slot's side in use: SideBase + partySize - 1.
inline std::uint8_t SideLast(const Game& game, SlotIndex slot) {
    return static_cast<std::uint8_t>(SideBase(slot) + game.partySize[SideOf(slot)] - 1);
}

} // namespace vk2
