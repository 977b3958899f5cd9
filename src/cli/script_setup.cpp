// Script commands that put fighters into slots and set the scene around them.
#include <algorithm>
#include <array>
#include <optional>

#include "cli/script_context.h"
#include "core/colour.h"
#include "core/numbers.h"
#include "core/picture_source.h"
#include "core/text.h"
#include "files/entry.h"
#include "game/analysis.h"
#include "game/commands.h"
#include "game/elements.h"
#include "game/equipment.h"
#include "game/growth.h"
#include "model/accessories.h"
#include "model/types.h"
#include "model/weapons.h"

namespace vk2::cli {
namespace {

// At most 16 × 255 = 4080, the largest total sixteen 8-bit channel values can reach; it fits the
// int16 fields the sums are stored in.
constexpr int kMaxColourSum = 16 * 255; // sixteen sample pixels

// A fighter described field by field; what is not given follows from the rest as the analysis of
// a picture with those sums and that size would give it.
struct RequestedFighter {
    // Without a name key the fighter's file path becomes "fighter.vk2"; the default sums of 2048
    // and the 64 by 64 size stand in for a picture until keys replace them.
    std::string name = "fighter";
    int red = 2048;
    int green = 2048;
    int blue = 2048;
    int width = 64;
    int height = 64;
    // An empty optional is worked out in BuildPreviewFighter: digits from the sums and size,
    // element from the sums, level from the digit code. An unset weapon or accessory keeps
    // whatever the derived kit gives.
    std::optional<std::string> digits;
    std::optional<int> element;
    std::optional<int> level;
    std::optional<std::string> weapon;
    std::optional<std::string> accessory;
};

// Accepts only exactly sixteen ASCII decimal digits: "12345" fails the size test, and
// "123456789012345x" fails the digit test. The value is returned unchanged.
std::string RequireDigitCode(const std::string& value) {
    if (value.size() != 16 || value.find_first_not_of("0123456789") != std::string::npos)
        throw ScriptError{"digits must be sixteen digits, not \"" + value + "\""};
    return value;
}

// kBareHands is accepted even though it is not a weapon in the table; any other name must be found
// by FindWeapon, which GiveEquipment relies on.
std::string RequireWeapon(const std::string& value) {
    if (value != kBareHands && FindWeapon(value) == nullptr) throw ScriptError{"unknown weapon " + value};
    return value;
}

// An empty name is accepted and means no accessory: GiveEquipment then removes the accessory entry
// without adding one.
std::string RequireAccessory(const std::string& value) {
    if (!value.empty() && FindAccessory(value) == nullptr) throw ScriptError{"unknown accessory " + value};
    return value;
}

int ColourSum(const std::string& value, std::string_view what) {
    return static_cast<int>(ParseInteger(value, 0, kMaxColourSum, what));
}

// The lower bound of 1 rejects a zero-sized picture.
int PictureSide(const std::string& value, std::string_view what) {
    return static_cast<int>(ParseInteger(value, 1, kMaxPictureSide, what));
}

// One row of the key table: the key before the '=' and a function that checks the value and stores
// it in the request.
struct FighterKey {
    std::string_view key;
    void (*apply)(RequestedFighter&, const std::string&);
};

// key, what its value sets
constexpr auto kFighterKeys = std::to_array<FighterKey>({
    {"name", [](RequestedFighter& f, const std::string& v) { f.name = v; }},
    {"element",
     [](RequestedFighter& f, const std::string& v) { f.element = ParseInteger(v, 0, 9, "element"); }},
    {"level", [](RequestedFighter& f, const std::string& v) { f.level = ParseInteger(v, 0, 255, "level"); }},
    {"digits", [](RequestedFighter& f, const std::string& v) { f.digits = RequireDigitCode(v); }},
    {"r", [](RequestedFighter& f, const std::string& v) { f.red = ColourSum(v, "r"); }},
    {"g", [](RequestedFighter& f, const std::string& v) { f.green = ColourSum(v, "g"); }},
    {"b", [](RequestedFighter& f, const std::string& v) { f.blue = ColourSum(v, "b"); }},
    {"width", [](RequestedFighter& f, const std::string& v) { f.width = PictureSide(v, "width"); }},
    {"height", [](RequestedFighter& f, const std::string& v) { f.height = PictureSide(v, "height"); }},
    {"weapon", [](RequestedFighter& f, const std::string& v) { f.weapon = RequireWeapon(v); }},
    {"accessory", [](RequestedFighter& f, const std::string& v) { f.accessory = RequireAccessory(v); }},
});

// Splits at the first '=', so "name=a=b" gives the name "a=b", and "name=" gives an empty name. A
// key given twice is applied twice, so the last value wins.
void ApplyFighterKey(RequestedFighter& wanted, const std::string& word) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) throw ScriptError{"expected key=value, not \"" + word + "\""};
    const std::string_view key = std::string_view(word).substr(0, equals);
    for (const FighterKey& row : kFighterKeys) {
        if (row.key == key) return row.apply(wanted, word.substr(equals + 1));
    }
    throw ScriptError{"unknown fighter key " + std::string(key)};
}

