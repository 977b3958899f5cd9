#include "window/session.h"

#include "battle/music.h"
#include "files/browser.h"
#include "files/settings_file.h"
#include "game/game.h"
#include "game/layout.h"

namespace vk2 {

void ShowFreshGame(Game& game) {
    Form& form = game.form;
    for (SlotIndex s = 0; s < kBattleSlots; ++s) {
        if (OnField(game, s)) continue;
        for (TextBox* box : {&form.HPMP[s], &form.HP[s], &form.MP[s], &form.Message[s]}) box->visible = false;
    }
    LayoutWindow(game);
}

std::string StartSession(Game& game, const std::string& settingsPath, const std::string& samplesFolder) {
    const SettingsOutcome settings = LoadSettings(game, settingsPath);
    const std::string folder = game.form.browserFolder;
    RefreshDrives(game);
    // A folder named by the settings may have gone (a drive not mounted): the samples stand in,
    // without a message box greeting the player.
    if (!settings.found || folder.empty() || !MoveToFolder(game, folder))
        if (!MoveToFolder(game, samplesFolder)) RefreshFileList(game);
    ShowFreshGame(game);
    return settings.error;
}

void SaveSettingsAndQuit(Game& game, const std::string& settingsPath) {
    CloseMusic(game);
    const std::string error = SaveSettings(game, settingsPath);
    if (!error.empty())
        game.platform.messageBox({"設定を保存できませんでした。\r\n" + error, "エラー", MessageIcon::Error});
    game.quitRequested = true;
}

} // namespace vk2
