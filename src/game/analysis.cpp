/*
 * Turns a picture's sixteen sample pixels and its size into a fighter in the preview slot.
 * AnalysePicture loads the file, AnalyseLoadedPicture sums the samples, and AnalyseSums does the
 * rest: it refuses an unreadable or oversized picture, stores the sums and size, chooses the
 * element by the first colour rule that holds, builds the digit code and reads the level from it.
 * Search mode stops there. Full mode also shows the picture, derives the starting kit from digits
 * of the code, stores it, and lets FinishProfile work out everything that follows. PreviewSums
 * reads the stored values back for the sample cache.
 */
#include "game/analysis.h"

#include <algorithm>
#include <cstdlib>

#include "core/numbers.h"
#include "core/text.h"
#include "game/commands.h"
#include "game/elements.h"
#include "game/equipment.h"
#include "game/game.h"
#include "game/growth.h"
#include "game/layout.h"
#include "game/status_sheet.h"
#include "model/digit_code.h"
#include "model/proficiency.h"
#include "model/starting_equipment.h"

namespace vk2 {

namespace {

constexpr const char* kHerb = "薬草";
constexpr const char* kMedal = "勲章";

// One candidate element with its test on the red, green and blue sums. The rules are tried in
// table order, so a later test only counts when every earlier one failed.
struct ElementRule {
    Element element;
    bool (*holds)(int r, int g, int b);
};

// element, condition on the sums (the first rule that holds decides; otherwise 無)
constexpr auto kElementRules = std::to_array<ElementRule>({
    {kHoly, [](int r, int g, int b) { return r >= 3501 && g >= 3501 && b >= 3501 && std::abs(r - b) >= 91; }},
    {kDark, [](int r, int g, int b) { return r <= 1689 && g <= 1689 && b <= 1689; }},
    {kWood, [](int r, int g, int b) { return g > b - 23 && g > r - 21 && g != r; }},
    {kWater, [](int r, int g, int b) { return b > g - 170 && b > r + 57; }},
    {kEarth, [](int r, int g, int b) { return std::abs(g - r) < 430 && r > b + 480; }},
    {kWind,
     [](int r, int g, int b) { return std::abs(g - r) < 299 && b > r - 210 && g > r - 210 && b != g; }},
    {kThunder, [](int r, int g, int b) { return std::abs(r - g) < 390 && r + g + b >= 7901 && b != g; }},
    {kCold, [](int r, int g, int b) { return std::abs(r - g) < 490 && b > g - 113 && r > g; }},
    {kFire, [](int r, int g, int b) { return r > b + 600 && r > g + 600; }},
});

// An inclusive range of the code's first two digits and its level. The rows cover 0-99 without
// gaps; for example, digits 15 fall in 10-21 and give level 4.
struct LevelRow {
    int from;
    int to;
    int level;
};

// d(1, 2) from, d(1, 2) to, level
constexpr auto kLevels = std::to_array<LevelRow>({
    {0, 0, 7},
    {1, 3, 6},
    {4, 9, 5},
    {10, 21, 4},
    {22, 43, 3},
    {44, 69, 2},
    {70, 98, 1},
    {99, 99, 0},
});

// The first row whose upTo is at least a decides. For example, a = 40 is not a multiple of 6 and
// is above 31 but not above 48, so it gives kAxe.
struct KindRow {
    int upTo;
    WeaponKind kind;
};

// a up to, kind (unless a is a multiple of 6, which makes a knife user)
constexpr auto kKindsByCode = std::to_array<KindRow>({
    {15, kBowGun},
    {31, kStaff},
    {48, kAxe},
    {65, kSword},
    {82, kSpear},
    {99, kFist},
});

// Added with a % 15 to the equipped kind's proficiency, so the bonus runs from 10 to 24. For
// example, a = 40 gives 10 + 10 = 20.
constexpr int kKindBonusBase = 10;

// Only Item and Accessory gifts change the kit; a gift of any other kind leaves it as it was.
void Receive(StartingKit& kit, const Gift& gift) {
    if (gift.kind == Gift::Kind::Item) kit.items.push_back({std::string(gift.name), gift.code});
    if (gift.kind == Gift::Kind::Accessory) kit.accessory = gift.name;
}

// The accessory entry follows the item gifts and comes before the weapon. The medal's fill runs
// after DeriveStartingKit applies the cap, so it replaces every capped proficiency.
void ListEquipment(StartingKit& kit) {
    if (!kit.accessory.empty()) kit.items.push_back({kAccessoryMark + kit.accessory, kItemAccessory});
    if (kit.accessory == kMedal) kit.proficiency.fill(kMedalProficiency);
    if (!kit.weapon.empty()) {
        kit.items.push_back({kWeaponMark + kit.weapon, WeaponItemCode(kit.equippedKind)});
    } else {
        // No weapon means bare hands with the fist kind, and no weapon entry is listed.
        kit.weapon = kBareHands;
        kit.equippedKind = kFist;
    }
}

// Herb option 1 fills the list up to three entries, option 2 up to four; 0 gives none.
void AddHerbs(StartingKit& kit, int herbOption) {
    if (herbOption == 0) return;
    // Herbs go in at the front until the list holds option + 2 entries. Option 1 with two entries
    // gains one herb; a list already that long gains none.
    while (static_cast<int>(kit.items.size()) < herbOption + 2)
        kit.items.insert(kit.items.begin(), {kHerb, kItemConsumable});
}

// Repeats x = Int((x + sizeTerm) * factor) + addend at least once, until x passes the limit.
std::int32_t Iterate(std::int32_t x, std::int32_t sizeTerm, double factor, std::int32_t addend,
                     std::int32_t limit) {
    // The do-while takes one step even when x already starts above the limit.
    do x = static_cast<std::int32_t>(Int((x + sizeTerm) * factor)) + addend;
    while (x <= limit);
    return x;
}

// Hides every LetsOpen button, so the refused picture cannot be entered.
void RefuseTooLarge(Game& game) {
    game.form.StatusPrev.text = kPictureTooLarge;
    for (auto& button : game.form.LetsOpen) button.visible = false;
}

} // namespace

void ShowPreview(Game& game) {
    Form& form = game.form;
    form.ViewFrame[kPreviewSlot].borderStyle = 0;
    form.View[kPreviewSlot].visible = true;
    form.ViewUnder[kPreviewSlot].visible = true;
    // The size comes from the fighter table, so the caller must store the picture's width and
    // height first, as AnalyseSums does.
    form.View[kPreviewSlot].source = {
        game.previewPicturePath, game.f.pictureWidth[kPreviewSlot], game.f.pictureHeight[kPreviewSlot], {}};
    FitPicture(game, kPreviewSlot);
}

ColourSums SampleSums(const SampleColours& samples) {
    ColourSums sums;
    // Each sample adds its three channels to the running sums.
    for (const Colour c : samples) {
        sums.red += RedOf(c);
        sums.green += GreenOf(c);
        sums.blue += BlueOf(c);
    }
    return sums;
}

int ElementFromSums(int r, int g, int b) {
    for (const auto& rule : kElementRules)
        if (rule.holds(r, g, b)) return rule.element;
    // When no rule holds, the element is kNone.
    return kNone;
}

std::string MakeDigitCode(int r, int g, int b, int width, int height) {
    // The size terms are formed in 32 bits. In 16 bits 7W would overflow for widths 4682-5000,
    // which the size limit accepts; wider products give those pictures a code by the same formulas.
    const std::int32_t w = width;
    const std::int32_t h = height;
    // Each value is iterated past its own limit, then shifted by a channel difference. The last 8,
    // 4 and 4 characters are joined into the code.
    const std::int32_t u = Iterate(31, 5 * h + 2 * w, 7.5, std::abs(r - g), 99'999'999);
    const std::int32_t v = Iterate(29, 2 * h + 5 * w, 3.5, std::abs(g - b), 333'333);
    const std::int32_t x = Iterate(23, 3 * h + 7 * w, 5.5, std::abs(b - r), 666'666);
    return Right(Num(u - std::abs(r - b)), 8) + Right(Num(v + std::abs(g - r)), 4) +
           Right(Num(x + std::abs(b - g)), 4);
}

int LevelFromCode(const std::string& code) {
    const int first = DigitAt(code, 1, 2);
    for (const auto& row : kLevels)
        if (first >= row.from && first <= row.to) return row.level;
    // Digits outside every row give level 0.
    return 0;
}

int StartingKind(int a) {
    // Tested before the table, so a = 0 and any other multiple of 6 give a knife. Values above 99
    // give fists.
    if (a % 6 == 0) return kKnife;
    for (const auto& row : kKindsByCode)
        if (a <= row.upTo) return row.kind;
    return kFist;
}

StartingKit DeriveStartingKit(const std::string& code, int element, int level, int greenSum, int herbOption) {
    const int a = DigitAt(code, 13, 2);
    StartingKit kit;
    kit.proficiency = CodeProficiencies(code, level, kAnalysisSwordPeak);
    kit.equippedKind = StartingKind(a);

    const StartingTraits traits{element, level, greenSum, kit.equippedKind};
    kit.weapon = StartingWeapon(kit.equippedKind, DigitAt(code, 15, 2), traits);
    const DefaultWeaponRow& fallback = DefaultWeapon(kit.equippedKind);
    // The kind's fallback weapon is used only when the code chose none and the fist proficiency is
    // below that row's threshold.
    if (kit.weapon.empty() && kit.proficiency[kFist] < fallback.fistBelow) kit.weapon = fallback.name;

    // The bonus is added before the cap, so the cap also bounds it.
    kit.proficiency[static_cast<std::size_t>(kit.equippedKind)] += a % 15 + kKindBonusBase;
    for (auto& p : kit.proficiency) p = std::min(p, kProficiencyCap);

    // The item gift is listed before the accessory. Herbs are added last but inserted at the
    // front.
    Receive(kit, StartingItem(DigitAt(code, 12, 3)));
    Receive(kit, AccessoryGift(DigitAt(code, 10, 3), traits));
    ListEquipment(kit);
    AddHerbs(kit, herbOption);
    return kit;
}

AnalysisOutcome AnalysePicture(Game& game, AnalysisMode mode) {
    return AnalyseLoadedPicture(game, game.platform.loadPicture(game.previewPicturePath), mode);
}

AnalysisOutcome AnalyseLoadedPicture(Game& game, const LoadedPicture& picture, AnalysisMode mode) {
    // A failed load clears both lists but leaves the slot's earlier values. The loader's error
    // becomes the reason.
    if (picture.status == LoadedPicture::Status::Failed) {
        game.form.Command[kPreviewSlot].clear();
        game.form.ItemPrev.clear();
        return {AnalysisOutcome::Kind::Unreadable, picture.error};
    }
    const ColourSums sums = SampleSums(picture.samples);
    // A too-large picture still carries its sums, but AnalyseSums refuses it.
    const bool tooLarge = picture.status == LoadedPicture::Status::TooLarge;
    return AnalyseSums(game,
                       {tooLarge ? PictureSums::Kind::TooLarge : PictureSums::Kind::Analysed, picture.width,
                        picture.height, sums.red, sums.green, sums.blue},
                       mode);
}

AnalysisOutcome AnalyseSums(Game& game, const PictureSums& picture, AnalysisMode mode) {
    // Both lists are cleared for every outcome, refusals included.
    game.form.Command[kPreviewSlot].clear();
    game.form.ItemPrev.clear();
    if (picture.kind == PictureSums::Kind::Unreadable) return {AnalysisOutcome::Kind::Unreadable, {}};
    // The size test also refuses sums from the cache whose kind says Analysed.
    if (picture.kind == PictureSums::Kind::TooLarge || picture.width > kMaxPictureSide ||
        picture.height > kMaxPictureSide) {
        RefuseTooLarge(game);
        return {AnalysisOutcome::Kind::TooLarge, std::string(kPictureTooLarge)};
    }

    FighterTable& f = game.f;
    // The sums and size are kept as 16-bit values in the table. PreviewSums returns these stored
    // values, not the ones passed in.
    f.redSum[kPreviewSlot] = static_cast<std::int16_t>(picture.red);
    f.greenSum[kPreviewSlot] = static_cast<std::int16_t>(picture.green);
    f.blueSum[kPreviewSlot] = static_cast<std::int16_t>(picture.blue);
    f.pictureWidth[kPreviewSlot] = static_cast<std::int16_t>(picture.width);
    f.pictureHeight[kPreviewSlot] = static_cast<std::int16_t>(picture.height);
    if (mode == AnalysisMode::Full) ShowPreview(game);

    const int element = ElementFromSums(picture.red, picture.green, picture.blue);
    f.element[kPreviewSlot] = static_cast<std::uint8_t>(element);
    f.digitCode[kPreviewSlot] =
        MakeDigitCode(picture.red, picture.green, picture.blue, picture.width, picture.height);
    f.level[kPreviewSlot] = static_cast<std::uint8_t>(LevelFromCode(f.digitCode[kPreviewSlot]));
    // A search stops here: no kit and no profile. Element and level are enough for it.
    if (mode == AnalysisMode::Search) return {AnalysisOutcome::Kind::Analysed, {}};

    // The green sum is passed at full width, not as the 16-bit value stored above.
    StoreStartingKit(game, DeriveStartingKit(f.digitCode[kPreviewSlot], element, f.level[kPreviewSlot],
                                             picture.green, game.herbOption()));
    FinishProfile(game);
    return {AnalysisOutcome::Kind::Analysed, {}};
}

PictureSums PreviewSums(const Game& game, AnalysisOutcome::Kind kind) {
    PictureSums sums;
    // A picture that was not analysed gives default sums, marked TooLarge when it was refused for
    // its size.
    if (kind == AnalysisOutcome::Kind::TooLarge) sums.kind = PictureSums::Kind::TooLarge;
    if (kind != AnalysisOutcome::Kind::Analysed) return sums;
    const FighterTable& f = game.f;
    return {PictureSums::Kind::Analysed, f.pictureWidth[kPreviewSlot], f.pictureHeight[kPreviewSlot],
            f.redSum[kPreviewSlot],      f.greenSum[kPreviewSlot],     f.blueSum[kPreviewSlot]};
}

void StoreStartingKit(Game& game, const StartingKit& kit) {
    FighterTable& f = game.f;
    for (std::size_t k = 0; k < kit.proficiency.size(); ++k)
        f.proficiency[kPreviewSlot][k] = ToByte(kit.proficiency[k]);
    f.weapon[kPreviewSlot] = kit.weapon;
    f.equippedKind[kPreviewSlot] = static_cast<std::uint8_t>(kit.equippedKind);
    f.accessory[kPreviewSlot] = kit.accessory;
    game.form.ItemPrev.entries = kit.items;
    // A selection of -1 leaves no item of the new list selected.
    game.form.ItemPrev.selected = -1;
}

void FinishProfile(Game& game, ProfileSource source) {
    const bool analysed = source == ProfileSource::Picture;
    // The frame colour follows the element. Affinities, accessory and equipment bonuses are
    // recomputed for both sources.
    game.form.ViewFrame[kPreviewSlot].borderColour = ElementColour(game.f.element[kPreviewSlot]);
    RecomputeAffinities(game, kPreviewSlot);
    // Level and commands are derived only for an analysed picture; a fighter file keeps the values
    // it grew into.
    if (analysed) ApplyLevel(game, kPreviewSlot);
    ApplyAccessory(game, kPreviewSlot, kEquipRefresh);
    ApplyEquipment(game, kPreviewSlot, kEquipRefresh);
    if (analysed) AcquireCommands(game, kPreviewSlot);
    ShowPreviewSheets(game);
}

} // namespace vk2