// The list holds at most one entry with each mark: the equipped weapon and accessory. The new
// one takes the old one's place, or goes last.
void ReplaceMarkedEntry(std::vector<ListEntry>& items, std::string_view mark, const std::string& name,
                        std::int32_t code) {
    // Finds the first entry whose text begins with the mark.
    auto at = std::find_if(items.begin(), items.end(),
                           [mark](const ListEntry& entry) { return StartsWith(entry.text, mark); });
    // erase returns the position after the removed entry, so the new entry lands where the old one
    // was; when nothing matched, the position is end() and the new entry goes last.
    if (at != items.end()) at = items.erase(at);
    // An empty name only removes the entry. Bare hands therefore leaves no weapon entry, and an
    // empty accessory leaves no accessory entry.
    if (!name.empty()) items.insert(at, {std::string(mark) + name, code});
}

// Given equipment replaces what the code would have given.
void GiveEquipment(StartingKit& kit, const RequestedFighter& wanted) {
    if (wanted.weapon) {
        const bool bare = *wanted.weapon == kBareHands;
        kit.weapon = *wanted.weapon;
        // FindWeapon cannot return null here, because RequireWeapon already accepted the name.
        kit.equippedKind = bare ? kFist : FindWeapon(*wanted.weapon)->kind;
        ReplaceMarkedEntry(kit.items, kWeaponMark, bare ? std::string() : kit.weapon,
                           WeaponItemCode(kit.equippedKind));
    }
    if (wanted.accessory) {
        kit.accessory = *wanted.accessory;
        ReplaceMarkedEntry(kit.items, kAccessoryMark, kit.accessory, kItemAccessory);
    }
}

// The steps run in order of dependence: the digit code comes from the sums and size unless given,
// and the level comes from the final digit code. A given digits value therefore still decides the
// level when no level key is given.
void BuildPreviewFighter(Game& game, const RequestedFighter& wanted) {
    FighterTable& f = game.f;
    constexpr SlotIndex p = kPreviewSlot;
    // Named as a fighter file would be, so a name with a dot keeps it.
    f.filePath[p] = wanted.name + ".vk2";
    f.redSum[p] = static_cast<std::int16_t>(wanted.red);
    f.greenSum[p] = static_cast<std::int16_t>(wanted.green);
    f.blueSum[p] = static_cast<std::int16_t>(wanted.blue);
    f.pictureWidth[p] = static_cast<std::int16_t>(wanted.width);
    f.pictureHeight[p] = static_cast<std::int16_t>(wanted.height);
    f.digitCode[p] = wanted.digits.value_or(
        MakeDigitCode(wanted.red, wanted.green, wanted.blue, wanted.width, wanted.height));
    // The element key is limited to 0–9 and the level key to 0–255, so both fit the byte fields
    // without loss.
    f.element[p] = static_cast<std::uint8_t>(
        wanted.element.value_or(ElementFromSums(wanted.red, wanted.green, wanted.blue)));
    f.level[p] = static_cast<std::uint8_t>(wanted.level.value_or(LevelFromCode(f.digitCode[p])));
    StartingKit kit =
        DeriveStartingKit(f.digitCode[p], f.element[p], f.level[p], wanted.green, game.herbOption());
    // Records whether the derived kit had the medal before the requested equipment overrides it;
    // the comparison below then recomputes proficiencies only when the medal was added or removed.
    const bool medalGiven = kit.accessory == kMedal;
    GiveEquipment(kit, wanted);
    StoreStartingKit(game, kit);
    // Putting the medal on or taking it off changes the proficiencies as it does in battle.
    if ((kit.accessory == kMedal) != medalGiven) RecomputeProficiency(game, p);

    // Runs last, after the kit is stored and proficiencies are settled.
    FinishProfile(game);
}

