// The herb supply option of the "設定" menu: how many herbs the picture analysis hands a new
// fighter. The option lives in the combined setting (11 x option + music slot), which the settings
// file keeps between runs.
#pragma once

namespace vk2 {

struct Game;

// mnuFiritem(0-2): "薬草支給なし", "３個になるまで支給", "４個になるまで支給".
inline constexpr int kHerbOptions = 3;

// The click of mnuFiritem(option): the option named by the combined setting is left alone;
// any other takes the check mark and the combined setting, which keeps its music slot.
void SelectHerbOption(Game& game, int option);

} // namespace vk2
