// A battle record: everything a battle needs to be played again exactly, as one small UTF-8 text.
//
// A battle is fixed by three things: where it started (the fighters, their state and the settings
// the rules read), the random generator's state at that moment, and what the outside world said
// during it (the player's inputs at their clock ticks and the platform's answers: message boxes,
// file dialogs, pictures read, the active window, the music device). The generator is seeded and
// ignores the clock's reseeding, so its 64-bit state at the start reproduces every value the rules
// draw after it; keeping that state instead of the drawn values keeps a record a few kilobytes.
//
// The text form (one item a line, fields split by one blank; a text field is the rest of its line):
//   vellumark2-replay 1             the format; a reader refuses any other
//   game VERSION                    the game that recorded it; a reader of another version refuses
//   random STATE                    the generator's state as the battle started
//   party LEFT RIGHT                party sizes
//   herbs COMBO                     the combined herb and music setting
//   speed VALUE                     the processing-speed slider
//   effect TURNS COLOUR             a field effect carried over: its turns left and its colour
//   checked MENU INDEX              one line for each checked menu item (the rule menus)
//   slot S ROW                      a fighter in battle slot S, then its lines:
//   fallen                            present when it fell in an earlier battle
//   file N                            N lines: the fighter file's text, as saving it would write
//   field NAME VALUE...               every field of the fighter table the file does not hold whole
//   box NAME TEXT                     the slot's boxes the rules read: HP, MP, Mode
//   input TICK control NAME INDEX EVENT VALUE [PATH]   an event of a control
//   input TICK menu NAME INDEX                         a menu item's click
//   input TICK open NAME                               a menu dropping down
//   answer TICK COUNT KIND VALUE... the platform's answers in the order asked, COUNT alike in a row
//   check TICK CHECKSUM             the running checksum after every tick that showed a turn
//   end TICKS ENDING                how many ticks the battle ran and how it ended
//   survivor S HP                   each slot still standing at the end, with its HP
//   checksum HEX                    the checksum `battle` prints for this battle
//   end-of-record                   a record without this last line is cut short
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform.h"
#include "core/slots.h"
#include "window/control_events.h"

namespace vk2::replay {

inline constexpr int kRecordFormat = 1;
// How a record file's name ends.
inline constexpr const char* kRecordExtension = ".vk2r";

// One fighter as the battle found it.
struct SlotStart {
    SlotIndex slot = 0;
    int row = 0;             // EntryRow
    bool fallen = false;     // fell in an earlier battle: in its slot, off the field
    std::string fighterText; // UTF-8, CR LF line ends
    std::vector<std::pair<std::string, std::string>> fields; // field name, its values
    std::vector<std::pair<std::string, std::string>> boxes;  // HP, MP, Mode and their texts
};

// The state the rules read as the battle started.
struct BattleStart {
    std::uint64_t randomState = 0;
    std::array<int, 2> partySize{2, 2};
    int comboSetting = 22;
    int speed = 0;
    int fieldEffectTurns = 0;
    std::uint32_t fieldColour = 0; // the window's background colour, the field effect's marker
    std::vector<std::pair<std::string, int>> checkedMenuItems;
    std::vector<SlotStart> slots;
};

// An input of the player, delivered after `tick` clock ticks, in the order recorded.
struct RecordedInput {
    enum class Kind { Control, Menu, OpenMenu };
    int tick = 0;
    Kind kind = Kind::Control;
    std::string name; // a control, a menu item or a menu
    int index = -1;
    ControlEvent event = ControlEvent::Click;
    EventArgs args;
};

// One answer of the platform, as the rules asked for it.
struct PlatformAnswer {
    enum class Kind { MessageBox, OpenFile, Picture, ActiveWindow, Music, Progress };
    int tick = 0;
    int count = 1; // the same answer given so many times in a row
    Kind kind = Kind::MessageBox;
    MessageAnswer button = MessageAnswer::Ok; // MessageBox
    std::string text;                         // OpenFile: the path; Music: the device's answer
    bool active = true;                       // ActiveWindow
    bool goOn = true;                         // Progress: false where the player stopped the work
    LoadedPicture picture;                    // Picture
};

// Adds an answer after the others, counting it with the last when the two are alike (the active
// window is asked many times a tick).
void AddAnswer(std::vector<PlatformAnswer>& answers, PlatformAnswer answer);

// How the battle ended: what the replay compares.
struct BattleOutcome {
    int ticks = 0;
    std::string ending; // EndingText's words: left, right, none, turn-limit
    std::vector<std::pair<SlotIndex, std::string>> survivors; // slot, its HP text
    std::uint64_t checksum = 0;
    std::vector<std::pair<int, std::uint64_t>> checks; // tick, running checksum after it
    friend bool operator==(const BattleOutcome&, const BattleOutcome&) = default;
};

struct BattleRecord {
    std::string gameVersion;
    BattleStart start;
    std::vector<RecordedInput> inputs;
    std::vector<PlatformAnswer> answers;
    BattleOutcome outcome;
};

// The record's text.
std::string WriteRecord(const BattleRecord& record);

struct ReadOutcome {
    std::optional<BattleRecord> record;
    std::string error; // when refused: "line N: what is wrong", naming what differs
};

// Reads a record; a damaged one, one cut short, one of another format or game version, one naming
// a control or menu the game does not have, or one whose ticks go backwards is refused.
ReadOutcome ReadRecord(std::string_view text);

} // namespace vk2::replay