// Entering a slot beyond its side's party first enlarges the party, as opening its entry does.
void EnterPreview(Game& game, SlotIndex slot, std::optional<int> row) {
    std::uint8_t& partySize = game.partySize[SideOf(slot)];
    // The position within the side is taken as slot % 3. For example, slot 4 is position 1, so a
    // party of 1 grows to 2. A party that is already larger is never shrunk.
    if (slot % 3 >= partySize) partySize = static_cast<std::uint8_t>(slot % 3 + 1);
    game.phase = static_cast<std::int16_t>(slot);
    // With no row given (auto), AutoRow picks the row. Because value_or takes its argument by
    // value, AutoRow is called even when a row is given.
    EnterFighter(game, slot, row.value_or(AutoRow(game)));
}

} // namespace

void PictureCommand(Script& script, const Words& words) {
    RequireWords(words, 3, 3, "picture SLOT front|back|auto PATH");
    const SlotIndex slot = ParseSlot(words[0], kLastBattleSlot);
    const std::optional<int> row = ParseRow(words[1]);
    // The picture path is taken relative to the script's folder.
    const std::string path = (script.folder / words[2]).string();
    Game& game = script.game;
    // Both paths are set before AnalysePicture, which works from the game state and not from a
    // path argument.
    game.previewPicturePath = path;
    game.f.filePath[kPreviewSlot] = path;
    const AnalysisOutcome outcome = AnalysePicture(game);
    if (outcome.kind != AnalysisOutcome::Kind::Analysed) throw ScriptError{words[2] + ": " + outcome.reason};
    EnterPreview(game, slot, row);
}

void FighterCommand(Script& script, const Words& words) {
    // Allows at most one key=value word per table key, 2 + 11 = 13 words in all, although a
    // repeated key within that limit is accepted.
    RequireWords(words, 2, 2 + kFighterKeys.size(), "fighter SLOT front|back|auto key=value...");
    const SlotIndex slot = ParseSlot(words[0], kLastBattleSlot);
    const std::optional<int> row = ParseRow(words[1]);
    RequestedFighter wanted;
    for (std::size_t i = 2; i < words.size(); ++i) ApplyFighterKey(wanted, words[i]);
    BuildPreviewFighter(script.game, wanted);
    EnterPreview(script.game, slot, row);
}

void BackgroundCommand(Script& script, const Words& words) {
    RequireWords(words, 3, 3, "background R G B");
    const auto part = [&words](std::size_t i, std::string_view what) {
        return static_cast<int>(ParseInteger(words[i], 0, 255, what));
    };
    script.game.form.backColour = Rgb(part(0, "red"), part(1, "green"), part(2, "blue"));
}

void PartyCommand(Script& script, const Words& words) {
    RequireWords(words, 2, 2, "party LEFT RIGHT");
    for (std::size_t side = 0; side < 2; ++side)
        script.game.partySize[side] =
            static_cast<std::uint8_t>(ParseInteger(words[side], 1, 3, "party size"));
}

void PhaseCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 1, "phase N");
    script.game.phase = static_cast<std::int16_t>(ParseInteger(words[0], INT16_MIN, INT16_MAX, "phase"));
}

void HerbsCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 1, "herbs 0|1|2");
    Game& game = script.game;
    const auto herbs = ParseInteger(words[0], 0, 2, "herbs");
    // Only the multiple of eleven is replaced, and the remainder is kept. For example,
    // comboSetting 25 (2·11 + 3) with herbs 1 becomes 11 + 3 = 14.
    game.comboSetting = static_cast<std::int16_t>(herbs * 11 + game.comboSetting % 11);
}

void RandomCommand(Script& script, const Words& words) {
    // At least one value is required; the values are queued in the order written.
    RequireWords(words, 1, SIZE_MAX, "random U1 U2 ...");
    for (const std::string& word : words) {
        // The source hands out single-precision values; one that rounds up to 1 is out of range too.
        const auto u = static_cast<float>(ParseReal(word, "a random value"));
        // A word such as 0.99999999 rounds to 1.0f, so it fails this test even though it parsed
        // below 1.
        if (u < 0 || u >= 1) throw ScriptError{"a random value must lie in [0, 1), not " + word};
        script.random.push(u);
    }
}

} // namespace vk2::cli
