#include "window/session.h"

#include "battle/music.h"
#include "files/browser.h"
#include "files/settings_file.h"
#include "game/game.h"
#include "game/layout.h"

namespace vk2 {

std::string StartSession(Game& game, const std::string& settingsPath, const std::string& samplesFolder) {
    const SettingsOutcome settings = LoadSettings(game, settingsPath);
    const std::string folder = game.form.browserFolder;
    RefreshDrives(game);
    // A folder named by the settings may have gone (a drive not mounted): the samples stand in,
    // without a message box greeting the player.
    if (!settings.found || folder.empty() || !MoveToFolder(game, folder))
        if (!MoveToFolder(game, samplesFolder)) RefreshFileList(game);
    LayoutWindow(game);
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
