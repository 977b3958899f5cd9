// Script commands for the per-slot menus and the entry panel's buttons: opening an entry,
// entering, cancelling, saving, recovering and withdrawing, and the settings file.
#include <ostream>

#include "battle/recovery.h"
#include "cli/script_context.h"
#include "core/text.h"
#include "files/browser.h"
#include "files/entry.h"
#include "files/fighter_file.h"
#include "files/settings_file.h"

namespace vk2::cli {
namespace {

// The highest item ParseMenuItem accepts; ParseInteger throws for anything outside 0 to this.
constexpr int kLastMenuItem = 10;

// An item of the per-slot menus (0-10); the separators 4 and 9 take no click.
int ParseMenuItem(const Words& words, std::string_view usage) {
    // Exactly one word, the item number; any other count throws with the caller's own usage line.
    RequireWords(words, 1, 1, usage);
    const auto item = static_cast<int>(ParseInteger(words[0], 0, kLastMenuItem, "menu item"));
    // Separators are refused here, before any handler runs, so "open 9" throws "menu item 9 is a
    // separator".
    if (item == kPreviewItem || item == 9) throw ScriptError{"menu item " + words[0] + " is a separator"};
    return item;
}

} // namespace

void OpenCommand(Script& script, const Words& words) {
    OpenEntry(script.game, ParseMenuItem(words, "open ITEM"));
}

void EnterCommand(Script& script, const Words& words) {
    RequireWords(words, 1, 1, "enter front|back|auto");
    const std::optional<int> row = ParseRow(words[0]);
    // A row word gives front or back; when ParseRow yields no row, AutoRow supplies one from the
    // game. The click goes to LetsOpen with the row as its index, the same control event the
    // window sends.
    HandleControlEvent(script.game, {"LetsOpen", row.value_or(AutoRow(script.game))}, ControlEvent::Click);
}

void CancelCommand(Script& script, const Words& words) {
    RequireWords(words, 0, 0, "cancel");
    // Cancelling is a plain click on LetsClose, with no index.
    HandleControlEvent(script.game, {"LetsClose"}, ControlEvent::Click);
}

void SaveCommand(Script& script, const Words& words) {
    SaveFighter(script.game, ParseMenuItem(words, "save ITEM"));
}

void RecoverCommand(Script& script, const Words& words) {
    RecoverFighters(script.game, ParseMenuItem(words, "recover ITEM"));
}

void WithdrawCommand(Script& script, const Words& words) {
    WithdrawFighters(script.game, ParseMenuItem(words, "withdraw ITEM"));
}

void SettingsCommand(Script& script, const Words& words) {
    RequireWords(words, 2, 2, "settings load|save FILE");
    // The path is resolved through ScriptPath before the action word is checked, so load and save
    // use the same resolved file.
    const std::string path = ScriptPath(script, words[1]);
    if (words[0] == "load") {
        LoadSettings(script.game, path);
    } else if (words[0] == "save") {
        // SaveSettings reports failure as a non-empty text rather than throwing; it becomes a
        // ScriptError so the script stops there.
        if (const std::string problem = SaveSettings(script.game, path); !problem.empty())
            throw ScriptError{"settings save: " + problem};
    } else {
        throw ScriptError{"usage: settings load|save FILE"};
    }
}

} // namespace vk2::cli
