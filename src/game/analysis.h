// The picture analysis: sixteen sample pixels and the picture's size make a fighter, always the
// same fighter for the same picture. It fills the preview slot.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/picture_source.h"
#include "core/sample_cache.h"
#include "form/controls.h"
#include "model/fighter_table.h"

namespace vk2 {

struct Game;

// What the preview's status text reads for a picture too large to analyse.
inline constexpr std::string_view kPictureTooLarge = "画像が大きすぎます！";

enum class AnalysisMode {
    Full,   // the whole profile, shown in the entry panel
    Search, // only element and level, nothing shown
};

struct AnalysisOutcome {
    enum class Kind { Analysed, TooLarge, Unreadable } kind;
    std::string reason; // the loader's words for an unreadable file, the refusal text for a large one
};

// Analyses the picture at game.previewPicturePath into slot 6. A refused picture leaves the
// earlier candidate's values, but its command and item lists are cleared.
AnalysisOutcome AnalysePicture(Game& game, AnalysisMode mode = AnalysisMode::Full);
// The same analysis of a picture already read (a search reads its pictures on other threads).
AnalysisOutcome AnalyseLoadedPicture(Game& game, const LoadedPicture& picture, AnalysisMode mode);

// The same analysis from what the picture gave: its size and the sums of its sample pixels, as
// the search's sample cache keeps them (the preview's picture path must name the picture). An
// unreadable picture's reason is not kept there, so it comes back empty.
AnalysisOutcome AnalyseSums(Game& game, const PictureSums& picture, AnalysisMode mode = AnalysisMode::Full);
// What the analysis just read into the preview slot, with the outcome's kind, for the sample cache.
PictureSums PreviewSums(const Game& game, AnalysisOutcome::Kind kind);

struct ColourSums {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Sums of the sixteen sample pixels (a sample point outside the picture comes as white).
ColourSums SampleSums(const SampleColours& samples);
// The element the colour sums give (0-9).
int ElementFromSums(int r, int g, int b);
// The sixteen-digit code of the sums and the picture size.
std::string MakeDigitCode(int r, int g, int b, int width, int height);
// The level (0-7) the first two digits of the code give.
int LevelFromCode(const std::string& code);
// The weapon kind that a = d(13, 2) chooses.
int StartingKind(int a);

// Everything the code gives besides element, level and abilities.
struct StartingKit {
    std::array<int, kWeaponKinds> proficiency{};
    std::string weapon; // "素手" when none
    int equippedKind = 0;
    std::string accessory;
    std::vector<ListEntry> items; // in list order, herbs first
};
StartingKit DeriveStartingKit(const std::string& code, int element, int level, int greenSum, int herbOption);

// Puts the kit into the preview slot: proficiency, weapon, accessory and the item list.
void StoreStartingKit(Game& game, const StartingKit& kit);

// Where the preview's profile came from. A fighter file keeps the base abilities and commands
// the fighter grew into, so they are not derived again from its level and picture.
enum class ProfileSource { Picture, FighterFile };

// The profile of the preview slot is complete: the frame colour, affinities, abilities,
// equipment bonuses, commands and status sheets follow from it.
void FinishProfile(Game& game, ProfileSource source = ProfileSource::Picture);

// Shows the preview picture (previewPicturePath at the preview's picture size) fitted in its frame.
void ShowPreview(Game& game);

} // namespace vk2
